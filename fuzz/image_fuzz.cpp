// Arbitrary bytes for the BMP, PNG and icon readers: they may refuse the data with
// EInvalidGraphic but must never crash or touch memory outside it. A picture that reads must
// also survive being written and read again unchanged, and so must an icon.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/gdi/GraphicErrors.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/ImageFile.h"

namespace {

template <typename Read>
void Attempt(Read read) {
  try {
    read();
  } catch (const EInvalidGraphic&) {
  }
}

// Only small pictures: compressing megapixels (run-length files may claim them) would slow the
// fuzzer down without reaching more code.
void ExpectRoundTrip(const Bitmap& bitmap) {
  if (static_cast<long long>(bitmap.Width()) * bitmap.Height() > 1 << 16) return;
  if (ReadBmp(WriteBmp(bitmap)) != bitmap || ReadPng(WritePng(bitmap)) != bitmap) std::abort();
}

void ExpectRoundTrip(const Icon& icon) {
  if (!(ReadIconEntry(WriteIcon({&icon, 1}), 0) == icon)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  Attempt([&] { ExpectRoundTrip(ReadBmp(bytes)); });
  Attempt([&] { ExpectRoundTrip(ReadPng(bytes)); });
  Attempt([&] {
    std::size_t count = ReadIconDirectory(bytes).size();
    for (std::size_t i = 0; i < count; ++i)
      Attempt([&] { ExpectRoundTrip(ReadIconEntry(bytes, i)); });
    ReadIcon(bytes, {16, 16});
  });
  return 0;
}
