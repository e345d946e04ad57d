#pragma once
// Icon and cursor files for the tests: the 6-byte directory header, one 16-byte entry per
// picture, then the pictures in order.

#include <vector>

#include "platform/gdi/tests/DibFixture.h"

struct IconPicture {
  int width = 0;  // as the directory says; 256 is stored as 0
  int height = 0;
  std::vector<std::uint8_t> data;
  std::uint16_t planesOrHotX = 1;
  std::uint16_t bitCountOrHotY = 0;
};

inline std::vector<std::uint8_t> IconFileBytes(const std::vector<IconPicture>& pictures,
                                               std::uint16_t type = 1) {
  ByteWriter w;
  w.U16(0).U16(type).U16(static_cast<std::uint32_t>(pictures.size()));
  std::size_t offset = 6 + 16 * pictures.size();
  for (const IconPicture& p : pictures) {
    w.U8(p.width & 0xFF).U8(p.height & 0xFF).U8(0).U8(0).U16(p.planesOrHotX).U16(p.bitCountOrHotY);
    w.U32(static_cast<std::uint32_t>(p.data.size())).U32(static_cast<std::uint32_t>(offset));
    offset += p.data.size();
  }
  for (const IconPicture& p : pictures) w.Raw(p.data);
  return w.bytes;
}

// The bitmap of an icon picture: the header says twice the height; the colour rows are followed
// by the AND mask rows (1 bit per pixel, padded to 4 bytes, bottom-up).
inline std::vector<std::uint8_t> IconDib(DibSpec colour, int height,
                                         const std::vector<std::uint8_t>& maskRows) {
  colour.height = 2 * height;
  colour.rows.insert(colour.rows.end(), maskRows.begin(), maskRows.end());
  return DibBytes(colour);
}
