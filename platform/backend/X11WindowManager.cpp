// What window managers and task bars learn of our windows and ask of them: the program's
// identity, the windows' roles and states, the work area, pings and closes.
#include <unistd.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/backend/X11BackendImpl.h"
#include "platform/backend/XcbHandles.h"

namespace {
// WM_STATE and WM_CHANGE_STATE values.
constexpr std::uint32_t kNormalState = 1, kIconicState = 3;

std::vector<std::uint32_t> Cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
  XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

void SetHints(xcb_connection_t* c, xcb_window_t window, xcb_window_t group, bool iconic) {
  xcb_icccm_wm_hints_t hints{};
  // We take the focus when the window manager gives it (no WM_TAKE_FOCUS).
  xcb_icccm_wm_hints_set_input(&hints, 1);
  if (iconic)
    xcb_icccm_wm_hints_set_iconic(&hints);
  else
    xcb_icccm_wm_hints_set_normal(&hints);
  xcb_icccm_wm_hints_set_window_group(&hints, group);
  xcb_icccm_set_wm_hints(c, window, &hints);
}
}  // namespace

void X11Backend::Impl::Identify(xcb_window_t window) {
  WriteClass(window);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING,
                      8, static_cast<std::uint32_t>(hostName.size()), hostName.data());
  const auto pid = static_cast<std::uint32_t>(getpid());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, netWmPid, XCB_ATOM_CARDINAL, 32, 1, &pid);
  // The helper window stands for the program: its windows are one group.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, wmClientLeader, XCB_ATOM_WINDOW, 32, 1,
                      &clipboardWindow);
  SetHints(c, window, clipboardWindow, false);
  const xcb_atom_t protocols[] = {wmDeleteWindow, netWmPing};
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, wmProtocols, XCB_ATOM_ATOM, 32, 2, protocols);
}

// The instance is the program's file name, the class its title (ICCCM: else the name with a
// capital).
void X11Backend::Impl::WriteClass(xcb_window_t window) {
  const std::string instance = program_invocation_short_name;
  std::string className = programTitle;
  if (className.empty()) {
    className = instance;
    if (!className.empty() && className[0] >= 'a' && className[0] <= 'z') className[0] -= 'a' - 'A';
  }
  const std::string value = instance + '\0' + className + '\0';
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                      static_cast<std::uint32_t>(value.size()), value.data());
}

void X11Backend::Impl::WriteRole(Native& n, const WindowTraits& traits) {
  const bool wasModal = n.traits.modal;
  n.traits = traits;
  // A window manager leaves popups alone: it neither frames nor focuses them.
  const std::uint32_t overrideRedirect = traits.role == WindowRole::Popup;
  xcb_change_window_attributes(c, n.window, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);

  xcb_atom_t type = typeNormal;
  if (traits.role == WindowRole::Dialog || traits.modal) type = typeDialog;
  if (traits.role == WindowRole::Tool) type = typeUtility;
  if (traits.role == WindowRole::Popup)
    xcb_delete_property(c, n.window, netWmWindowType);
  else
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, netWmWindowType, XCB_ATOM_ATOM, 32, 1, &type);

  // A modal window without an owner is transient for the root: above all of the program's
  // windows.
  xcb_window_t transientFor = XCB_NONE;
  if (auto owner = natives.find(traits.owner); traits.owner && owner != natives.end())
    transientFor = owner->second.window;
  else if (traits.modal)
    transientFor = screen->root;
  if (transientFor && traits.role != WindowRole::Popup)
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &transientFor);
  else
    xcb_delete_property(c, n.window, XCB_ATOM_WM_TRANSIENT_FOR);
  if (wasModal != traits.modal) ChangeNetState(n, traits.modal, netWmStateModal);
}

// The states we ask for, as the property a window manager reads when the window is mapped.
void X11Backend::Impl::WriteNetState(const Native& n) {
  std::vector<xcb_atom_t> states;
  if (n.above) states.push_back(netWmStateAbove);
  if (n.traits.modal) states.push_back(netWmStateModal);
  if (n.maximized) states.insert(states.end(), {netWmStateMaxVert, netWmStateMaxHorz});
  if (states.empty())
    xcb_delete_property(c, n.window, netWmState);
  else
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, netWmState, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

// While a window manager manages the window the state is its to change: we ask it (EWMH).
// Otherwise we write the property one reads when it takes the window.
void X11Backend::Impl::ChangeNetState(const Native& n, bool add, xcb_atom_t state, xcb_atom_t other) {
  if (Mapped(IdOf(n.window)) && WindowManagerRunning()) {
    constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromApplication = 1;
    SendToRoot(n.window, netWmState, {add ? kAdd : kRemove, state, other, kFromApplication, 0});
  } else {
    WriteNetState(n);
  }
}

bool X11Backend::Impl::Mapped(BackendWindowId id) const { return id && stack.Get(id).visible; }

bool X11Backend::Impl::WindowManagerRunning() {
  XcbPtr<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, wmSelection), nullptr));
  return owner && owner->owner != XCB_NONE;
}

void X11Backend::Impl::ReadWorkArea() {
  const TRect whole{0, 0, screenSize.cx, screenSize.cy};
  const std::vector<std::uint32_t> desktop =
      Cardinals(c, screen->root, netCurrentDesktop, XCB_ATOM_CARDINAL);
  const std::size_t index = desktop.empty() ? 0 : desktop[0];
  const std::vector<std::uint32_t> areas = Cardinals(c, screen->root, netWorkArea, XCB_ATOM_CARDINAL);
  workArea = whole;
  if (areas.size() < 4 * (index + 1)) return;
  const std::uint32_t* a = &areas[4 * index];
  const TRect area = Bounds(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]),
                            static_cast<int>(a[3]))
                         .Intersect(whole);
  if (!area.IsEmpty()) workArea = area;
}

void X11Backend::Impl::OnPropertyChange(const xcb_property_notify_event_t& e) {
  if (e.window == screen->root) {
    if (e.atom == netWorkArea || e.atom == netCurrentDesktop) RereadDisplay(false);
    return;
  }
  const BackendWindowId id = IdOf(e.window);
  if (!id) return;
  if (e.atom == wmState) OnWmState(natives.at(id));
  else if (e.atom == netWmState) OnNetWmState(natives.at(id));
}

// The window manager writes WM_STATE as it iconifies the window or maps it again (a task bar
// asked it, or its own keys); a deleted one means withdrawn, which we did ourselves.
void X11Backend::Impl::OnWmState(Native& n) {
  const std::vector<std::uint32_t> state = Cardinals(c, n.window, wmState, wmState);
  if (state.empty()) return;
  WindowState now = n.state;
  if (state[0] == kIconicState) now = WindowState::Minimized;
  else if (state[0] == kNormalState && n.state == WindowState::Minimized)
    now = n.maximized ? WindowState::Maximized : WindowState::Normal;
  if (now == n.state) return;
  n.state = now;
  SetHints(c, n.window, clipboardWindow, now == WindowState::Minimized);
  ReportState(n);
}

// The window manager maximises or restores the window (a task bar, its own keys or a double
// click on its frame asked it), or confirms what we asked.
void X11Backend::Impl::OnNetWmState(Native& n) {
  const std::vector<std::uint32_t> states = Cardinals(c, n.window, netWmState, XCB_ATOM_ATOM);
  const auto has = [&states](xcb_atom_t a) { return std::find(states.begin(), states.end(), a) != states.end(); };
  const bool maximized = has(netWmStateMaxVert) && has(netWmStateMaxHorz);
  if (maximized == n.maximized) return;
  n.maximized = maximized;
  if (n.state == WindowState::Minimized) return;  // it comes back so when restored
  n.state = maximized ? WindowState::Maximized : WindowState::Normal;
  ReportState(n);
}

void X11Backend::Impl::ReportState(const Native& n) {
  BackendEvent out = NewEvent(BackendEventKind::StateChange, IdOf(n.window), {}, 0);
  out.state = n.state;
  pending.push_back(std::move(out));
}

void X11Backend::Impl::OnClientMessage(const xcb_client_message_event_t& e) {
  if (OnDragMessage(e)) return;
  if (e.type != wmProtocols || e.format != 32) return;
  const BackendWindowId id = IdOf(e.window);
  if (!id) return;
  if (e.data.data32[0] == wmDeleteWindow) {
    pending.push_back(NewEvent(BackendEventKind::CloseRequest, id, {}, 0));
  } else if (e.data.data32[0] == netWmPing) {
    // Answering tells the window manager that the program is alive.
    xcb_client_message_event_t pong = e;
    pong.response_type = XCB_CLIENT_MESSAGE;
    pong.window = screen->root;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&pong));
    xcb_flush(c);
  }
}

// Another program destroyed one of our windows: to the program that is a close, as when the
// window manager asks. The program may refuse to close, so the window is made again: it is
// never left without one.
void X11Backend::Impl::OnDestroyed(xcb_window_t window) {
  const BackendWindowId id = IdOf(window);
  if (!id) return;
  ids.erase(window);
  Native& n = natives.at(id);
  presenter->Forget(window);
  xcb_free_gc(c, n.gc);
  MakeWindow(id);
  RemakeTextInput(n, window);
  if (n.state == WindowState::Minimized) SetHints(c, n.window, clipboardWindow, true);
  if (Mapped(id)) xcb_map_window(c, n.window);  // its Expose has the program draw it again
  xcb_flush(c);
  pending.push_back(NewEvent(BackendEventKind::CloseRequest, id, {}, 0));
}

void X11Backend::Impl::Withdraw(const Native& n) {
  xcb_unmap_notify_event_t notice{};
  notice.response_type = XCB_UNMAP_NOTIFY;
  notice.event = screen->root;
  notice.window = n.window;
  xcb_send_event(c, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&notice));
}

void X11Backend::SetTraits(BackendWindowId window, const WindowTraits& traits) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  if (n.traits == traits) return;
  // Whether the window manager manages a window is settled when it is mapped.
  const bool remap = (n.traits.role == WindowRole::Popup) != (traits.role == WindowRole::Popup) &&
                     m.Mapped(window);
  if (remap) xcb_unmap_window(m.c, n.window);
  m.WriteRole(n, traits);
  if (remap) xcb_map_window(m.c, n.window);
  xcb_flush(m.c);
}

void X11Backend::SetProgramTitle(const std::string& utf8) {
  Impl& m = *impl_;
  m.programTitle = utf8;
  for (const auto& [id, n] : m.natives) m.WriteClass(n.window);
  xcb_flush(m.c);
}

bool X11Backend::ManagesWindowStates() { return impl_->WindowManagerRunning(); }

void X11Backend::SetState(BackendWindowId window, WindowState state) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  const WindowState old = std::exchange(n.state, state);
  if (old == state) return;
  // A minimised window keeps its maximised state to come back with.
  if (const bool maximized = state == WindowState::Maximized;
      state != WindowState::Minimized && maximized != n.maximized) {
    n.maximized = maximized;
    m.ChangeNetState(n, maximized, m.netWmStateMaxVert, m.netWmStateMaxHorz);
  }
  if (state == WindowState::Minimized) {
    SetHints(m.c, n.window, m.clipboardWindow, true);  // for a window mapped later
    if (m.Mapped(window)) m.SendToRoot(n.window, m.wmChangeState, {kIconicState, 0, 0, 0, 0});
  } else if (old == WindowState::Minimized) {
    SetHints(m.c, n.window, m.clipboardWindow, false);
    // Mapping an iconic window is how a program restores it (ICCCM).
    if (m.Mapped(window)) xcb_map_window(m.c, n.window);
  }
  xcb_flush(m.c);
}

TRect X11Backend::WorkArea() const { return impl_->workArea; }
