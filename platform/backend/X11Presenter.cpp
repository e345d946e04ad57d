#include "platform/backend/X11Presenter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/backend/XcbHandles.h"

namespace {
constexpr std::uint8_t kDepth = 24;
constexpr int kMaxExtent = 32767;
}  // namespace

X11Presenter::X11Presenter(xcb_connection_t* connection, bool allowSharedMemory)
    : connection_(connection),
      shm_(allowSharedMemory ? ShmState::Untried : ShmState::Unavailable),
      maxRequestBytes_(MaxRequestData(connection)) {}

X11Presenter::~X11Presenter() = default;

void X11Presenter::Forget(xcb_window_t window) { segments_.erase(window); }

X11Presenter::Segment* X11Presenter::SegmentFor(xcb_window_t window, int width, int height) {
  if (shm_ == ShmState::Unavailable) return nullptr;
  if (shm_ == ShmState::Untried && !X11ShmSegment::Supported(connection_)) {
    shm_ = ShmState::Unavailable;
    return nullptr;
  }
  Segment& segment = segments_[window];
  if (!segment.shm || segment.width != width || segment.height != height) {
    segment.shm = std::make_unique<X11ShmSegment>(connection_);
    segment.width = width;
    segment.height = height;
    if (!segment.shm->Attach(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)) {
      segments_.erase(window);
      shm_ = ShmState::Unavailable;
      return nullptr;
    }
  }
  shm_ = ShmState::Works;
  return &segment;
}

void X11Presenter::Present(xcb_window_t window, xcb_gcontext_t gc, const Bitmap& framebuffer,
                           const Region& dirty) {
  // No X window reaches beyond 32767 pixels; image requests cannot even describe more.
  const TRect extent{0, 0, std::min(framebuffer.Width(), kMaxExtent),
                     std::min(framebuffer.Height(), kMaxExtent)};
  std::vector<TRect> areas;
  for (const TRect& r : dirty.Rects())
    if (TRect a = r.Intersect(extent); !a.IsEmpty()) areas.push_back(a);
  if (areas.empty()) return;

  const bool fits = framebuffer.Width() <= kMaxExtent && framebuffer.Height() <= kMaxExtent;
  Segment* segment = fits ? SegmentFor(window, framebuffer.Width(), framebuffer.Height()) : nullptr;
  if (!segment) {
    for (const TRect& a : areas) PutBands(window, gc, framebuffer, a);
    return;
  }
  // The framebuffer's rows are already the server's pixel layout (32-bit, B,G,R,x).
  const auto rowBytes = static_cast<std::size_t>(framebuffer.Width()) * 4;
  for (const TRect& a : areas) {
    for (int y = a.Top; y < a.Bottom; ++y)
      std::memcpy(segment->shm->Memory() + y * rowBytes + a.Left * 4,
                  framebuffer.ScanLine(y) + a.Left * 4, static_cast<std::size_t>(a.Width()) * 4);
    xcb_shm_put_image(connection_, window, gc, static_cast<std::uint16_t>(framebuffer.Width()),
                      static_cast<std::uint16_t>(framebuffer.Height()),
                      static_cast<std::uint16_t>(a.Left), static_cast<std::uint16_t>(a.Top),
                      static_cast<std::uint16_t>(a.Width()), static_cast<std::uint16_t>(a.Height()),
                      static_cast<std::int16_t>(a.Left), static_cast<std::int16_t>(a.Top), kDepth,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment->shm->Id(), 0);
  }
  // The server reads the segment while it handles the requests; a round trip makes sure it is
  // done before the next present writes into it.
  XcbPtr<xcb_get_input_focus_reply_t> sync(
      xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void X11Presenter::PutBands(xcb_window_t window, xcb_gcontext_t gc, const Bitmap& framebuffer,
                            const TRect& area) {
  const auto rowBytes = static_cast<std::size_t>(area.Width()) * 4;
  // The area must not be empty, or this divides by zero; Present filters those out. With a limit
  // of 262076 bytes and a width of 1000, a band has 65 rows, so 200 rows go as 65, 65, 65 and 5.
  // The minimum of 1 keeps the loop advancing.
  const int bandRows = static_cast<int>(
      std::max<std::size_t>(1, maxRequestBytes_ / rowBytes));
  std::vector<std::uint8_t> band;
  for (int top = area.Top; top < area.Bottom; top += bandRows) {
    const int rows = std::min(bandRows, area.Bottom - top);
    // The last band may be shorter, and band.size() is sent as the data length, so it has to match
    // the rows.
    band.resize(rowBytes * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
      std::memcpy(&band[y * rowBytes], framebuffer.ScanLine(top + y) + area.Left * 4, rowBytes);
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc,
                  static_cast<std::uint16_t>(area.Width()), static_cast<std::uint16_t>(rows),
                  static_cast<std::int16_t>(area.Left), static_cast<std::int16_t>(top), 0, kDepth,
                  static_cast<std::uint32_t>(band.size()), band.data());
  }
}
