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
