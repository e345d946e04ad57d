// Reading the X connection: server events translated into backend events.
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "platform/backend/X11BackendImpl.h"
#include "platform/backend/XcbHandles.h"
#include "platform/backend/XcbXkb.h"
#include "platform/core/Clock.h"

namespace {
// The server reports the state from just before the event, so a left press arrives without
// imLeftButton and its release still has it.
unsigned ModifiersOf(std::uint16_t state) {
  unsigned m = 0;
  if (state & XCB_MOD_MASK_SHIFT) m |= imShift;
  if (state & XCB_MOD_MASK_CONTROL) m |= imControl;
  if (state & XCB_MOD_MASK_1) m |= imAlt;
  if (state & XCB_BUTTON_MASK_1) m |= imLeftButton;
  if (state & XCB_BUTTON_MASK_2) m |= imMiddleButton;
  if (state & XCB_BUTTON_MASK_3) m |= imRightButton;
  return m;
}
}  // namespace

void X11Backend::Impl::CheckConnection() const {
  if (xcb_connection_has_error(c)) throw EBackendError("The connection to the X server was lost");
}

void X11Backend::Impl::Drain() {
  while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
    // Owned here so the event is freed even when Process throws, as a failed keymap reload does.
    XcbPtr<xcb_generic_event_t> event(raw);
    Process(*event);
  }
  // A null event means either an empty queue or a broken connection; only this check tells them
  // apart.
  CheckConnection();
}

// Handles events until done() holds or the time is up. It returns nothing, so a caller that must
// know which it was has to test its condition again. A timeout of 0 still drains once.
void X11Backend::Impl::PumpUntil(const std::function<bool()>& done, std::uint32_t timeoutMs) {
  // Requests still in xcb's buffer have to go out first, or the wait could be for an answer to
  // something never sent.
  xcb_flush(c);
  // Events xcb has already read into its own queue do not make the socket readable, so they are
  // taken before the first poll.
  Drain();
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
  while (!done()) {
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) return;
    pollfd descriptor{xcb_get_file_descriptor(c), POLLIN, 0};
    // The timeout can be as large as 4294967295, while poll takes an int and waits without limit
    // on a negative one.
    const int waitMs = static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
    // Zero is the timeout and a negative result includes a wait interrupted by a signal; both end
    // the pump with done() possibly still false.
    if (poll(&descriptor, 1, waitMs) <= 0) return;
    Drain();
  }
}

BackendEvent X11Backend::Impl::NewEvent(BackendEventKind kind, BackendWindowId window, TPoint at,
                                        std::uint16_t state) const {
  BackendEvent e;
  e.kind = kind;
  e.window = window;
  e.screen = at;
  e.modifiers = ModifiersOf(state);
  // The time is our own tick count at translation, not the server timestamp carried by the event.
  e.time = GetTickCount();
  return e;
}

// The window the pointer is over. While a button is held the server keeps reporting to the
// window that got the press, wherever the pointer goes, so that window only counts while the
// pointer is on it.
BackendWindowId X11Backend::Impl::PointerWindow(xcb_window_t eventWindow, TPoint at) const {
  if (BackendWindowId id = IdOf(eventWindow); id && WindowStack::Covers(stack.Get(id), at))
    return id;
  return stack.WindowAt(at);
}

void X11Backend::Impl::OnKey(const xcb_key_press_event_t& e) {
  const bool down = (e.response_type & 0x7F) == XCB_KEY_PRESS;
  const BackendWindowId window = IdOf(e.event);
  X11Keyboard::Key key = keyboard->Decode(e.detail, e.state, down);
  TPoint at{e.root_x, e.root_y};
  BackendEvent out = NewEvent(down ? BackendEventKind::KeyDown : BackendEventKind::KeyUp, window, at, e.state);
  out.virtualKey = key.virtualKey;
  if (down) {
    out.repeat = !keysDown.insert(e.detail).second;
  } else {
    keysDown.erase(e.detail);
  }
  pending.push_back(std::move(out));
  if (down && !key.text.empty()) {
    BackendEvent text = NewEvent(BackendEventKind::Text, window, at, e.state);
    text.text = std::move(key.text);
    pending.push_back(std::move(text));
  }
}

void X11Backend::Impl::Process(const xcb_generic_event_t& event) {
  if (FilterInputMethods(event)) return;
  const std::uint8_t type = event.response_type & 0x7F;
  switch (type) {
    case 0:  // an error for a request that did not need an answer: nothing to undo
      return;
    case XCB_EXPOSE: {
      const auto& e = reinterpret_cast<const xcb_expose_event_t&>(event);
      if (BackendWindowId id = IdOf(e.window)) {
        natives.at(id).exposed = true;
        BackendEvent out = NewEvent(BackendEventKind::Expose, id, {}, 0);
        out.area = Bounds(e.x, e.y, e.width, e.height);
        pending.push_back(std::move(out));
      }
      return;
    }
    case XCB_MOTION_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
      EndDisplayMoveSize(e.event, event.full_sequence);
      TPoint at{e.root_x, e.root_y};
      pending.push_back(NewEvent(BackendEventKind::MouseMove, PointerWindow(e.event, at), at, e.state));
      return;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
      const auto& e = reinterpret_cast<const xcb_button_press_event_t&>(event);
      const bool down = type == XCB_BUTTON_PRESS;
      EndDisplayMoveSize(e.event, event.full_sequence);
      TPoint at{e.root_x, e.root_y};
      BackendWindowId window = PointerWindow(e.event, at);
      if (e.detail == 4 || e.detail == 5) {  // the wheel: a press per notch, nothing on release
        if (!down) return;
        BackendEvent out = NewEvent(BackendEventKind::Wheel, window, at, e.state);
        out.wheelDelta = e.detail == 4 ? 120 : -120;
        pending.push_back(std::move(out));
        return;
      }
      if (e.detail < 1 || e.detail > 3) return;
      BackendEvent out = NewEvent(down ? BackendEventKind::ButtonDown : BackendEventKind::ButtonUp,
                                  window, at, e.state);
      out.button = e.detail == 1 ? mbLeft : e.detail == 2 ? mbMiddle : mbRight;
      pending.push_back(std::move(out));
      return;
    }
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
      const auto& e = reinterpret_cast<const xcb_key_press_event_t&>(event);
      // The input method hands back the keys it does not take, releases included.
      if (X11InputMethod* method = InputMethodOf(e.event); method && method->TakesKeys(e.event))
        method->ForwardKey(e);
      else
        OnKey(e);
      return;
    }
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
      const auto& e = reinterpret_cast<const xcb_focus_in_event_t&>(event);
      // A window manager holds the keyboard while it drags a window.
      if (e.mode == XCB_NOTIFY_MODE_UNGRAB) EndDisplayMoveSize(e.event, event.full_sequence);
      // Focus passing through because of grabs or the pointer is not a change of focus.
      if (e.mode == XCB_NOTIFY_MODE_GRAB || e.mode == XCB_NOTIFY_MODE_UNGRAB ||
          e.detail == XCB_NOTIFY_DETAIL_POINTER)
        return;
      BackendWindowId id = IdOf(e.event);
      if (!id) return;
      if (type == XCB_FOCUS_OUT) {
        keysDown.clear();
        keyboard->ResetCompose();
      }
      natives.at(id).focused = type == XCB_FOCUS_IN;
      if (X11InputMethod* method = InputMethodOf(e.event)) method->SetFocused(e.event, type == XCB_FOCUS_IN);
      pending.push_back(NewEvent(type == XCB_FOCUS_IN ? BackendEventKind::FocusIn
                                                      : BackendEventKind::FocusOut,
                                 id, {}, 0));
      return;
    }
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY: {
      // The window manager let go of the pointer it held while dragging.
      const auto& e = reinterpret_cast<const xcb_enter_notify_event_t&>(event);
      if (e.mode == XCB_NOTIFY_MODE_UNGRAB) EndDisplayMoveSize(e.event, event.full_sequence);
      return;
    }
    case XCB_CLIENT_MESSAGE:
      OnClientMessage(reinterpret_cast<const xcb_client_message_event_t&>(event));
      return;
    case XCB_PROPERTY_NOTIFY:
      OnPropertyChange(reinterpret_cast<const xcb_property_notify_event_t&>(event));
      return;
    case XCB_UNMAP_NOTIFY:
      if (BackendWindowId id = IdOf(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window))
        natives.at(id).exposed = false;
      return;
    case XCB_DESTROY_NOTIFY:
      OnDestroyed(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
      return;
    case XCB_CONFIGURE_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
      if (e.window != screen->root) return OnConfigured(e, event.full_sequence);
      const TSize size{e.width, e.height};
      if (size == screenSize) return;
      screenSize = size;
      RereadDisplay(true);
      return;
    }
    case XCB_SELECTION_REQUEST:
      clipboard->OnRequest(reinterpret_cast<const xcb_selection_request_event_t&>(event));
      return;
    case XCB_SELECTION_CLEAR:
      clipboard->OnClear(reinterpret_cast<const xcb_selection_clear_event_t&>(event));
      return;
    case XCB_SELECTION_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
      if (e.selection == xdndSelection)
        OnDropData(e);
      else
        clipboard->OnNotify(e);
      return;
    }
    default:
      if (IsMonitorChange(type)) {
        RereadDisplay(false);
        return;
      }
      if (type == xkbEvent) {
        // Every xkb event carries its own kind in the second byte.
        const std::uint8_t kind = reinterpret_cast<const std::uint8_t*>(&event)[1];
        if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) keyboard->Reload();
      }
      return;
  }
}
