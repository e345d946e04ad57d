#include "platform/gdi/Font.h"

#include <ft2build.h>
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/Exception.h"
#include "platform/gdi/BidiText.h"
#include "platform/gdi/FontData.h"
#include "platform/core/Utf8.h"

struct FreeTypeLibrary {
  FT_Library ft = nullptr;
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&ft)) throw Exception("The font renderer could not start");
  }
  ~FreeTypeLibrary() { FT_Done_FreeType(ft); }
};

namespace {
bool hintingOn = true;

// A logical font of height 0 gets this cell height, the size of the classic system font.
constexpr int kDefaultCellHeight = 16;
// Larger sizes are drawn at this one: enough for any screen, and a glyph's mask stays a few
// megabytes whatever size a form file asks for.
constexpr int kMaxPixelSize = 2048;

// The library starts on the first call. Faces share its ownership, so FT_Done_FreeType runs only
// after the last face has let go, even when this static is destroyed before the font cache at
// exit.
std::shared_ptr<FreeTypeLibrary> Library() {
  static std::shared_ptr<FreeTypeLibrary> library = std::make_shared<FreeTypeLibrary>();
  return library;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }
}  // namespace

FontFace::FontFace(std::shared_ptr<FreeTypeLibrary> lib, FaceFile f) : library(std::move(lib)), file(std::move(f)) {
  if (FT_New_Face(library->ft, file.path.c_str(), file.index, &face))
    throw Exception("The font file " + file.path + " could not be opened");
}

void FontFace::SetSize(double emX, double emY) {
  // Sizes are in 1/64 pixel, since at 72 dpi a point is a pixel: 14.32 becomes 916. The minimum of
  // 1 keeps a tiny size from rounding to 0, which FreeType would replace with the other dimension.
  FT_Set_Char_Size(face, std::max<FT_F26Dot6>(1, std::lround(emX * 64)),
                   std::max<FT_F26Dot6>(1, std::lround(emY * 64)), 72, 72);
}

FontFace::~FontFace() { FT_Done_Face(face); }

FontData::FontData(const ::LogFont& lf, bool hint) : logFont(lf), hinting(hint) {
  FaceFile file = FontMatcher::Instance().Resolve(lf);
  antialiased = lf.lfQuality != NONANTIALIASED_QUALITY;
  angle = lf.lfEscapement / 10.0 * std::numbers::pi / 180.0;
  // Hinting fits outlines to the pixel grid of upright text only.
  if (lf.lfEscapement % 3600 != 0) hinting = false;
  const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min(lf.lfWeight, 1000);
  // Decided before file is moved into primary below. Weight 700 asked of a face of weight 400
  // gives synthetic bold; a face that is already semibold is left alone.
  syntheticBold = weight >= FW_SEMIBOLD && file.weight < FW_SEMIBOLD;
  syntheticItalic = lf.lfItalic && !file.italic;

  // Measure the face in its own units first: the logical height decides the pixel size.
  auto primary = std::make_unique<FontFace>(Library(), std::move(file));
  FT_Face face = primary->face;
  const double upem = face->units_per_EM ? face->units_per_EM : 2048;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  // Without an OS/2 table the face's general values serve. FreeType's descender is negative below
  // the baseline, hence the sign change.
  double ascentUnits = os2 ? os2->usWinAscent : face->ascender;
  double descentUnits = os2 ? os2->usWinDescent : -face->descender;
  if (ascentUnits + descentUnits <= 0) {
    ascentUnits = face->ascender;
    descentUnits = -face->descender;
  }
  const double cellUnits = std::max(1.0, ascentUnits + descentUnits);

  TEXTMETRIC& tm = metrics;
  const int height = lf.lfHeight == 0 ? kDefaultCellHeight : std::clamp(lf.lfHeight, -kMaxPixelSize, kMaxPixelSize);
  if (height < 0) {  // character height: the em is that many pixels, the cell is taller
    emY = -height;
    tm.tmAscent = Round(ascentUnits * emY / upem);
    tm.tmDescent = Round(descentUnits * emY / upem);
  } else {  // cell height: the whole cell is that many pixels
    // With 2048 units per em, ascent 1854 and descent 434, height 16 gives an em of 16 * 2048 /
    // 2288 = 14.32 pixels, ascent 13 and, by subtraction, descent 3, so rounding cannot break the
    // sum. Height -16 takes the branch above: em 16, ascent 14, descent 3, a cell of 17.
    emY = height * upem / cellUnits;
    tm.tmAscent = Round(ascentUnits * height / cellUnits);
    tm.tmDescent = height - tm.tmAscent;
  }
  const double scale = emY / upem;
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  tm.tmInternalLeading = std::max(0, tm.tmHeight - Round(emY));
  if (hhea) {
    // Only the part of the line gap that the cell does not already cover counts as external
    // leading; a negative remainder becomes 0.
    const double gap = hhea->Line_Gap - (cellUnits - (hhea->Ascender - hhea->Descender));
    tm.tmExternalLeading = std::max(0, Round(gap * scale));
  }
  const double naturalAverage = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth * scale
                                                              : emY / 2;
  const int width = std::min(lf.lfWidth, kMaxPixelSize);
  // A requested width stretches the em by its ratio to the natural average: with emY 16 and an
  // average of 8, width 12 gives emX 24. Zero or negative widths keep the natural proportions.
  emX = width > 0 ? std::min(emY * width / naturalAverage, double(kMaxPixelSize)) : emY;
  tm.tmAveCharWidth = width > 0 ? width : std::max(1, Round(naturalAverage));
  tm.tmMaxCharWidth = std::max(1, Round(face->max_advance_width * emX / upem));
  tm.tmWeight = lf.lfWeight > 0 ? weight : primary->file.weight;
  tm.tmItalic = lf.lfItalic;
  tm.tmUnderlined = lf.lfUnderline;
  tm.tmStruckOut = lf.lfStrikeOut;
  tm.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
  const bool fixed = FT_IS_FIXED_WIDTH(face);
  tm.tmPitchAndFamily = (fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                        (lf.lfPitchAndFamily & 0xF0);

  underlineOffset = std::max(1, Round(-face->underline_position * scale));
  underlineThickness = std::max(1, Round(face->underline_thickness * scale));
  if (os2 && os2->yStrikeoutSize > 0) {
    strikeOutOffset = -Round(os2->yStrikeoutPosition * scale);
    strikeOutThickness = std::max(1, Round(os2->yStrikeoutSize * scale));
  } else {
    strikeOutOffset = -tm.tmAscent / 3;
    strikeOutThickness = underlineThickness;
  }
  primary->SetSize(emX, emY);
  faces_.push_back(std::move(primary));
}

std::uint32_t FontData::FaceFor(const FaceFile& file) const {
  for (std::uint32_t i = 0; i < faces_.size(); ++i)
    if (faces_[i]->file.path == file.path && faces_[i]->file.index == file.index) return i;
  // New faces go at the end and none are removed, because ShapedGlyph and the image and outline
  // keys refer to faces by position.
  faces_.push_back(std::make_unique<FontFace>(faces_[0]->library, file));
  faces_.back()->SetSize(emX, emY);
  return static_cast<std::uint32_t>(faces_.size() - 1);
}

ShapedGlyph FontData::GlyphFor(char32_t ch) const {
  auto found = glyphs_.find(ch);
  if (found != glyphs_.end()) return found->second;
  ShapedGlyph glyph;  // face 0, glyph 0: the primary face's missing-glyph box
  for (std::uint32_t i = 0; i < faces_.size() && !glyph.index; ++i)
    if (FT_UInt index = FT_Get_Char_Index(faces_[i]->face, ch)) glyph = {i, index, 0};
  if (!glyph.index) {
    if (auto file = FontMatcher::Instance().FaceWithChar(faces_[0]->file, ch)) {
      const std::uint32_t face = FaceFor(*file);
      if (FT_UInt index = FT_Get_Char_Index(faces_[face]->face, ch)) glyph = {face, index, 0};
    }
  }
  // The advance is in 1/64 pixel and rounds to the nearest pixel: 455 gives 7, 480 gives 8. Load
  // turns only the outline, so the advance still runs along the baseline of rotated text.
  if (FT_GlyphSlot slot = Load(glyph, false)) glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  // A character that no face has is remembered too, so its fallback search is not repeated.
  glyphs_.emplace(ch, glyph);
  return glyph;
}

std::vector<ShapedGlyph> FontData::Shape(std::string_view utf8, bool rightToLeftReading) const {
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(utf8.size());
  const auto add = [&](char32_t ch) {
    if (Draws(ch)) glyphs.push_back(GlyphFor(ch));
  };
  if (NeedsReordering(utf8, rightToLeftReading)) {
    for (char32_t ch : ReorderText(utf8, rightToLeftReading).chars) add(ch);
  } else {
    for (std::size_t pos = 0; pos < utf8.size();) add(NextCodePoint(utf8, pos));
  }
  return glyphs;
}

bool FontData::Draws(char32_t ch) { return ch >= 0x20 && ch != 0x7F && !IsBidiFormatChar(ch); }

int FontData::Advance(char32_t ch) const { return Draws(ch) ? GlyphFor(ch).advance : 0; }

int FontData::Width(std::string_view utf8) const {
  int width = 0;
  for (const ShapedGlyph& g : Shape(utf8)) width += g.advance;
  return width;
}

namespace {
using FontKey = std::pair<LogFont, bool>;

// Fonts stay cached while anything uses them; unused ones are dropped once the cache is large.
std::shared_ptr<const FontData> CachedFont(const LogFont& logFont) {
  static std::map<FontKey, std::shared_ptr<const FontData>> cache;
  const FontKey key{logFont, hintingOn};
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  // A use count of 1 means the map alone holds the font. Fonts in use must stay, because Font
  // compares data pointers and a second copy would make equal fonts differ; the cache can
  // therefore grow past 256.
  if (cache.size() >= 256)
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  auto data = std::make_shared<const FontData>(logFont, hintingOn);
  cache.emplace(key, data);
  return data;
}
}  // namespace

LogFont DefaultLogFont() {
  LogFont lf;
  lf.lfHeight = kDefaultCellHeight;
  lf.lfWeight = FW_BOLD;
  lf.lfFaceName = "System";
  return lf;
}

Font::Font() : Font(DefaultLogFont()) {}
Font::Font(const ::LogFont& logFont) : data_(CachedFont(logFont)) {}

const LogFont& Font::LogFont() const { return data_->logFont; }
const std::string& Font::FaceName() const { return data_->Face(0).file.family; }
const TEXTMETRIC& Font::Metrics() const { return data_->metrics; }
// Empty text has width 0 but still the full cell height.
TSize Font::TextExtent(std::string_view utf8) const { return {data_->Width(utf8), data_->metrics.tmHeight}; }

std::vector<std::string> InstalledFontFamilies() { return FontMatcher::Instance().Families(); }

void SetFontHinting(bool on) { hintingOn = on; }
bool FontHinting() { return hintingOn; }
