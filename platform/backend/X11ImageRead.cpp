#include "platform/backend/X11ImageRead.h"

#include <algorithm>
#include <cstring>

#include "platform/backend/Backend.h"
#include "platform/backend/XcbHandles.h"

namespace {
constexpr std::size_t kBandBytes = 4u << 20;
}  // namespace

void ReadDrawable(xcb_connection_t* c, xcb_drawable_t drawable, const TRect& source, Bitmap& into, TPoint at) {
  if (source.IsEmpty()) return;
  const auto rowBytes = static_cast<std::size_t>(source.Width()) * 4;
  const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / rowBytes));
  for (int top = source.Top; top < source.Bottom; top += bandRows) {
    const int rows = std::min(bandRows, source.Bottom - top);
    XcbPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<std::int16_t>(source.Left),
                      static_cast<std::int16_t>(top), static_cast<std::uint16_t>(source.Width()),
                      static_cast<std::uint16_t>(rows), ~0u),
        nullptr));
    if (!image || static_cast<std::size_t>(xcb_get_image_data_length(image.get())) <
                      rowBytes * static_cast<std::size_t>(rows))
      throw EBackendError("The X server did not return the screen image");
    const std::uint8_t* data = xcb_get_image_data(image.get());
    for (int y = 0; y < rows; ++y) {
      std::uint8_t* out = into.ScanLine(at.Y + top - source.Top + y) + at.X * 4;
      std::memcpy(out, data + y * rowBytes, rowBytes);
      for (int x = 0; x < source.Width(); ++x) out[x * 4 + 3] = 0;
    }
  }
}

X11ImageReader::X11ImageReader(xcb_connection_t* c, xcb_drawable_t drawable, bool allowSharedMemory)
    : c_(c), drawable_(drawable), shm_(allowSharedMemory ? ShmState::Untried : ShmState::Unavailable), segment_(c) {}

void X11ImageReader::Read(const TRect& source, Bitmap& into, TPoint at) {
  if (source.IsEmpty()) return;
  if (shm_ != ShmState::Unavailable && ReadShared(source, into, at)) {
    shm_ = ShmState::Works;
    return;
  }
  shm_ = ShmState::Unavailable;
  ReadDrawable(c_, drawable_, source, into, at);
}

bool X11ImageReader::ReadShared(const TRect& source, Bitmap& into, TPoint at) {
  if (shm_ == ShmState::Untried && !X11ShmSegment::Supported(c_)) return false;
  const auto rowBytes = static_cast<std::size_t>(source.Width()) * 4;
  const std::size_t bytes = rowBytes * static_cast<std::size_t>(source.Height());
  if (segment_.Size() < bytes && !segment_.Attach(bytes)) return false;
  xcb_generic_error_t* error = nullptr;
  XcbPtr<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
      c_,
      xcb_shm_get_image(c_, drawable_, static_cast<std::int16_t>(source.Left), static_cast<std::int16_t>(source.Top),
                        static_cast<std::uint16_t>(source.Width()), static_cast<std::uint16_t>(source.Height()), ~0u,
                        XCB_IMAGE_FORMAT_Z_PIXMAP, segment_.Id(), 0),
      &error));
  XcbPtr<xcb_generic_error_t> owned(error);
  if (!reply || error) return false;
  for (int y = 0; y < source.Height(); ++y) {
    std::uint8_t* out = into.ScanLine(at.Y + y) + at.X * 4;
    std::memcpy(out, segment_.Memory() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    for (int x = 0; x < source.Width(); ++x) out[x * 4 + 3] = 0;
  }
  return true;
}
