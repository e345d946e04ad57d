#include "platform/backend/tests/XClient.h"

#include <poll.h>
#include <sys/uio.h>
#include <xcb/randr.h>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "platform/backend/XcbHandles.h"

XClient::XClient(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
  // xcb_connect hands back a connection object even when it fails, so the error state has to be
  // asked for; a null check would not notice.
  if (xcb_connection_has_error(c_)) throw std::runtime_error("cannot connect to " + display);
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
}

XClient::~XClient() { xcb_disconnect(c_); }

xcb_atom_t XClient::Atom(const std::string& name) { return InternAtom(c_, name); }

std::optional<XClient::Property> XClient::ReadProperty(xcb_window_t window, xcb_atom_t property) {
  // The read leaves the property in place (delete is 0). The length counts 4-byte units, so 1 <<
  // 20 allows up to 4 MiB.
  XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c_, xcb_get_property(c_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
      nullptr));
  // A null reply means the request failed, for instance on a destroyed window; type None means the
  // window lacks the property.
  if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
  const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const int length = xcb_get_property_value_length(reply.get());
  return Property{reply->type, std::string(data, static_cast<std::size_t>(length))};
}

void XClient::SetMonitor(const std::string& name, const TRect& bounds, bool primary, bool onFirstOutput) {
  XcbPtr<xcb_randr_query_version_reply_t> version(
      xcb_randr_query_version_reply(c_, xcb_randr_query_version(c_, 1, 5), nullptr));
  if (!version) throw std::runtime_error("the server has no RandR");
  struct {
    xcb_randr_monitor_info_t info;
    xcb_randr_output_t output;
  } monitor{};
  monitor.info.name = Atom(name);
  monitor.info.primary = primary;
  monitor.info.x = static_cast<std::int16_t>(bounds.Left);
  monitor.info.y = static_cast<std::int16_t>(bounds.Top);
  monitor.info.width = static_cast<std::uint16_t>(bounds.Width());
  monitor.info.height = static_cast<std::uint16_t>(bounds.Height());
  monitor.info.width_in_millimeters = static_cast<std::uint32_t>(bounds.Width()) / 4;
  monitor.info.height_in_millimeters = static_cast<std::uint32_t>(bounds.Height()) / 4;
  if (onFirstOutput) {
    monitor.info.nOutput = 1;
    monitor.output = FirstOutput();
  }
  // Sent by hand: libxcb 1.15's xcb_randr_set_monitor closes the connection here
  // (XCB_CONN_CLOSED_REQ_LEN_EXCEED). xcb fills in the opcode and length.
  struct {
    std::uint8_t major, minor;
    std::uint16_t length;
    xcb_window_t window;
  } header{0, XCB_RANDR_SET_MONITOR, 0, root_};
  iovec parts[4];
  parts[2] = {&header, sizeof header};
  parts[3] = {&monitor, sizeof monitor.info + (onFirstOutput ? sizeof monitor.output : 0)};
  xcb_protocol_request_t request{2, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 0};
  const xcb_void_cookie_t cookie{xcb_send_request(c_, XCB_REQUEST_CHECKED, parts + 2, &request)};
  if (XcbPtr<xcb_generic_error_t> error = RequestError(c_, cookie))
    throw std::runtime_error("the server refused the monitor (error " + std::to_string(error->error_code) + ")");
}

void XClient::MakeFirstOutputPrimary() {
  xcb_randr_set_output_primary(c_, root_, FirstOutput());
  Sync();
}

xcb_randr_output_t XClient::FirstOutput() {
  XcbPtr<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
      c_, xcb_randr_get_screen_resources_current(c_, root_), nullptr));
  if (!resources || resources->num_outputs < 1) throw std::runtime_error("the server has no output");
  return xcb_randr_get_screen_resources_current_outputs(resources.get())[0];
}

TRect XClient::Geometry(xcb_window_t window) {
  XcbPtr<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
  // A window's own geometry is relative to its parent, which may be a window manager's frame, so
  // the position comes from translating its corner (0, 0) to the root.
  XcbPtr<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
      c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr));
  if (!g || !at) throw std::runtime_error("no such window");
  return Bounds(at->dst_x, at->dst_y, g->width, g->height);
}

void XClient::MovePointer(TPoint p) {
  // For motion, a detail of 0 makes the coordinates absolute rather than relative.
  xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                      static_cast<std::int16_t>(p.X), static_cast<std::int16_t>(p.Y), 0);
}

void XClient::Button(int button, bool down) {
  xcb_test_fake_input(c_, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE,
                      static_cast<std::uint8_t>(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void XClient::Key(std::uint32_t keysym, bool down) {
  xcb_test_fake_input(c_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, KeycodeOf(keysym),
                      XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void XClient::Sync() {
  // The focus itself is not wanted. The server handles one connection's requests in order, so once
  // this reply is here, everything queued before it has been processed.
  XcbPtr<xcb_get_input_focus_reply_t> r(
      xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

XClient::KeyMapping XClient::ReadKeyMapping() {
  const xcb_setup_t* setup = xcb_get_setup(c_);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  XcbPtr<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
      c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<std::uint8_t>(count)),
      nullptr));
  if (!map) throw std::runtime_error("no keyboard mapping");
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  KeyMapping mapping{setup->min_keycode, map->keysyms_per_keycode, {}};
  mapping.keysyms.assign(syms, syms + count * mapping.perKey);
  return mapping;
}

std::optional<xcb_keycode_t> XClient::KeyMapping::KeyOf(std::uint32_t keysym) const {
  const auto it = std::find(keysyms.begin(), keysyms.end(), keysym);
  if (it == keysyms.end()) return std::nullopt;
  return static_cast<xcb_keycode_t>(first + (it - keysyms.begin()) / perKey);
}

xcb_keycode_t XClient::KeycodeOf(std::uint32_t keysym) {
  if (auto key = ReadKeyMapping().KeyOf(keysym)) return *key;
  throw std::runtime_error("no key types keysym " + std::to_string(keysym));
}

void XClient::AddKeys(const std::vector<std::uint32_t>& keysyms) {
  const KeyMapping mapping = ReadKeyMapping();
  const std::size_t perKey = mapping.perKey;
  std::size_t spare = 0;
  for (std::uint32_t keysym : keysyms) {
    if (mapping.KeyOf(keysym)) continue;
    auto unused = [&](std::size_t key) {
      return std::all_of(mapping.keysyms.begin() + static_cast<std::ptrdiff_t>(key * perKey),
                         mapping.keysyms.begin() + static_cast<std::ptrdiff_t>((key + 1) * perKey),
                         [](xcb_keysym_t s) { return s == 0; });
    };
    while (spare * perKey < mapping.keysyms.size() && !unused(spare)) ++spare;
    if (spare * perKey >= mapping.keysyms.size()) throw std::runtime_error("no unused key left");
    std::vector<xcb_keysym_t> levels(perKey, 0);
    levels[0] = keysym;
    xcb_change_keyboard_mapping(c_, 1, static_cast<xcb_keycode_t>(mapping.first + spare),
                                mapping.perKey, levels.data());
    ++spare;
  }
  Sync();
}

xcb_window_t XClient::CreateWindow() {
  xcb_window_t w = xcb_generate_id(c_);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // An InputOnly window must have depth 0 and no border. It is never mapped; it only serves as an
  // address for selections and their properties.
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_flush(c_);
  return w;
}

std::optional<XClient::Property> XClient::ConvertSelection(const char* selection, const char* target,
                                                           const std::function<void()>& pump, int timeoutMs) {
  const xcb_window_t requestor = CreateWindow();
  const xcb_atom_t property = Atom("RECEIVED");
  xcb_convert_selection(c_, requestor, Atom(selection), Atom(target), property, XCB_CURRENT_TIME);
  xcb_flush(c_);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    pump();
    while (xcb_generic_event_t* raw = xcb_poll_for_event(c_)) {
      XcbPtr<xcb_generic_event_t> event(raw);
      if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
      auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
      if (notify->property == XCB_ATOM_NONE) return std::nullopt;
      return ReadProperty(requestor, notify->property);
    }
  }
  throw std::runtime_error("no answer to the selection request");
}

std::vector<std::uint32_t> XClient::Values(xcb_window_t window, const std::string& property) {
  std::optional<Property> p = ReadProperty(window, Atom(property));
  if (!p) return {};
  std::vector<std::uint32_t> values(p->bytes.size() / 4);
  if (!values.empty()) std::memcpy(values.data(), p->bytes.data(), values.size() * 4);
  return values;
}

bool XClient::OverrideRedirect(xcb_window_t window) {
  XcbPtr<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(
      c_, xcb_get_window_attributes(c_, window), nullptr));
  if (!a) throw std::runtime_error("no such window");
  return a->override_redirect != 0;
}

bool XClient::PointerHeldByAnother() {
  XcbPtr<xcb_grab_pointer_reply_t> grab(xcb_grab_pointer_reply(
      c_,
      xcb_grab_pointer(c_, 0, root_, XCB_EVENT_MASK_NO_EVENT, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                       XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
      nullptr));
  if (grab && grab->status == XCB_GRAB_STATUS_SUCCESS) {
    xcb_ungrab_pointer(c_, XCB_CURRENT_TIME);
    xcb_flush(c_);
    return false;
  }
  return grab && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

xcb_window_t XClient::InputFocus() {
  XcbPtr<xcb_get_input_focus_reply_t> r(
      xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  return r ? r->focus : XCB_NONE;
}

xcb_client_message_event_t XClient::Message(xcb_window_t window, const std::string& type,
                                            std::array<std::uint32_t, 5> data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(type);
  std::copy(data.begin(), data.end(), message.data.data32);
  return message;
}

void XClient::SendToRoot(xcb_window_t window, const std::string& type,
                         std::array<std::uint32_t, 5> data) {
  const xcb_client_message_event_t message = Message(window, type, data);
  xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  Sync();
}

void XClient::Configure(xcb_window_t window, const TRect& b) {
  const std::uint32_t values[] = {static_cast<std::uint32_t>(b.Left), static_cast<std::uint32_t>(b.Top),
                                  static_cast<std::uint32_t>(b.Width()), static_cast<std::uint32_t>(b.Height())};
  xcb_configure_window(c_, window,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  Sync();
}

void XClient::SendTo(xcb_window_t window, const std::string& type, std::array<std::uint32_t, 5> data) {
  const xcb_client_message_event_t message = Message(window, type, data);
  xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  Sync();
}

XcbPtr<xcb_generic_event_t> XClient::NextEvent(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    if (xcb_generic_event_t* e = xcb_poll_for_event(c_)) return XcbPtr<xcb_generic_event_t>(e);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0 || xcb_connection_has_error(c_)) return nullptr;
    pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

void XClient::ListenToRoot() {
  // Messages for the window manager reach whoever listens to the root's children.
  const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &events);
  Sync();
}

std::optional<xcb_client_message_event_t> XClient::WaitForRootMessage(const std::string& type,
                                                                      int timeoutMs) {
  const xcb_atom_t wanted = Atom(type);
  while (XcbPtr<xcb_generic_event_t> e = NextEvent(timeoutMs)) {
    if ((e->response_type & 0x7F) != XCB_CLIENT_MESSAGE) continue;
    const auto& message = *reinterpret_cast<const xcb_client_message_event_t*>(e.get());
    if (message.type == wanted) return message;
  }
  return std::nullopt;
}

void XClient::DestroyWindow(xcb_window_t window) {
  xcb_destroy_window(c_, window);
  Sync();
}

xcb_window_t XClient::CreatePanel(TSize screen, int height) {
  xcb_window_t w = xcb_generate_id(c_);
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, 0, static_cast<std::int16_t>(screen.cy - height),
                    static_cast<std::uint16_t>(screen.cx), static_cast<std::uint16_t>(height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
  xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
  // left, right, top, bottom, then the ranges along each side.
  const std::uint32_t strut[12] = {0, 0, 0, static_cast<std::uint32_t>(height), 0, 0, 0, 0, 0, 0, 0,
                                   static_cast<std::uint32_t>(screen.cx - 1)};
  xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                      32, 12, strut);
  xcb_map_window(c_, w);
  Sync();
  return w;
}

bool XClient::WaitForWindowManager(int timeoutMs) {
  XcbPtr<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, Atom("WM_S0")), nullptr));
  if (!owner || owner->owner == XCB_NONE) {
    Sync();
    return true;
  }
  xcb_window_t probe = xcb_generate_id(c_);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  SendToRoot(probe, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
  const xcb_atom_t extents = Atom("_NET_FRAME_EXTENTS");
  bool answered = false;
  while (XcbPtr<xcb_generic_event_t> e = NextEvent(timeoutMs)) {
    if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
    const auto& p = *reinterpret_cast<const xcb_property_notify_event_t*>(e.get());
    if (p.window == probe && p.atom == extents) {
      answered = true;
      break;
    }
  }
  xcb_destroy_window(c_, probe);
  Sync();
  return answered;
}

std::vector<std::uint32_t> XClient::Children() {
  XcbPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  return {children, children + xcb_query_tree_children_length(tree.get())};
}
