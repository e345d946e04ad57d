#pragma once
// Bounds-checked little-endian reads from a file held in memory, for the image readers. Every
// read names what it reads, so that a short file raises EInvalidGraphic saying which part of
// it is missing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/gdi/GraphicErrors.h"

class ByteReader {
public:
  // kind names the file in messages: "Bitmap image", "Icon image".
  ByteReader(std::span<const std::uint8_t> data, const char* kind) : data_(data), kind_(kind) {}

  std::size_t Size() const { return data_.size(); }
  const char* Kind() const { return kind_; }

  std::uint8_t U8(std::size_t offset, const char* what) const { return Bytes(offset, 1, what)[0]; }
  std::uint16_t U16(std::size_t offset, const char* what) const {
    auto b = Bytes(offset, 2, what);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
  }
  std::uint32_t U32(std::size_t offset, const char* what) const {
    auto b = Bytes(offset, 4, what);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  }
  std::int32_t I32(std::size_t offset, const char* what) const {
    return static_cast<std::int32_t>(U32(offset, what));
  }

  // count bytes from offset, all inside the data; the sum cannot overflow a 64-bit size.
  std::span<const std::uint8_t> Bytes(std::size_t offset, std::size_t count,
                                      const char* what) const {
    if (offset > data_.size() || count > data_.size() - offset)
      Truncated(std::string(what) + " (the data ends at byte " + std::to_string(data_.size()) +
                ")");
    return data_.subspan(offset, count);
  }

  [[noreturn]] void Invalid(const std::string& what) const {
    throw EInvalidGraphic(std::string(kind_) + " is not valid: " + what);
  }
  [[noreturn]] void Truncated(const std::string& what) const {
    throw EInvalidGraphic(std::string(kind_) + " is truncated: " + what);
  }

private:
  std::span<const std::uint8_t> data_;
  const char* kind_;
};
