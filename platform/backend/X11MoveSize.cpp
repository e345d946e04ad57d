// Drags by our own captions and borders handed to the window manager (EWMH's
// _NET_WM_MOVERESIZE), which moves and sizes the window as it does its own: snapping to edges,
// keeping it on a screen. Our bounds follow what it does from its configure notices, as they
// follow any move or size the window manager or another program makes.
#include <algorithm>
#include <optional>

#include "platform/backend/X11BackendImpl.h"
#include "platform/backend/XcbHandles.h"

namespace {
// _NET_WM_MOVERESIZE directions.
std::uint32_t DirectionOf(MoveSizeGrip grip) {
  switch (grip) {
    case MoveSizeGrip::TopLeft: return 0;
    case MoveSizeGrip::Top: return 1;
    case MoveSizeGrip::TopRight: return 2;
    case MoveSizeGrip::Right: return 3;
    case MoveSizeGrip::BottomRight: return 4;
    case MoveSizeGrip::Bottom: return 5;
    case MoveSizeGrip::BottomLeft: return 6;
    case MoveSizeGrip::Left: return 7;
    case MoveSizeGrip::Move: return 8;
  }
  return 8;
}
}  // namespace

bool X11Backend::Impl::WindowManagerSupports(xcb_atom_t feature) {
  if (!WindowManagerRunning()) return false;
  XcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, screen->root, netSupported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, atoms + count, feature) != atoms + count;
}

bool X11Backend::BeginMoveSize(BackendWindowId window, MoveSizeGrip grip, TPoint screen) {
  Impl& m = *impl_;
  Impl::Native& n = m.NativeOf(window);
  if (!m.Mapped(window) || !m.WindowManagerSupports(m.netWmMoveResize)) return false;
  // The window manager drags while the button is held; one already released (its release
  // still in our queue) is for our own loop.
  XcbPtr<xcb_query_pointer_reply_t> pointer(
      xcb_query_pointer_reply(m.c, xcb_query_pointer(m.c, m.screen->root), nullptr));
  if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1)) return false;
  // The press gave us the pointer; the window manager can only take it once we let go.
  xcb_ungrab_pointer(m.c, XCB_CURRENT_TIME);
  constexpr std::uint32_t kLeftButton = 1, kFromApplication = 1;
  n.moveSizeRequest = m.SendToRoot(n.window, m.netWmMoveResize,
               {static_cast<std::uint32_t>(screen.X), static_cast<std::uint32_t>(screen.Y),
                DirectionOf(grip), kLeftButton, kFromApplication});
  xcb_flush(m.c);
  n.movedByDisplay = true;
  return true;
}

// A window manager that frames the window sends its place on the screen in a notice of its own
// (ICCCM); the server's notices of a framed window give the place inside the frame.
void X11Backend::Impl::OnConfigured(const xcb_configure_notify_event_t& e, std::uint32_t sequence) {
  const BackendWindowId id = IdOf(e.window);
  if (!id) return;
  Native& n = natives.at(id);
  // Sent before the server had our newest request: that request overtakes it.
  if (!n.boundsRequests.empty() &&
      static_cast<std::int32_t>(sequence - n.boundsRequests.back().sequence) < 0)
    return;
  const bool fromWindowManager = e.response_type & 0x80;
  TRect bounds = Bounds(e.x, e.y, e.width, e.height);
  if (!fromWindowManager) {
    // Where the window is now, which may be where a later request put it.
    std::optional<TPoint> at = RootPosition(e.window);
    if (!at) return;
    bounds = Bounds(at->X, at->Y, e.width, e.height);
  }
  if (!AnswersOlderRequest(n, bounds, !fromWindowManager)) FollowBounds(id, bounds);
}

bool X11Backend::Impl::AnswersOlderRequest(Native& n, const TRect& bounds, bool bySize) {
  auto& requests = n.boundsRequests;
  const auto same = [&](const Native::BoundsRequest& r) {
    return bySize ? r.bounds.Width() == bounds.Width() && r.bounds.Height() == bounds.Height()
                  : r.bounds == bounds;
  };
  auto answered = std::find_if(requests.begin(), requests.end(), same);
  if (answered == requests.end()) return false;
  // Answered in order: the ones before it are done with too. The newest one's answer still
  // counts: a notice that mixed an older size with the newest place may have come before it.
  const bool older = answered + 1 != requests.end();
  requests.erase(requests.begin(), answered + 1);
  return older;
}

std::optional<TPoint> X11Backend::Impl::RootPosition(xcb_window_t window) {
  XcbPtr<xcb_translate_coordinates_reply_t> onRoot(xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, window, screen->root, 0, 0), nullptr));
  if (!onRoot) return std::nullopt;
  return TPoint{onRoot->dst_x, onRoot->dst_y};
}

void X11Backend::Impl::FollowBounds(BackendWindowId id, const TRect& bounds) {
  StackedWindow& stacked = stack.Get(id);
  if (bounds == stacked.bounds) return;
  stacked.bounds = bounds;
  BackendEvent out = NewEvent(BackendEventKind::BoundsChange, id, {}, 0);
  out.area = bounds;
  pending.push_back(std::move(out));
}

void X11Backend::Impl::EndDisplayMoveSize(xcb_window_t window, std::uint32_t sequence) {
  const BackendWindowId id = IdOf(window);
  if (!id) return;
  Native& n = natives.at(id);
  // Input queued before the hand-over, and our own letting go of the pointer, are no end.
  if (!n.movedByDisplay || static_cast<std::int32_t>(sequence - n.moveSizeRequest) < 0) return;
  n.movedByDisplay = false;
  // A window manager may tell where it left the window only later, or only by moving its frame.
  XcbPtr<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (std::optional<TPoint> at = RootPosition(window); at && size)
    FollowBounds(id, Bounds(at->X, at->Y, size->width, size->height));
  pending.push_back(NewEvent(BackendEventKind::MoveSizeEnd, id, {}, 0));
}
