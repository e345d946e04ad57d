/*
 * Fills bitmap areas through pixman and wraps bitmaps as pixman images. Both Fill overloads reduce
 * their area to boxes for FillBoxes, which picks the method by pixel size.
 */
#include "platform/gdi/Surface.h"

#include "platform/gdi/RegionImpl.h"

PixmanImage MakePixmanImage(const Bitmap& bitmap) {
  // pixman only reads through this pointer when the image is a source.
  auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(bitmap.Bits()));
  return PixmanImage(pixman_image_create_bits(
      bitmap.PixelFormat() == pf32bit ? PIXMAN_a8r8g8b8 : PIXMAN_r8g8b8, bitmap.Width(),
      bitmap.Height(), bits, bitmap.Stride()));
}

void Surface::Fill(const Region& area, std::uint32_t word) {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&area.impl().r, &n);
  FillBoxes(boxes, n, word);
}

void Surface::Fill(const TRect& box, std::uint32_t word) {
  // An empty or inverted box would otherwise reach pixman with a zero or negative size.
  if (box.IsEmpty()) return;
  const pixman_box32_t b{box.Left, box.Top, box.Right, box.Bottom};
  FillBoxes(&b, 1, word);
}

void Surface::FillBoxes(const pixman_box32_t* boxes, int n, std::uint32_t word) {
  if (n == 0) return;
  if (bpp_ == 4) {
    // The word is stored as it is, top byte included. The stride is counted in 32-bit words here:
    // 400 bytes become 100.
    for (int i = 0; i < n; ++i)
      pixman_fill(reinterpret_cast<std::uint32_t*>(mutableBits_), stride_ / 4, 32, boxes[i].x1,
                  boxes[i].y1, boxes[i].x2 - boxes[i].x1, boxes[i].y2 - boxes[i].y1, word);
    return;
  }
  pixman_image_t* image = pixman_image_create_bits(
      PIXMAN_r8g8b8, width_, height_, reinterpret_cast<std::uint32_t*>(mutableBits_), stride_);
  // pixman colours have 16 bits per channel; multiplying by 0x101 repeats the byte, so 0x80
  // becomes 0x8080 and 0xFF the full 0xFFFF.
  const pixman_color_t color{static_cast<std::uint16_t>(((word >> 16) & 0xFF) * 0x101),
                             static_cast<std::uint16_t>(((word >> 8) & 0xFF) * 0x101),
                             static_cast<std::uint16_t>((word & 0xFF) * 0x101), 0xFFFF};
  pixman_image_fill_boxes(PIXMAN_OP_SRC, image, &color, n, boxes);
  pixman_image_unref(image);
}
