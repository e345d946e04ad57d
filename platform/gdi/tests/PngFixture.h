#pragma once
// PNG files for the tests, written chunk by chunk: the image data goes into stored (uncompressed)
// deflate blocks, so that each test shows the filtered rows the file holds.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct PngSpec {
  int width = 0;
  int height = 0;
  int bitDepth = 8;
  int colorType = 2;
  int interlace = 0;
  std::vector<std::uint8_t> palette;       // PLTE: R, G, B per entry
  std::vector<std::uint8_t> transparency;  // tRNS as stored
  std::vector<std::uint8_t> rows;          // each row: its filter byte, then the samples
};

inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

inline void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutChunk(std::vector<std::uint8_t>& out, const char* type,
                     const std::vector<std::uint8_t>& data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian32(out, Crc32(&out[start], out.size() - start));
}

// A zlib stream of stored blocks (at most 65535 bytes each) and its Adler-32.
inline std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out = {0x78, 0x01};
  std::size_t at = 0;
  do {
    std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    bool last = at + n == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(n));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(~n));
    out.push_back(static_cast<std::uint8_t>(~n >> 8));
    out.insert(out.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian32(out, b << 16 | a);
  return out;
}

inline std::vector<std::uint8_t> PngBytes(const PngSpec& s) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian32(header, static_cast<std::uint32_t>(s.width));
  PutBigEndian32(header, static_cast<std::uint32_t>(s.height));
  header.insert(header.end(),
                {static_cast<std::uint8_t>(s.bitDepth), static_cast<std::uint8_t>(s.colorType), 0,
                 0, static_cast<std::uint8_t>(s.interlace)});
  PutChunk(out, "IHDR", header);
  if (!s.palette.empty()) PutChunk(out, "PLTE", s.palette);
  if (!s.transparency.empty()) PutChunk(out, "tRNS", s.transparency);
  PutChunk(out, "IDAT", StoredZlib(s.rows));
  PutChunk(out, "IEND", {});
  return out;
}
