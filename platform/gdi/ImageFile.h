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
