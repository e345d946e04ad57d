// Files and text dragged from other programs onto our windows: the target's side of the XDND
// protocol (version 5). Files are read as a text/uri-list from the source's selection and taken
// by a window that accepts them; whether text may be dropped the program decides, position by
// position (TextDragOver, AnswerTextDrag).
#include <algorithm>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend/UriList.h"
#include "platform/backend/X11BackendImpl.h"
#include "platform/backend/XcbHandles.h"
#include "platform/core/Utf8.h"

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
    const auto offers = [&types](xcb_atom_t type) { return std::find(types.begin(), types.end(), type) != types.end(); };
    drag.offersFiles = offers(uriList);
    for (xcb_atom_t type : {textPlainUtf8, utf8String, textPlain})
      if (offers(type)) {
        drag.textType = type;
        break;
      }
    return true;
  }
  if (e.type == xdndPosition) {
    if (!drag.source || d[0] != drag.source || !natives.count(drag.target)) return true;
    drag.at = {static_cast<int>(d[2] >> 16), static_cast<int>(d[2] & 0xFFFF)};
    drag.takesFiles = drag.offersFiles && natives.at(drag.target).acceptsDrops;
    if (drag.takesFiles || !drag.textType) {
      AnswerPosition(drag.takesFiles);
      return true;
    }
    // The program answers (AnswerTextDrag); the source waits for it.
    drag.textAnnounced = true;
    BackendEvent out = NewEvent(BackendEventKind::TextDragOver, drag.target, drag.at, 0);
    pending.push_back(std::move(out));
    return true;
  }
  if (e.type == xdndLeave) {
    if (drag.source != d[0]) return true;
    if (drag.textAnnounced) pending.push_back(NewEvent(BackendEventKind::TextDragLeave, drag.target, drag.at, 0));
    drag = {};
    return true;
  }
  if (e.type == xdndDrop) {
    if (!drag.source || d[0] != drag.source || !natives.count(drag.target)) return true;
    if (!drag.accepted) {
      if (drag.textAnnounced) pending.push_back(NewEvent(BackendEventKind::TextDragLeave, drag.target, drag.at, 0));
      FinishDrop(false);
      return true;
    }
    xcb_convert_selection(c, NativeOf(drag.target).window, xdndSelection, drag.takesFiles ? uriList : drag.textType,
                          dropProperty, d[2]);
    xcb_flush(c);
    return true;
  }
  return false;
}

void X11Backend::Impl::AnswerPosition(bool accept) {
  // Positions keep coming (bit 1): the window may take a drop in one place and not another.
  SendToSource(xdndStatus, {natives.at(drag.target).window, (accept ? 1u : 0u) | 2u, 0, 0,
                            accept ? xdndActionCopy : xcb_atom_t{XCB_NONE}});
  drag.accepted = accept;
}

void X11Backend::AnswerTextDrag(BackendWindowId window, bool accept) {
  Impl& m = *impl_;
  m.NativeOf(window);  // raises for an unknown window
  if (m.drag.source && m.drag.target == window && m.drag.textAnnounced && !m.drag.takesFiles) m.AnswerPosition(accept);
}

// Plain text without a charset is taken as UTF-8 when it is that, else as Latin-1.
std::string X11Backend::Impl::DroppedText(std::string_view bytes) const {
  if (drag.textType != textPlain || IsValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  for (unsigned char byte : bytes) AppendUtf8(text, byte);
  return text;
}

void X11Backend::Impl::OnDropData(const xcb_selection_notify_event_t& e) {
  if (!drag.source || !natives.count(drag.target) || e.requestor != natives.at(drag.target).window) return;
  std::optional<std::string> bytes;
  if (e.property != XCB_NONE) {
    XcbPtr<xcb_get_property_reply_t> data(xcb_get_property_reply(
        c, xcb_get_property(c, 1, e.requestor, e.property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxDropBytes / 4),
        nullptr));
    if (data && data->format == 8 && data->bytes_after == 0)
      bytes.emplace(static_cast<const char*>(xcb_get_property_value(data.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(data.get())));
  }
  bool taken = false;
  if (drag.takesFiles) {
    std::vector<std::string> files = bytes ? LocalPathsOfUriList(*bytes, hostName) : std::vector<std::string>{};
    taken = !files.empty();
    if (taken) {
      BackendEvent out = NewEvent(BackendEventKind::FileDrop, drag.target, drag.at, 0);
      out.files = std::move(files);
      pending.push_back(std::move(out));
    }
  } else {
    taken = bytes.has_value();
    BackendEvent out = NewEvent(taken ? BackendEventKind::TextDrop : BackendEventKind::TextDragLeave, drag.target, drag.at, 0);
    if (taken) out.text = DroppedText(*bytes);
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
  impl_->NativeOf(window).acceptsDrops = accept;
}

// Every window takes part in drags: whether text may be dropped, only the program can say.
void X11Backend::Impl::WriteDropAware(const Native& n) {
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, n.window, xdndAware, XCB_ATOM_ATOM, 32, 1, &kXdndVersion);
}
