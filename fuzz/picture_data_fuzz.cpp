// Arbitrary bytes as a picture's Data in a form file: a class name, then that graphic's data.
// The picture may refuse them with an Exception but must never crash, and a picture that reads
// must write data that reads back to the same picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/core/Filer.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/IconGraphic.h"
#include "platform/vcl/graphics/Picture.h"

namespace {

void ReadData(TPicture& picture, const std::vector<std::uint8_t>& bytes) {
  TFiler filer;
  picture.DefineProperties(filer);
  filer.Find("Data")->Read(TFormValue::OfBinary(bytes));
}

std::vector<std::uint8_t> WriteData(TPicture& picture) {
  TFiler filer;
  picture.DefineProperties(filer);
  return filer.Find("Data")->Write().Bytes();
}

bool SamePicture(const TPicture& a, const TPicture& b) {
  if (!a.Graphic() || !b.Graphic()) return a.Graphic() == b.Graphic();
  if (a.Graphic()->ClassName() != b.Graphic()->ClassName()) return false;
  if (auto* bitmap = dynamic_cast<const TBitmap*>(a.Graphic()))
    return bitmap->Image() == static_cast<const TBitmap*>(b.Graphic())->Image();
  const Icon& icon = static_cast<const TIcon*>(a.Graphic())->Handle();
  const Icon& other = static_cast<const TIcon*>(b.Graphic())->Handle();
  return icon.Color() == other.Color() && icon.Mask() == other.Mask();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TPicture picture;
  try {
    ReadData(picture, std::vector<std::uint8_t>(data, data + size));
  } catch (const Exception&) {
    return 0;
  }
  // Only small pictures: writing megapixels would slow the fuzzer down without reaching more code.
  if (static_cast<long long>(picture.Width()) * picture.Height() > 1 << 16) return 0;
  TPicture again;
  ReadData(again, WriteData(picture));
  if (!SamePicture(picture, again)) std::abort();
  return 0;
}
