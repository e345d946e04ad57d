#pragma once
// Raster operations: how a pen, a brush pattern or a source bitmap combines with the pixels
// already there. Both kinds are truth tables applied bit by bit to the pixel values, so every
// code works, not only the named ones.

#include <cstdint>

// Binary operations of pens and brushes (SetROP2): a table over pen (P) and destination (D).
enum BinaryRop : int {
  R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5,
  R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11,
  R2_MERGENOTPEN = 12, R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16
};

// Ternary operations of blits: the table (bits 16-23) over pattern (P), source (S) and
// destination (D).
using DWORD = std::uint32_t;
constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6,
                SRCINVERT = 0x00660046, SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008,
                NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA, MERGEPAINT = 0x00BB0226,
                PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
                DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062;

// rop2 applied to pen value p over destination d.
constexpr std::uint32_t ApplyRop2(int rop2, std::uint32_t p, std::uint32_t d) {
  const unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
  std::uint32_t r = 0;
  if (table & 8) r |= p & d;
  if (table & 4) r |= p & ~d;
  if (table & 2) r |= ~p & d;
  if (table & 1) r |= ~p & ~d;
  return r;
}

constexpr unsigned Rop3Table(DWORD rop) { return (rop >> 16) & 0xFF; }
// Whether the operation reads the source, the pattern.
constexpr bool Rop3UsesSource(DWORD rop) {
  const unsigned t = Rop3Table(rop);
  return ((t >> 2) & 0x33) != (t & 0x33);
}
constexpr bool Rop3UsesPattern(DWORD rop) {
  const unsigned t = Rop3Table(rop);
  return ((t >> 4) & 0x0F) != (t & 0x0F);
}

// The table bit for pattern bit p, source bit s and destination bit d is bit (p<<2 | s<<1 | d).
constexpr std::uint32_t ApplyRop3(unsigned table, std::uint32_t p, std::uint32_t s,
                                  std::uint32_t d) {
  std::uint32_t r = 0;
  for (unsigned i = 0; i < 8; ++i) {
    if (!((table >> i) & 1)) continue;
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r;
}
