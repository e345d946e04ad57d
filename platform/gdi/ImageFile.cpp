#include "platform/gdi/ImageFile.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/gdi/GraphicErrors.h"

namespace {

std::atomic<std::uint64_t>& PixelLimit() {
  static std::atomic<std::uint64_t> limit{kDefaultImagePixelLimit};
  return limit;
}

}  // namespace

std::uint64_t ImagePixelLimit() { return PixelLimit().load(std::memory_order_relaxed); }

void SetImagePixelLimit(std::uint64_t pixels) { PixelLimit().store(pixels, std::memory_order_relaxed); }

void CheckImagePixelLimit(const char* kind, std::uint32_t width, std::uint32_t height) {
  const std::uint64_t limit = ImagePixelLimit();
  if (std::uint64_t{width} * height > limit)
    throw EInvalidGraphic(std::string(kind) + " of " + std::to_string(width) + "x" +
                          std::to_string(height) + " pixels is larger than the limit of " +
                          std::to_string(limit) + " pixels");
}

TImageFileFormat DetectImageFormat(std::span<const std::uint8_t> data) {
  static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size test comes first, so memcmp never reads past the end of a short or empty input.
  if (data.size() >= sizeof png && std::memcmp(data.data(), png, sizeof png) == 0)
    return TImageFileFormat::Png;
  if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') return TImageFileFormat::Bmp;
  // Icon and cursor directories: a zero word, then the type 1 or 2.
  if (data.size() >= 4 && data[0] == 0 && data[1] == 0 && data[3] == 0) {
    if (data[2] == 1) return TImageFileFormat::Icon;
    if (data[2] == 2) return TImageFileFormat::Cursor;
  }
  return TImageFileFormat::Unknown;
}

Bitmap ReadImage(std::span<const std::uint8_t> data) {
  switch (DetectImageFormat(data)) {
    case TImageFileFormat::Bmp:
      return ReadBmp(data);
    case TImageFileFormat::Png:
      return ReadPng(data);
    case TImageFileFormat::Icon:
    case TImageFileFormat::Cursor:
      // Icons and cursors are recognised yet refused, with a message of their own instead of the
      // unknown-format one.
      throw EInvalidGraphic("An icon or cursor file is not a bitmap image");
    case TImageFileFormat::Unknown:
      break;
  }
  throw EInvalidGraphic("Unknown picture format: neither a BMP nor a PNG image");
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EReadError("Cannot open file \"" + path.string() + "\"");
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
  if (file.bad()) throw EReadError("Cannot read file \"" + path.string() + "\"");
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw EWriteError("Cannot create file \"" + path.string() + "\"");
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a failure that shows up only then, such as a full disk, still
  // reaches the test below.
  file.close();
  if (!file) throw EWriteError("Cannot write file \"" + path.string() + "\"");
}

Bitmap LoadImageFile(const std::filesystem::path& path) {
  return ReadFromFile(path, [](std::span<const std::uint8_t> data) { return ReadImage(data); });
}

void SaveBmpFile(const Bitmap& bitmap, const std::filesystem::path& path) {
  WriteFileBytes(path, WriteBmp(bitmap));
}

void SavePngFile(const Bitmap& bitmap, const std::filesystem::path& path) {
  // WritePng runs before WriteFileBytes opens the file, so an empty bitmap, which it refuses,
  // leaves an existing file as it was.
  WriteFileBytes(path, WritePng(bitmap));
}
