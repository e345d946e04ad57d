#pragma once
// An off-screen picture: pixels in memory with a canvas to draw on them, read from BMP and PNG
// files (or their bytes) and written as BMP, or as PNG to a file whose name ends in .png. In form
// files its Data is the BMP file's bytes; PNG bytes are read as well.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/Resources.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/graphics/Graphic.h"

class TBitmap : public TGraphic {
public:
  TBitmap();
  ~TBitmap() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Drawing on the canvas changes the bitmap (and notifies OnChange after each call).
  TCanvas* Canvas();

  int Width() const override { return image_.Width(); }
  int Height() const override { return image_.Height(); }
  // New pixels are black; the kept ones stay where they were. Negative sizes are taken as 0.
  void SetWidth(int width) override { SetSize(width, Height()); }
  void SetHeight(int height) override { SetSize(Width(), height); }
  void SetSize(int width, int height);
  bool Empty() const override { return image_.Empty(); }
  TPixelFormat PixelFormat() const { return image_.PixelFormat(); }
  void SetPixelFormat(TPixelFormat format);
  // The bytes of row y (0 = top): B, G, R (and A in 32 bits) per pixel. A row outside the bitmap
  // raises EInvalidGraphic.
  std::uint8_t* ScanLine(int y) { return image_.ScanLine(y); }
  const std::uint8_t* ScanLine(int y) const { return image_.ScanLine(y); }

  bool Transparent() const override { return image_.Transparent(); }
  void SetTransparent(bool value) override;
  // tmAuto takes the colour of the lower-left pixel; setting a colour switches to tmFixed.
  TTransparentMode TransparentMode() const { return image_.TransparentMode(); }
  void SetTransparentMode(TTransparentMode mode);
  TColor TransparentColor() const { return image_.TransparentColor(); }
  void SetTransparentColor(TColor color);

  // The pixels, with the transparency settings.
  const Bitmap& Image() const { return image_; }
  void SetImage(Bitmap image);

  // The bitmap resource of that name in the module: the whole .bmp file. EResNotFound when the
  // module has none.
  void LoadFromResourceName(HINSTANCE module, std::string_view name);

  void Draw(TCanvas& canvas, const TRect& rect) override;
  void SaveToFile(const std::filesystem::path& path) const override;
  // The BMP file; nothing for an empty bitmap.
  void SaveToStream(std::vector<std::uint8_t>& stream) const override;

  // From a bitmap, or nullptr for an empty one.
  void Assign(const TPersistent* source) override;

protected:
  // BMP or PNG bytes; no bytes give an empty bitmap.
  void ReadStream(std::span<const std::uint8_t> stream) override;

private:
  class TBitmapCanvas;

  Bitmap image_;
  std::unique_ptr<DC> dc_;  // the canvas's context over image_
  std::unique_ptr<TBitmapCanvas> canvas_;
};
