#pragma once
// Device-independent pixels. Rows are stored top-down, each padded to 4 bytes; a 32-bit pixel is
// B, G, R, A in memory and a 24-bit pixel B, G, R, as in device-independent bitmap files.

#include <cstdint>
#include <vector>

#include "platform/core/Colors.h"

enum TPixelFormat { pf24bit, pf32bit };

// Where the transparent colour of a transparent bitmap comes from: the lower-left pixel
// (tmAuto) or the colour set with SetTransparentColor (tmFixed).
enum TTransparentMode { tmAuto, tmFixed };

class Bitmap {
public:
  Bitmap() = default;
  Bitmap(int width, int height, TPixelFormat format = pf32bit);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  TPixelFormat PixelFormat() const { return format_; }
  int BytesPerPixel() const { return format_ == pf32bit ? 4 : 3; }
  int Stride() const { return stride_; }

  // New pixels are black (and, in 32 bits, alpha 0); the kept ones stay where they were.
  void SetSize(int width, int height);
  // Converts the pixels to the other format; 24 to 32 bits gives alpha 0.
  void SetPixelFormat(TPixelFormat format);

  // Row y (0 = top). Out of range raises EInvalidGraphic rather than giving a stray pointer.
  std::uint8_t* ScanLine(int y);
  const std::uint8_t* ScanLine(int y) const;
  std::uint8_t* Bits() { return pixels_.data(); }
  const std::uint8_t* Bits() const { return pixels_.data(); }

  // A pixel as 0x00BBGGRR; outside the bitmap Pixel gives 0 and SetPixel does nothing.
  COLORREF Pixel(int x, int y) const;
  void SetPixel(int x, int y, COLORREF color);
  // Every pixel the colour (alpha 0 in 32 bits).
  void Fill(COLORREF color);
  // Whether the alpha channel holds anything: 32 bits with some pixel's alpha not 0.
  bool AlphaUsed() const;

  // A transparent bitmap is drawn leaving out the pixels of its transparent colour. The flags
  // travel with the pixels (copies keep them) but do not change the pixels themselves.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode mode);
  // In tmAuto the colour of the lower-left pixel (clDefault while the bitmap is empty); in tmFixed
  // the colour set, which may be a system colour. Setting a colour switches to tmFixed, setting
  // clDefault back to tmAuto.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color);

  // Pictures are equal when their size, format and pixels are; the transparency flags are
  // drawing settings and take no part.
  friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
  static int StrideFor(int width, TPixelFormat format);

  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = pf32bit;
  int stride_ = 0;
  std::vector<std::uint8_t> pixels_;
  bool transparent_ = false;
  TTransparentMode transparentMode_ = tmAuto;
  TColor transparentColor_ = clDefault;
};
