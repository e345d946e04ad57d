#include "platform/gdi/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gdi/GraphicErrors.h"

namespace {
// Large enough for any screen or image the components handle, small enough that a hostile size
// in a file cannot make us allocate gigabytes.
constexpr long long kMaxPixels = 1LL << 28;
}  // namespace

// Rounds a row up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and get a stride of
// 16. Rows of 32-bit pixels need no padding.
int Bitmap::StrideFor(int width, TPixelFormat format) {
  int bytes = width * (format == pf32bit ? 4 : 3);
  return (bytes + 3) & ~3;
}

Bitmap::Bitmap(int width, int height, TPixelFormat format) : format_(format) {
  SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0 || static_cast<long long>(width) * height > kMaxPixels)
    throw EInvalidGraphic("Invalid bitmap size " + std::to_string(width) + "x" +
                          std::to_string(height));
  int stride = StrideFor(width, format_);
  std::vector<std::uint8_t> pixels(static_cast<size_t>(stride) * static_cast<size_t>(height));
  // Rows of a bitmap without width hold no bytes.
  int keepRows = std::min(height, height_);
  int keepBytes = std::min(stride, stride_);
  if (keepBytes == 0) keepRows = 0;
  for (int y = 0; y < keepRows; ++y)
    std::memcpy(pixels.data() + static_cast<size_t>(y) * stride, pixels_.data() + static_cast<size_t>(y) * stride_,
                static_cast<size_t>(keepBytes));
  width_ = width;
  height_ = height;
  stride_ = stride;
  pixels_ = std::move(pixels);
}

// Pixels go through Pixel and SetPixel, which carry colour only, so converting 32 bits to 24 drops
// the alpha.
void Bitmap::SetPixelFormat(TPixelFormat format) {
  if (format == format_) return;
  Bitmap converted(width_, height_, format);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) converted.SetPixel(x, y, Pixel(x, y));
  pixels_ = std::move(converted.pixels_);
  stride_ = converted.stride_;
  format_ = format;
}

std::uint8_t* Bitmap::ScanLine(int y) {
  // Reuses the range check of the const version; the cast removes only the const added here.
  return const_cast<std::uint8_t*>(static_cast<const Bitmap*>(this)->ScanLine(y));
}

const std::uint8_t* Bitmap::ScanLine(int y) const {
  if (y < 0 || y >= height_) throw EInvalidGraphic("Scan line index out of range");
  return pixels_.data() + static_cast<size_t>(y) * stride_;  // rows without width hold no bytes
}

COLORREF Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p = &pixels_[static_cast<size_t>(y) * stride_ + x * BytesPerPixel()];
  return RGB(p[2], p[1], p[0]);
}

// The fourth byte of a 32-bit pixel is left as it was, which is why Fill clears the alpha itself.
void Bitmap::SetPixel(int x, int y, COLORREF color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[static_cast<size_t>(y) * stride_ + x * BytesPerPixel()];
  p[0] = static_cast<std::uint8_t>(GetBValue(color));
  p[1] = static_cast<std::uint8_t>(GetGValue(color));
  p[2] = static_cast<std::uint8_t>(GetRValue(color));
}

// One row is set pixel by pixel, the others are copies of it.
void Bitmap::Fill(COLORREF color) {
  // An empty bitmap has no row 0, and ScanLine would throw.
  if (Empty()) return;
  std::uint8_t* first = ScanLine(0);
  for (int x = 0; x < width_; ++x) {
    SetPixel(x, 0, color);
    if (format_ == pf32bit) first[x * 4 + 3] = 0;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * BytesPerPixel();
  for (int y = 1; y < height_; ++y) std::memcpy(ScanLine(y), ScanLine(0), rowBytes);
}

bool Bitmap::AlphaUsed() const {
  if (format_ != pf32bit) return false;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (ScanLine(y)[4 * x + 3] != 0) return true;
  return false;
}

void Bitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == transparentMode_) return;
  // A fixed mode without a colour of its own starts from the colour automatic mode shows.
  if (mode == tmFixed) transparentColor_ = TransparentColor();
  transparentMode_ = mode;
}

TColor Bitmap::TransparentColor() const {
  if (transparentMode_ == tmFixed) return transparentColor_;
  // Rows run top-down, so the lower-left pixel is in the last row.
  return Empty() ? clDefault : Pixel(0, height_ - 1);
}

void Bitmap::SetTransparentColor(TColor color) {
  transparentColor_ = color;
  transparentMode_ = color == clDefault ? tmAuto : tmFixed;
}

bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_ || a.format_ != b.format_) return false;
  if (a.Empty()) return true;
  for (int y = 0; y < a.height_; ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<size_t>(a.width_ * a.BytesPerPixel())))
      return false;
  return true;
}
