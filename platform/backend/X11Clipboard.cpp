#include "platform/backend/X11Clipboard.h"

#include <utility>

#include "platform/backend/XcbHandles.h"

namespace {
// Larger transfers would need the incremental protocol, which we neither offer nor read.
constexpr std::uint32_t kMaxReadWords = 1u << 22;

}  // namespace

X11Clipboard::X11Clipboard(xcb_connection_t* connection, xcb_window_t window)
    : connection_(connection),
      window_(window),
      clipboard_(InternAtom(connection, "CLIPBOARD")),
      utf8String_(InternAtom(connection, "UTF8_STRING")),
      targets_(InternAtom(connection, "TARGETS")),
      incr_(InternAtom(connection, "INCR")),
      transfer_(InternAtom(connection, "KELLIB_CLIPBOARD")) {}

void X11Clipboard::SetText(const std::string& utf8, xcb_timestamp_t time) {
  text_ = utf8;
  xcb_set_selection_owner(connection_, window_, clipboard_, time);
  // Taking a selection has no reply and the server may ignore it, so owned_ is set from what the
  // server says.
  OwnedNow();
}

bool X11Clipboard::OwnedNow() {
  XcbPtr<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
      connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
  owned_ = owner && owner->owner == window_;
  return owned_;
}

void X11Clipboard::RequestText(xcb_timestamp_t time) {
  received_.reset();
  waiting_ = true;
  xcb_convert_selection(connection_, window_, clipboard_, utf8String_, transfer_, time);
  xcb_flush(connection_);
}

std::optional<std::string> X11Clipboard::TakeReceived() {
  waiting_ = false;
  return std::exchange(received_, std::nullopt);
}

bool X11Clipboard::OnNotify(const xcb_selection_notify_event_t& notify) {
  if (notify.requestor != window_ || notify.selection != clipboard_) return false;
  waiting_ = false;
  // No property means the conversion failed, and received_ stays empty.
  if (notify.property == XCB_ATOM_NONE) return true;
  // The 1 has the server delete the property once it is read to the end.
  XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_,
      xcb_get_property(connection_, 1, window_, notify.property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                       kMaxReadWords),
      nullptr));
  // A value of type INCR only announces a transfer in pieces and is not the text itself.
  if (reply && reply->format == 8 && reply->type != incr_) {
    const char* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    received_.emplace(data, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  }
  return true;
}

bool X11Clipboard::OnClear(const xcb_selection_clear_event_t& clear) {
  if (clear.selection != clipboard_) return false;
  owned_ = false;
  text_.clear();
  return true;
}

void X11Clipboard::Refuse(const xcb_selection_request_event_t& request) {
  AnswerSelectionRequest(connection_, request, XCB_ATOM_NONE);
}

bool X11Clipboard::OnRequest(const xcb_selection_request_event_t& request) {
  if (request.selection != clipboard_) return false;
  if (!owned_ || request.owner != window_) {
    Refuse(request);
    return true;
  }
  // Old clients name no property: the target then doubles as the property.
  const xcb_atom_t property = request.property ? request.property : request.target;
  if (request.target == targets_) {
    const xcb_atom_t offered[] = {targets_, utf8String_};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                        XCB_ATOM_ATOM, 32, 2, offered);
  } else if (request.target == utf8String_ && text_.size() <= MaxRequestData(connection_)) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                        utf8String_, 8, static_cast<std::uint32_t>(text_.size()), text_.data());
  } else {
    Refuse(request);
    return true;
  }
  AnswerSelectionRequest(connection_, request, property);
  return true;
}
