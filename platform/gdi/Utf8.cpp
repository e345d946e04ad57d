/*
 * Decodes by letting the lead byte's high bits choose the sequence length, the first bits of the
 * value and the smallest value that length may hold, then adding six bits per continuation byte.
 */
#include "platform/gdi/Utf8.h"

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra;
  char32_t cp, min;
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; min = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; min = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; min = 0x10000; }
  else { ++pos; return kReplacementChar; }
  // fewer continuation bytes left than the lead byte announces
  if (pos + static_cast<std::size_t>(extra) >= text.size()) { ++pos; return kReplacementChar; }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(pos + i);
    if ((c & 0xC0) != 0x80) { ++pos; return kReplacementChar; }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past the Unicode range: C1 81 decodes to 0x41,
  // below the two-byte minimum 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++pos; return kReplacementChar; }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}
