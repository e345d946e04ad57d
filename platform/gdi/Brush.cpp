#include "platform/gdi/Brush.h"

#include <array>
#include <string>

#include "platform/gdi/GraphicErrors.h"

namespace {
// The hatch cells, one byte a row, the leftmost pixel in the high bit.
constexpr std::array<std::array<std::uint8_t, 8>, 6> kHatchRows{{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL: top left to bottom right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL: bottom left to top right
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
}};
}  // namespace

Brush Brush::Null() {
  Brush b;
  b.style_ = BS_NULL;
  return b;
}

Brush Brush::Hatched(HatchStyle hatch, TColor color) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
    throw EInvalidGraphic("Unknown hatch style " + std::to_string(static_cast<int>(hatch)));
  Brush b(color);
  b.style_ = BS_HATCHED;
  b.hatch_ = hatch;
  return b;
}

Brush Brush::Pattern(const Bitmap& pattern) {
  if (pattern.Empty()) throw EInvalidGraphic("A pattern brush needs a bitmap with pixels");
  Brush b;
  b.style_ = BS_PATTERN;
  b.pattern_ = pattern;
  return b;
}

bool Brush::HatchBit(HatchStyle hatch, int x, int y) {
  return (kHatchRows[static_cast<size_t>(hatch)][static_cast<size_t>(y & 7)] >> (7 - (x & 7))) & 1;
}
