#pragma once
// Image files: BMP and PNG read into and written from a Bitmap, in memory or on disk. Readers
// check every field against the data they were given; a malformed or truncated file raises
// EInvalidGraphic saying what is wrong.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/GraphicErrors.h"

enum class TImageFileFormat { Unknown, Bmp, Png, Icon, Cursor };

// The most pixels (width times height) a picture read from a file may have. Each reader checks
// the size its header gives before it takes any memory for pixels, and refuses a larger picture
// with EInvalidGraphic, so that a small hostile file cannot claim gigabytes. The default holds
// an 8K screen (7680x4320); a program that opens larger pictures raises it, up to the 2^28
// pixels a Bitmap can hold. The setting is the program's, shared by every thread.
constexpr std::uint64_t kDefaultImagePixelLimit = std::uint64_t{1} << 25;  // 33,554,432
std::uint64_t ImagePixelLimit();
void SetImagePixelLimit(std::uint64_t pixels);
// Raises EInvalidGraphic "<kind> of WxH pixels is larger than the limit of N pixels" when the
// picture is larger than ImagePixelLimit().
void CheckImagePixelLimit(const char* kind, std::uint32_t width, std::uint32_t height);

// The format a file's first bytes announce.
TImageFileFormat DetectImageFormat(std::span<const std::uint8_t> data);

// 1-, 4-, 8-, 16- and 24-bit files (4 and 8 bits also run-length compressed) give 24-bit
// pixels; 32-bit files keep 32 bits (BI_RGB files keep their fourth byte as alpha).
Bitmap ReadBmp(std::span<const std::uint8_t> data);
// Every colour type and depth gives 24-bit pixels, or 32-bit ones with straight (not
// premultiplied) alpha when the file has alpha or a transparent colour.
Bitmap ReadPng(std::span<const std::uint8_t> data);
// A BMP or PNG file, told apart by its content.
Bitmap ReadImage(std::span<const std::uint8_t> data);

// A 24-bit bitmap is written as a 24-bit file, a 32-bit one with its alpha (BMP: bit fields
// with an alpha mask; PNG: RGBA).
std::vector<std::uint8_t> WriteBmp(const Bitmap& bitmap);
std::vector<std::uint8_t> WritePng(const Bitmap& bitmap);

// Whole files. A file that cannot be opened, read or written raises EReadError / EWriteError.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The file's bytes given to read; an EInvalidGraphic it raises then starts with the file's name.
template <typename Read>
auto ReadFromFile(const std::filesystem::path& path, Read read) {
  std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  try {
    return read(std::span<const std::uint8_t>(bytes));
  } catch (const EInvalidGraphic& e) {
    throw EInvalidGraphic(path.string() + ": " + e.Message());
  }
}
Bitmap LoadImageFile(const std::filesystem::path& path);
void SaveBmpFile(const Bitmap& bitmap, const std::filesystem::path& path);
void SavePngFile(const Bitmap& bitmap, const std::filesystem::path& path);
