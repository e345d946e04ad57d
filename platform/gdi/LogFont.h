#pragma once
// A logical font: the description an application asks for. The platform resolves it to the
// closest installed face (see Font.h).

#include <compare>
#include <string>

enum FontWeight : int {
  FW_DONTCARE = 0, FW_THIN = 100, FW_EXTRALIGHT = 200, FW_LIGHT = 300, FW_NORMAL = 400,
  FW_MEDIUM = 500, FW_SEMIBOLD = 600, FW_BOLD = 700, FW_EXTRABOLD = 800, FW_HEAVY = 900
};

enum FontCharset : int {
  ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, HANGUL_CHARSET = 129,
  GB2312_CHARSET = 134, CHINESEBIG5_CHARSET = 136, OEM_CHARSET = 255, GREEK_CHARSET = 161,
  TURKISH_CHARSET = 162, HEBREW_CHARSET = 177, ARABIC_CHARSET = 178, BALTIC_CHARSET = 186,
  RUSSIAN_CHARSET = 204, EASTEUROPE_CHARSET = 238
};

enum FontOutPrecision : int {
  OUT_DEFAULT_PRECIS = 0, OUT_STRING_PRECIS = 1, OUT_CHARACTER_PRECIS = 2, OUT_STROKE_PRECIS = 3,
  OUT_TT_PRECIS = 4, OUT_DEVICE_PRECIS = 5, OUT_RASTER_PRECIS = 6, OUT_TT_ONLY_PRECIS = 7,
  OUT_OUTLINE_PRECIS = 8
};

enum FontClipPrecision : int { CLIP_DEFAULT_PRECIS = 0, CLIP_CHARACTER_PRECIS = 1, CLIP_STROKE_PRECIS = 2 };

enum FontQuality : int {
  DEFAULT_QUALITY = 0, DRAFT_QUALITY = 1, PROOF_QUALITY = 2, NONANTIALIASED_QUALITY = 3,
  ANTIALIASED_QUALITY = 4, CLEARTYPE_QUALITY = 5
};

// The pitch is the low two bits of lfPitchAndFamily, the family the high four; they are or-ed.
constexpr int DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2;
constexpr int FF_DONTCARE = 0x00, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30,
              FF_SCRIPT = 0x40, FF_DECORATIVE = 0x50;

struct LogFont {
  int lfHeight = 0;       // < 0: character (em) height, > 0: cell height, 0: the default size
  int lfWidth = 0;        // average character width; 0 keeps the face's proportions
  int lfEscapement = 0;   // direction of the baseline, tenths of a degree counter-clockwise
  int lfOrientation = 0;  // kept as given; glyphs turn with the escapement
  int lfWeight = FW_DONTCARE;
  bool lfItalic = false;
  bool lfUnderline = false;
  bool lfStrikeOut = false;
  int lfCharSet = DEFAULT_CHARSET;
  int lfOutPrecision = OUT_DEFAULT_PRECIS;
  int lfClipPrecision = CLIP_DEFAULT_PRECIS;
  int lfQuality = DEFAULT_QUALITY;
  int lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  std::string lfFaceName;

  friend auto operator<=>(const LogFont&, const LogFont&) = default;
};
