#pragma once
// Pixel access over a bitmap for the drawing code of this layer. Pixels are handled as 32-bit
// words laid out as 0xAARRGGBB (the order of the bytes B, G, R, A in memory); 24-bit pixels read
// with a zero top byte. Raster operations work on all 32 bits; a colour drawn has a zero top
// byte. Coordinates are not checked: callers clip to the bitmap first.

#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/core/Colors.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

constexpr std::uint32_t ColorToWord(COLORREF c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr COLORREF WordToColor(std::uint32_t w) { return ColorToWord(w & 0xFFFFFFu); }

// Reads the pixels of a bitmap.
class SurfaceReader {
public:
  explicit SurfaceReader(const Bitmap& bitmap)
      : bits_(bitmap.Bits()), stride_(bitmap.Stride()), bpp_(bitmap.BytesPerPixel()),
        width_(bitmap.Width()), height_(bitmap.Height()) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::uint32_t Get(int x, int y) const {
    const std::uint8_t* p = bits_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * bpp_;
    if (bpp_ == 4) {
      std::uint32_t w;
      std::memcpy(&w, p, 4);
      return w;
    }
    return p[0] | (p[1] << 8) | (static_cast<std::uint32_t>(p[2]) << 16);
  }

protected:
  const std::uint8_t* bits_;
  int stride_;
  int bpp_;
  int width_;
  int height_;
};

// Reads and writes the pixels of a bitmap.
class Surface : public SurfaceReader {
public:
  explicit Surface(Bitmap& bitmap) : SurfaceReader(bitmap), mutableBits_(bitmap.Bits()) {}

  void Put(int x, int y, std::uint32_t w) {
    std::uint8_t* p = mutableBits_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * bpp_;
    if (bpp_ == 4) {
      std::memcpy(p, &w, 4);
      return;
    }
    p[0] = static_cast<std::uint8_t>(w);
    p[1] = static_cast<std::uint8_t>(w >> 8);
    p[2] = static_cast<std::uint8_t>(w >> 16);
  }

  // Sets every pixel of the area (inside the bitmap) to the word.
  void Fill(const Region& area, std::uint32_t word);
  void Fill(const TRect& box, std::uint32_t word);

private:
  void FillBoxes(const pixman_box32_t* boxes, int n, std::uint32_t word);

  std::uint8_t* mutableBits_;
};

// A pixman image over a bitmap's rows; the bitmap must outlive it.
struct PixmanImageDeleter {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageDeleter>;
// 32-bit bitmaps are wrapped as a8r8g8b8 so that copies keep every byte.
PixmanImage MakePixmanImage(const Bitmap& bitmap);

// Calls f(x0, x1, y) for each row span [x0, x1) of the region.
template <class F>
void ForEachSpan(const Region& area, F&& f) {
  for (const TRect& r : area.Rects())
    for (int y = r.Top; y < r.Bottom; ++y) f(r.Left, r.Right, y);
}
