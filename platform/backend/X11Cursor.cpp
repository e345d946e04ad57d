/*
 * Reduces a cursor image to two colours and creates it on the server. One pass over the pixels
 * fills a source bitmap, a mask bitmap and two colour sums, whose means become the foreground and
 * background. The bitmaps are then uploaded as pixmaps that are needed only until the cursor has
 * been created.
 */
#include "platform/backend/X11Cursor.h"

#include <vector>

#include "platform/backend/Cursors.h"

namespace {
// The weights add up to 1000, so the limit is a brightness of 128 out of 255. Pure green gives
// 149685 and is light; pure red gives 76245 and is dark.
bool IsLight(COLORREF c) {
  return GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114 >= 128 * 1000;
}

struct Shade {
  long r = 0, g = 0, b = 0, count = 0;
  void Add(COLORREF c) {
    r += GetRValue(c);
    g += GetGValue(c);
    b += GetBValue(c);
    ++count;
  }
  // The mean as 16-bit channels, or the fallback when no pixel had this shade.
  void Channels(int fallback, std::uint16_t out[3]) const {
    // The factor 257 repeats the byte in both halves of the channel: 128 becomes 0x8080 and 255
    // becomes 65535.
    const long v[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
      out[i] = static_cast<std::uint16_t>((count ? v[i] / count : fallback) * 257);
  }
};

// A 1-bit image in the server's bitmap layout.
class BitImage {
public:
  BitImage(const xcb_setup_t* setup, int width, int height)
      : width_(width), height_(height), lsbFirst_(setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST) {
    const int pad = setup->bitmap_format_scanline_pad;
    // Rows are rounded up to the server's scanline pad: 33 pixels with a pad of 32 take 64 bits,
    // so 8 bytes.
    stride_ = (width + pad - 1) / pad * pad / 8;
    bits_.assign(static_cast<std::size_t>(stride_) * height, 0);
  }
  void Set(int x, int y) {
    const int bit = lsbFirst_ ? x % 8 : 7 - x % 8;
    bits_[static_cast<std::size_t>(y) * stride_ + x / 8] |= static_cast<std::uint8_t>(1 << bit);
  }
  xcb_pixmap_t Upload(xcb_connection_t* c, xcb_window_t root) const {
    xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, 1, pixmap, root, static_cast<std::uint16_t>(width_),
                      static_cast<std::uint16_t>(height_));
    xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // XY_PIXMAP copies the bits as they are. XY_BITMAP would draw them in the context's colours,
    // whose defaults are 0 for set bits and 1 for clear ones.
    xcb_put_image(c, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(width_),
                  static_cast<std::uint16_t>(height_), 0, 0, 0, 1,
                  static_cast<std::uint32_t>(bits_.size()), bits_.data());
    xcb_free_gc(c, gc);
    return pixmap;
  }

private:
  int width_, height_, stride_ = 0;
  bool lsbFirst_;
  std::vector<std::uint8_t> bits_;
};
}  // namespace

xcb_cursor_t CreateX11Cursor(xcb_connection_t* connection, xcb_window_t root,
                             const CursorImage& cursor) {
  CheckCursorImage(cursor);
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const int w = cursor.color.Width(), h = cursor.color.Height();
  BitImage source(setup, w, h), mask(setup, w, h);
  Shade light, dark;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A hidden pixel stays clear in both bitmaps and must not tint either mean.
      if (!CursorShows(cursor, x, y)) continue;
      mask.Set(x, y);
      COLORREF c = cursor.color.Pixel(x, y);
      if (IsLight(c)) {
        source.Set(x, y);
        light.Add(c);
      } else {
        dark.Add(c);
      }
    }
  std::uint16_t fore[3], back[3];
  light.Channels(255, fore);
  dark.Channels(0, back);

  xcb_pixmap_t sourcePixmap = source.Upload(connection, root);
  xcb_pixmap_t maskPixmap = mask.Upload(connection, root);
  xcb_cursor_t id = xcb_generate_id(connection);
  xcb_create_cursor(connection, id, sourcePixmap, maskPixmap, fore[0], fore[1], fore[2], back[0],
                    back[1], back[2], static_cast<std::uint16_t>(cursor.hotSpot.X),
                    static_cast<std::uint16_t>(cursor.hotSpot.Y));
  xcb_free_pixmap(connection, sourcePixmap);
  xcb_free_pixmap(connection, maskPixmap);
  return id;
}
