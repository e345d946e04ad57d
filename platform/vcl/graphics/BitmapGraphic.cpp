#include "platform/vcl/graphics/BitmapGraphic.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ClassBuilder.h"
#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/ImageFile.h"
#include "platform/vcl/graphics/Canvas.h"

// The bitmap's own canvas: its context is made over the pixels when first needed, and what is
// drawn on it is a change of the bitmap.
class TBitmap::TBitmapCanvas : public TCanvas {
public:
  explicit TBitmapCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

protected:
  void CreateHandle() override {
    if (!bitmap_.dc_) bitmap_.dc_ = std::make_unique<DC>(bitmap_.image_);
    SetHandle(bitmap_.dc_.get());
  }
  void Changed() override {
    TCanvas::Changed();
    bitmap_.Changed();
  }

private:
  TBitmap& bitmap_;
};

const TClassInfo& TBitmap::StaticClass() {
  static const TClassInfo info = TClassBuilder<TBitmap>("TBitmap", TGraphic::StaticClass()).Build();
  return info;
}

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

TCanvas* TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TBitmapCanvas>(*this);
  return canvas_.get();
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) return;
  image_.SetSize(width, height);
  Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == PixelFormat()) return;
  image_.SetPixelFormat(format);
  Changed();
}

void TBitmap::SetTransparent(bool value) {
  if (value == Transparent()) return;
  image_.SetTransparent(value);
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
  if (mode == TransparentMode()) return;
  image_.SetTransparentMode(mode);
  Changed();
}

void TBitmap::SetTransparentColor(TColor color) {
  const bool automatic = TransparentMode() == tmAuto;
  if (color == clDefault ? automatic : (!automatic && color == TransparentColor())) return;
  image_.SetTransparentColor(color);
  Changed();
}

void TBitmap::SetImage(Bitmap image) {
  image_ = std::move(image);
  Changed();
}

void TBitmap::LoadFromResourceName(HINSTANCE module, std::string_view name) {
  LoadFromStream(LoadResource(module, name, RT_BITMAP));
}

void TBitmap::ReadStream(std::span<const std::uint8_t> stream) {
  Bitmap image = stream.empty() ? Bitmap() : ReadImage(stream);
  // The settings belong to this bitmap, not to the file.
  image.SetTransparent(image_.Transparent());
  if (image_.TransparentMode() == tmFixed) image.SetTransparentColor(image_.TransparentColor());
  SetImage(std::move(image));
}

void TBitmap::SaveToStream(std::vector<std::uint8_t>& stream) const {
  if (Empty()) return;
  const std::vector<std::uint8_t> bytes = WriteBmp(image_);
  stream.insert(stream.end(), bytes.begin(), bytes.end());
}

void TBitmap::SaveToFile(const std::filesystem::path& path) const {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png" && !Empty())
    SavePngFile(image_, path);
  else
    TGraphic::SaveToFile(path);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) {
  if (Empty()) return;
  DC& dc = *canvas.Handle();
  if (Transparent())
    dc.TransparentBlt(rect.Left, rect.Top, rect.Width(), rect.Height(), image_, 0, 0, Width(), Height(),
                      TransparentColor());
  else
    dc.StretchBlt(rect.Left, rect.Top, rect.Width(), rect.Height(), image_, 0, 0, Width(), Height(),
                  canvas.CopyMode());
}

void TBitmap::Assign(const TPersistent* source) {
  if (!source) {
    SetImage(Bitmap());
    return;
  }
  auto* bitmap = dynamic_cast<const TBitmap*>(source);
  if (!bitmap) return TGraphic::Assign(source);
  if (bitmap != this) SetImage(bitmap->image_);
}
