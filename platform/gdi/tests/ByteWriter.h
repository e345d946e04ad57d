#pragma once
// Little-endian byte building for the image file tests: fixtures are written field by field so
// that each test shows the layout it reads.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

struct ByteWriter {
  std::vector<std::uint8_t> bytes;

  ByteWriter& U8(std::uint32_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  ByteWriter& U16(std::uint32_t v) { return U8(v).U8(v >> 8); }
  ByteWriter& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
  ByteWriter& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  ByteWriter& Raw(std::span<const std::uint8_t> data) {
    bytes.insert(bytes.end(), data.begin(), data.end());
    return *this;
  }
  ByteWriter& Raw(std::initializer_list<std::uint8_t> data) {
    bytes.insert(bytes.end(), data.begin(), data.end());
    return *this;
  }
  ByteWriter& Zeros(std::size_t count) {
    bytes.resize(bytes.size() + count);
    return *this;
  }
  std::size_t Size() const { return bytes.size(); }
};
