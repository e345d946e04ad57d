#pragma once
// Ownership of what xcb hands out: replies and errors are malloc'ed and freed by the caller.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

struct XcbFree {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using XcbPtr = std::unique_ptr<T, XcbFree>;

inline xcb_atom_t InternAtom(xcb_connection_t* c, std::string_view name) {
  XcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The most data one request may carry, leaving room for its header: a larger request would
// make the server close the connection.
inline std::size_t MaxRequestData(xcb_connection_t* c) {
  constexpr std::size_t kHeaderRoom = 64;
  return static_cast<std::size_t>(xcb_get_maximum_request_length(c)) * 4 - kHeaderRoom;
}

// Tells the requestor of a selection that its data is in the property (XCB_NONE: refused).
inline void AnswerSelectionRequest(xcb_connection_t* c, const xcb_selection_request_event_t& request,
                                   xcb_atom_t property) {
  xcb_selection_notify_event_t notify{};
  notify.response_type = XCB_SELECTION_NOTIFY;
  notify.time = request.time;
  notify.requestor = request.requestor;
  notify.selection = request.selection;
  notify.target = request.target;
  notify.property = property;
  char event[32] = {};
  std::memcpy(event, &notify, sizeof notify);
  xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
  xcb_flush(c);
}

// A request's error, when the server refused it.
inline XcbPtr<xcb_generic_error_t> RequestError(xcb_connection_t* c, xcb_void_cookie_t cookie) {
  return XcbPtr<xcb_generic_error_t>(xcb_request_check(c, cookie));
}
