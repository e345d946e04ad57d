#include "platform/design/PalettePicture.h"

#include "platform/design/Palette.h"
#include "platform/vcl/graphics/Canvas.h"

namespace {

// TSpeedButton -> SpB: the capitals after the T, the first with the letter after it.
std::string ShortName(const std::string& className) {
  std::string shortName;
  for (std::size_t i = 1; i < className.size() && shortName.size() < 3; ++i)
    if (std::isupper(static_cast<unsigned char>(className[i])) || shortName.size() == 1) shortName += className[i];
  return shortName;
}

std::unique_ptr<TBitmap> DrawnPicture(const TClassInfo& cls) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(kPalettePictureSize, kPalettePictureSize);
  TCanvas& canvas = *bitmap->Canvas();
  canvas.Brush()->SetColor(clBtnFace);
  canvas.FillRect({0, 0, kPalettePictureSize, kPalettePictureSize});
  canvas.Pen()->SetColor(clBtnShadow);
  canvas.Rectangle(1, 1, kPalettePictureSize - 1, kPalettePictureSize - 1);
  canvas.Font()->SetName("MS Sans Serif");
  canvas.Font()->SetHeight(-9);
  const std::string text = ShortName(cls.Name());
  const TSize extent = canvas.TextExtent(text);
  canvas.TextOut((kPalettePictureSize - extent.cx) / 2, (kPalettePictureSize - extent.cy) / 2, text);
  return bitmap;
}

}  // namespace

std::unique_ptr<TBitmap> PalettePicture(const TClassInfo& cls) {
  for (const TPaletteEntry& entry : PaletteEntries()) {
    if (entry.Class != &cls) continue;
    try {
      return PaletteBitmap(entry);
    } catch (const EResNotFound&) {
      break;
    }
  }
  return DrawnPicture(cls);
}
