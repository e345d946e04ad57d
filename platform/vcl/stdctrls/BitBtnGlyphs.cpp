#include "platform/vcl/stdctrls/BitBtnGlyphs.h"

#include <array>
#include <string_view>

namespace {

constexpr int kSize = 13;
using Art = std::array<std::string_view, kSize>;

// '.' is the transparent background, the letters the colours below.
constexpr Art kCheck = {
    ".............", "............g", "...........gg", "..........gg.", ".........gg..",
    "g.......gg...", "gg.....gg....", ".gg...gg.....", "..gg.gg......", "...ggg.......",
    "....g........", ".............", "............."};
constexpr Art kCross = {
    ".............", ".rr.......rr.", "..rr.....rr..", "...rr...rr...", "....rr.rr....",
    ".....rrr.....", "......r......", ".....rrr.....", "....rr.rr....", "...rr...rr...",
    "..rr.....rr..", ".rr.......rr.", "............."};
constexpr Art kQuestion = {
    "....bbbbb....", "...bb...bb...", "...bb...bb...", "........bb...", ".......bb....",
    "......bb.....", ".....bb......", ".....bb......", ".............", ".....bb......",
    ".....bb......", ".............", "............."};
constexpr Art kNo = {
    "....rrrrr....", "..rr.....rr..", ".r.........r.", ".r.r.......r.", "r...r.......r",
    "r....r......r", "r.....r.....r", "r......r....r", "r.......r...r", ".r.......r.r.",
    ".r.........r.", "..rr.....rr..", "....rrrrr...."};
constexpr Art kDoor = {
    ".nnnnnnnn....", ".nyyyyyyn....", ".nyyyyyyn....", ".nyyyyyyn....", ".nyyyyyyn.b..",
    ".nyyyyyyn.bb.", ".nyyynyyn.bbb", ".nyyyyyyn.bb.", ".nyyyyyyn.b..", ".nyyyyyyn....",
    ".nyyyyyyn....", ".nnnnnnnn....", "............."};
constexpr Art kStop = {
    "....rrrrr....", "...rrrrrrr...", "..rrrrrrrrr..", ".rrwrrrrrwrr.", ".rrrwrrrwrrr.",
    ".rrrrwrwrrrr.", ".rrrrrwrrrrr.", ".rrrrwrwrrrr.", ".rrrwrrrwrrr.", ".rrwrrrrrwrr.",
    "..rrrrrrrrr..", "...rrrrrrr...", "....rrrrr...."};
constexpr Art kRetry = {
    ".............", "....ggggg.g..", "...gg...gggg.", "..gg.....ggg.", "..g.....gggg.",
    ".gg..........", ".gg..........", ".gg..........", "..g.......g..", "..gg.....gg..",
    "...gg...gg...", "....ggggg....", "............."};
constexpr Art kIgnore = {
    ".............", ".............", ".............", "........b....", "........bb...",
    "bbbbbbbbbbbb.", "bbbbbbbbbbbbb", "bbbbbbbbbbbb.", "........bb...", "........b....",
    ".............", ".............", "............."};
constexpr Art kAll = {
    ".............", ".............", "......g.....g", ".....gg....gg", "g...gg.g..gg.",
    "gg.gg..gggg..", ".ggg....gg...", "..g......g...", ".............", ".............",
    ".............", ".............", "............."};

// A colour no picture uses, so that only the background is left out.
constexpr COLORREF kBackground = RGB(0, 128, 128);

COLORREF ArtColor(char c) {
  switch (c) {
    case 'g': return RGB(0, 128, 0);
    case 'r': return RGB(192, 0, 0);
    case 'b': return RGB(0, 0, 160);
    case 'y': return RGB(192, 160, 64);
    case 'n': return RGB(128, 64, 0);
    case 'w': return RGB(255, 255, 255);
    default: return kBackground;
  }
}

const Art* ArtOf(TBitBtnKind kind) {
  switch (kind) {
    case bkOK: case bkYes: return &kCheck;
    case bkCancel: return &kCross;
    case bkHelp: return &kQuestion;
    case bkNo: return &kNo;
    case bkClose: return &kDoor;
    case bkAbort: return &kStop;
    case bkRetry: return &kRetry;
    case bkIgnore: return &kIgnore;
    case bkAll: return &kAll;
    default: return nullptr;
  }
}

}  // namespace

Bitmap BitBtnKindGlyph(TBitBtnKind kind) {
  const Art* art = ArtOf(kind);
  if (!art) return Bitmap();
  Bitmap glyph(kSize, kSize, pf24bit);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) glyph.SetPixel(x, y, ArtColor((*art)[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
  return glyph;
}
