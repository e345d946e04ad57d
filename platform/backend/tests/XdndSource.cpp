#include "platform/backend/tests/XdndSource.h"

#include <stdexcept>

#include "platform/backend/XcbHandles.h"

XdndSource::XdndSource(const std::string& display, std::string data, std::string type)
    : c_(xcb_connect(display.c_str(), nullptr)), data_(std::move(data)), type_(std::move(type)) {
  if (xcb_connection_has_error(c_)) throw std::runtime_error("cannot connect to " + display);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  window_ = xcb_generate_id(c_);
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_set_selection_owner(c_, window_, Atom("XdndSelection"), XCB_CURRENT_TIME);
  xcb_flush(c_);
}

XdndSource::~XdndSource() { xcb_disconnect(c_); }

xcb_atom_t XdndSource::Atom(const char* name) { return InternAtom(c_, name); }

void XdndSource::Send(const char* type, std::uint32_t d1, std::uint32_t d2, std::uint32_t d3,
                      std::uint32_t d4) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = target_;
  message.type = Atom(type);
  message.data.data32[0] = window_;
  message.data.data32[1] = d1;
  message.data.data32[2] = d2;
  message.data.data32[3] = d3;
  message.data.data32[4] = d4;
  xcb_send_event(c_, 0, target_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  XcbPtr<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

void XdndSource::DragOver(xcb_window_t target, TPoint screen) {
  if (target != target_) {
    target_ = target;
    constexpr std::uint32_t kVersion = 5;
    Send("XdndEnter", kVersion << 24, Atom(type_.c_str()), 0, 0);
  }
  accepted.reset();
  const auto at = (static_cast<std::uint32_t>(screen.X) << 16) | static_cast<std::uint32_t>(screen.Y);
  Send("XdndPosition", 0, at, XCB_CURRENT_TIME, Atom("XdndActionCopy"));
}

void XdndSource::Leave() {
  Send("XdndLeave", 0, 0, 0, 0);
  target_ = 0;
}

void XdndSource::Drop() { Send("XdndDrop", 0, XCB_CURRENT_TIME, 0, 0); }

void XdndSource::Serve() {
  while (xcb_generic_event_t* raw = xcb_poll_for_event(c_)) {
    XcbPtr<xcb_generic_event_t> event(raw);
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_SELECTION_REQUEST) {
      const auto& r = *reinterpret_cast<const xcb_selection_request_event_t*>(raw);
      const bool offered = r.target == Atom(type_.c_str());
      if (offered)
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, r.requestor, r.property, r.target, 8,
                            static_cast<std::uint32_t>(data_.size()), data_.data());
      AnswerSelectionRequest(c_, r, offered ? r.property : xcb_atom_t{XCB_NONE});
    } else if (type == XCB_CLIENT_MESSAGE) {
      const auto& m = *reinterpret_cast<const xcb_client_message_event_t*>(raw);
      if (m.type == Atom("XdndStatus")) accepted = (m.data.data32[1] & 1u) != 0;
      if (m.type == Atom("XdndFinished")) finished = (m.data.data32[1] & 1u) != 0;
    }
  }
}
