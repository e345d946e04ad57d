#pragma once
// A resolved font: a logical font bound to an installed face at a pixel size. Fonts are shared
// and immutable; creating the same logical font twice gives the same font.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/gdi/LogFont.h"

// tmPitchAndFamily bits: note that TMPF_FIXED_PITCH set means a variable-pitch font.
enum TextMetricPitch : int { TMPF_FIXED_PITCH = 0x01, TMPF_VECTOR = 0x02, TMPF_TRUETYPE = 0x04 };

struct TEXTMETRIC {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
  int tmOverhang = 0;
  int tmDigitizedAspectX = 96;
  int tmDigitizedAspectY = 96;
  char32_t tmFirstChar = 0x20;
  char32_t tmLastChar = 0xFFFC;
  char32_t tmDefaultChar = 0x1F;
  char32_t tmBreakChar = 0x20;
  bool tmItalic = false;
  bool tmUnderlined = false;
  bool tmStruckOut = false;
  int tmPitchAndFamily = 0;
  int tmCharSet = 0;
};

struct FontData;  // the faces and glyph cache, known to the graphics layer only

class Font {
public:
  // The default font of a new device context.
  Font();
  explicit Font(const LogFont& logFont);

  const ::LogFont& LogFont() const;
  // The family actually drawn with (an alias such as "Arial" gives its replacement's name).
  const std::string& FaceName() const;
  const TEXTMETRIC& Metrics() const;
  // The width of the text (sum of advances) and the cell height, unrotated.
  TSize TextExtent(std::string_view utf8) const;

  const FontData& Data() const { return *data_; }
  friend bool operator==(const Font& a, const Font& b) { return a.data_ == b.data_; }

private:
  std::shared_ptr<const FontData> data_;
};

// The logical font of a new device context.
::LogFont DefaultLogFont();

// The installed font families, sorted (the list a font dialog or Screen.Fonts shows).
std::vector<std::string> InstalledFontFamilies();

// Hinting snaps outlines to the pixel grid. It is on by default; tests that compare pixels turn
// it off, because hinted pixels differ between FreeType versions. Fonts made afterwards follow.
void SetFontHinting(bool on);
bool FontHinting();
