#include "platform/core/TextCase.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/core/Utf8.h"

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A run of capitals whose small letters sit at a fixed distance ...
struct OffsetRange {
  // Both bounds are capitals and belong to the run; the small letters span first + delta to last +
  // delta.
  char32_t first, last;
  char32_t delta;
};
constexpr OffsetRange kOffsetRanges[] = {
    {0x0041, 0x005A, 0x20},   // Basic Latin
    {0x00C0, 0x00D6, 0x20},   // Latin-1, around the multiplication sign
    {0x00D8, 0x00DE, 0x20},
    {0x0391, 0x03A1, 0x20},   // Greek, around the unassigned U+03A2
    {0x03A3, 0x03AB, 0x20},
    {0x0400, 0x040F, 0x50},   // Cyrillic with diacritics and the Serbian letters
    {0x0410, 0x042F, 0x20},   // Cyrillic basic alphabet
    {0x0531, 0x0556, 0x30},   // Armenian
};

// ... or alternates with its small letters, capital first.
struct PairedRange {
  // The small letter of lastCapital lies one past the bound: 0x0100 to 0x012E covers letters up to
  // 0x012F.
  char32_t firstCapital, lastCapital;
};
constexpr PairedRange kPairedRanges[] = {
    {0x0100, 0x012E}, {0x0132, 0x0136}, {0x0139, 0x0147}, {0x014A, 0x0176}, {0x0179, 0x017D},
    {0x03D8, 0x03EE}, {0x0460, 0x0480}, {0x048A, 0x04BE}, {0x04C1, 0x04CD}, {0x04D0, 0x052E},
    {0x1E00, 0x1E94}, {0x1EA0, 0x1EFE},
};

// Pairs that fit no run.
struct Pair {
  char32_t capital, small;
};
constexpr Pair kPairs[] = {
    {0x0178, 0x00FF}, {0x0386, 0x03AC}, {0x0388, 0x03AD}, {0x0389, 0x03AE}, {0x038A, 0x03AF},
    {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE}, {0x04C0, 0x04CF},
};

// Letters that map one way only: dotted capital I, dotless small i, final sigma, long s.
constexpr Pair kToSmallOnly[] = {{0x0130, 0x0069}};
// Kept capital first like the other pairs but searched by the small letter: U+03C2 gives U+03A3,
// while U+03A3 itself goes to U+03C3 through the Greek range.
constexpr Pair kToCapitalOnly[] = {{0x0049, 0x0131}, {0x03A3, 0x03C2}, {0x0053, 0x017F}};

char32_t ToSmall(char32_t c) {
  for (const OffsetRange& r : kOffsetRanges)
    if (c >= r.first && c <= r.last) return c + r.delta;
  // Capitals lie an even distance from the first one: 0x0139 gives 0x013A, and 0x013A, at distance
  // 1, falls through. Measuring the distance lets a run start on an odd code point.
  for (const PairedRange& r : kPairedRanges)
    if (c >= r.firstCapital && c <= r.lastCapital && (c - r.firstCapital) % 2 == 0) return c + 1;
  for (const Pair& p : kPairs)
    if (c == p.capital) return p.small;
  for (const Pair& p : kToSmallOnly)
    if (c == p.capital) return p.small;
  return c;
}

char32_t ToCapital(char32_t c) {
  for (const OffsetRange& r : kOffsetRanges)
    if (c >= r.first + r.delta && c <= r.last + r.delta) return c - r.delta;
  // Here c is the small letter, so the bounds move up by one and the distance must be odd: 0x012F
  // is 0x2F past 0x0100 and gives 0x012E.
  for (const PairedRange& r : kPairedRanges)
    if (c > r.firstCapital && c <= r.lastCapital + 1 && (c - r.firstCapital) % 2 == 1)
      return c - 1;
  for (const Pair& p : kPairs)
    if (c == p.small) return p.capital;
  for (const Pair& p : kToCapitalOnly)
    if (c == p.small) return p.capital;
  return c;
}

template <typename Map>
std::string MapCodePoints(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (const auto c = DecodeUtf8(text, pos)) {
      AppendUtf8(out, map(*c));
    } else {
      out += text[start];   // a malformed byte passes through untouched
      // DecodeUtf8 left pos alone, so it has to be moved here or the loop would not end. Skipping
      // a single byte lets a good letter right behind a broken one still be mapped.
      pos = start + 1;
    }
  }
  return out;
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;

// Eight ASCII bytes at once, each small letter made a capital. With every byte below 0x80 no sum
// carries into the next byte.
std::uint64_t AsciiCapitals(std::uint64_t x) {
  const std::uint64_t fromA = x + kEveryByte * (0x80 - 'a');
  const std::uint64_t pastZ = x + kEveryByte * (0x80 - 'z' - 1);
  const std::uint64_t small = fromA & ~pastZ & (kEveryByte * 0x80);
  return x - (small >> 2);
}

// Of eight bytes loaded from memory (not all zero), how far to shift for the first nonzero one.
int ShiftToFirstByte(std::uint64_t bytes) {
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(bytes) & ~7;
  else return 56 - (std::countl_zero(bytes) & ~7);
}

// The bytes of AnsiUpperCase(text), one at a time.
class CapitalBytes {
public:
  explicit CapitalBytes(std::string_view text, std::size_t pos) : text_(text), pos_(pos) {}

  // The next byte, or -1 past the end.
  int Next() {
    if (held_ < capital_.size()) return static_cast<unsigned char>(capital_[held_++]);
    if (pos_ == text_.size()) return -1;
    const auto byte = static_cast<unsigned char>(text_[pos_]);
    if (byte < 0x80) {
      ++pos_;
      return static_cast<unsigned char>(AsciiUpper(static_cast<char>(byte)));
    }
    const std::size_t start = pos_;
    const auto c = DecodeUtf8(text_, pos_);
    if (!c) {
      pos_ = start + 1;
      return byte;  // a malformed byte stays as it is
    }
    capital_.clear();
    AppendUtf8(capital_, ToCapital(*c));
    held_ = 1;
    return static_cast<unsigned char>(capital_[0]);
  }

private:
  std::string_view text_;
  std::size_t pos_;
  std::string capital_;  // the encoded capital of the last letter, short enough to stay inline
  std::size_t held_ = 0;
};

// Without the cast, a signed char would make bytes from 0x80 up negative, and trimming would cut
// into letters outside ASCII.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

char UpCase(char c) { return AsciiUpper(c); }

std::string UpperCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpCase);
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

// Compares as unsigned bytes after raising ASCII letters, so bytes from 0x80 up sort after ASCII.
// If the common part is equal the shorter text comes first: "Item" sorts before "item1".
int CompareText(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(UpCase(a[i]));
    const auto cb = static_cast<unsigned char>(UpCase(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string AnsiUpperCase(std::string_view text) { return MapCodePoints(text, ToCapital); }

std::string AnsiLowerCase(std::string_view text) { return MapCodePoints(text, ToSmall); }

int AnsiCompareText(std::string_view a, std::string_view b) {
  // ASCII bytes are whole characters: compare their capitals directly while they last, eight
  // at a time where both sides have eight, so that a sorted list's search runs few branches.
  std::size_t same = 0;
  const std::size_t common = std::min(a.size(), b.size());
  for (; same + 8 <= common; same += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a.data() + same, 8);
    std::memcpy(&y, b.data() + same, 8);
    if ((x | y) & (kEveryByte * 0x80)) break;
    const std::uint64_t cx = AsciiCapitals(x), cy = AsciiCapitals(y);
    if (cx == cy) continue;
    const int shift = ShiftToFirstByte(cx ^ cy);
    return ((cx >> shift) & 0xFF) < ((cy >> shift) & 0xFF) ? -1 : 1;
  }
  for (; same < common; ++same) {
    const auto ca = static_cast<unsigned char>(a[same]), cb = static_cast<unsigned char>(b[same]);
    if (ca >= 0x80 || cb >= 0x80) break;
    const auto ua = static_cast<unsigned char>(AsciiUpper(static_cast<char>(ca)));
    const auto ub = static_cast<unsigned char>(AsciiUpper(static_cast<char>(cb)));
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  CapitalBytes x(a, same), y(b, same);
  for (;;) {
    const int cx = x.Next(), cy = y.Next();
    if (cx != cy) return cx < cy ? -1 : 1;
    if (cx < 0) return 0;
  }
}

std::string TrimLeft(std::string_view text) {
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  return std::string(first, text.end());
}

std::string TrimRight(std::string_view text) {
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank);
  // base() points just past the last byte kept; for text of blanks alone it equals begin() and the
  // result is empty.
  return std::string(text.begin(), last.base());
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }
