// Files dragged from other programs onto our windows: the target's side of the XDND protocol
// (version 5), the files read as a text/uri-list from the source's selection.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/UriList.h"
#include "platform/backend/X11BackendImpl.h"
#include "platform/backend/XcbHandles.h"

namespace {
constexpr std::uint32_t kXdndVersion = 5;
// A list of a few thousand paths; more is no drop a person makes.
constexpr std::uint32_t kMaxDropBytes = 4u << 20;
}  // namespace

void X11Backend::Impl::SendToSource(xcb_atom_t type, std::initializer_list<std::uint32_t> data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = drag.source;
  message.type = type;
  std::copy(data.begin(), data.end(), message.data.data32);
  xcb_send_event(c, 0, drag.source, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(c);
}

bool X11Backend::Impl::OnDragMessage(const xcb_client_message_event_t& e) {
  if (e.format != 32) return false;
  const auto& d = e.data.data32;
  const BackendWindowId id = IdOf(e.window);
  if (e.type == xdndEnter) {
    drag = {};
    if (!id || (d[1] >> 24) > kXdndVersion) return true;
    drag.source = d[0];
    drag.target = id;
    // More than three types are in a property of the source.
    std::vector<std::uint32_t> types(d + 2, d + 5);
    if (d[1] & 1u) {
      XcbPtr<xcb_get_property_reply_t> list(xcb_get_property_reply(
          c, xcb_get_property(c, 0, drag.source, xdndTypeList, XCB_ATOM_ATOM, 0, 1024), nullptr));
      if (list && list->format == 32) {
        const auto* atoms = static_cast<const std::uint32_t*>(xcb_get_property_value(list.get()));
        types.assign(atoms, atoms + xcb_get_property_value_length(list.get()) / 4);
      }
    }
    drag.offersFiles = std::find(types.begin(), types.end(), uriList) != types.end();
    return true;
  }
  if (e.type == xdndPosition) {
    if (!drag.source || d[0] != drag.source) return true;
    drag.at = {static_cast<int>(d[2] >> 16), static_cast<int>(d[2] & 0xFFFF)};
    const bool accept = drag.offersFiles && natives.count(drag.target) && natives.at(drag.target).acceptsDrops;
    // Positions keep coming (bit 1): the window may take files in one place and not another.
    SendToSource(xdndStatus, {NativeOf(drag.target).window, (accept ? 1u : 0u) | 2u, 0, 0,
                              accept ? xdndActionCopy : xcb_atom_t{XCB_NONE}});
    drag.accepted = accept;
    return true;
  }
  if (e.type == xdndLeave) {
    if (drag.source == d[0]) drag = {};
    return true;
  }
  if (e.type == xdndDrop) {
    if (!drag.source || d[0] != drag.source) return true;
    if (!drag.accepted) {
      FinishDrop(false);
      return true;
    }
    xcb_convert_selection(c, NativeOf(drag.target).window, xdndSelection, uriList, dropProperty, d[2]);
    xcb_flush(c);
    return true;
  }
  return false;
}

void X11Backend::Impl::OnDropData(const xcb_selection_notify_event_t& e) {
  if (!drag.source || !natives.count(drag.target) || e.requestor != natives.at(drag.target).window) return;
  std::vector<std::string> files;
  if (e.property != XCB_NONE) {
    XcbPtr<xcb_get_property_reply_t> data(xcb_get_property_reply(
        c, xcb_get_property(c, 1, e.requestor, e.property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxDropBytes / 4),
        nullptr));
    if (data && data->format == 8 && data->bytes_after == 0) {
      const std::string_view text(static_cast<const char*>(xcb_get_property_value(data.get())),
                                  static_cast<std::size_t>(xcb_get_property_value_length(data.get())));
      files = LocalPathsOfUriList(text, hostName);
    }
  }
  const bool taken = !files.empty();
  if (taken) {
    BackendEvent out = NewEvent(BackendEventKind::FileDrop, drag.target, drag.at, 0);
    out.files = std::move(files);
    pending.push_back(std::move(out));
  }
  FinishDrop(taken);
}

void X11Backend::Impl::FinishDrop(bool accepted) {
  const xcb_window_t target = natives.count(drag.target) ? natives.at(drag.target).window : XCB_NONE;
  SendToSource(xdndFinished, {target, accepted ? 1u : 0u, accepted ? xdndActionCopy : xcb_atom_t{XCB_NONE}, 0, 0});
  drag = {};
}

void X11Backend::AcceptFileDrops(BackendWindowId window, bool accept) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  n.acceptsDrops = accept;
  m.WriteDropAware(n);
  xcb_flush(m.c);
}

void X11Backend::Impl::WriteDropAware(const Native& n) {
  if (n.acceptsDrops)
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, xdndAware, XCB_ATOM_ATOM, 32, 1, &kXdndVersion);
  else
    xcb_delete_property(c, n.window, xdndAware);
}
