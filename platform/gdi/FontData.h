#pragma once
// What a Font holds: its FreeType faces at the font's size (the resolved face first, then the
// fallback faces found for characters it lacks) and the cache of its rendered glyphs. For the
// graphics layer's sources only.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/Font.h"
#include "platform/gdi/FontMatcher.h"
#include "platform/gdi/OutlineFill.h"

struct FreeTypeLibrary;

// One face file, opened at the font's size.
struct FontFace {
  FontFace(std::shared_ptr<FreeTypeLibrary> library, FaceFile file);
  void SetSize(double emX, double emY);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  std::shared_ptr<FreeTypeLibrary> library;  // outlives the face
  FaceFile file;
  FT_Face face = nullptr;
};

// A glyph as its font draws it (styled and rotated): an 8-bit coverage mask of width x height,
// placed relative to the pen position (y down).
struct GlyphImage {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

// A character of a text mapped to a glyph of one of the font's faces.
struct ShapedGlyph {
  std::uint32_t face = 0;
  std::uint32_t index = 0;
  int advance = 0;  // pixels along the baseline
};

struct FontData {
  FontData(const ::LogFont& logFont, bool hinting);

  // The glyphs of a UTF-8 text in display order (see BidiText.h), left to right; control and
  // direction characters have none.
  std::vector<ShapedGlyph> Shape(std::string_view utf8, bool rightToLeftReading = false) const;
  static bool Draws(char32_t ch);
  // How far a character moves the pen; 0 for those that are not drawn.
  int Advance(char32_t ch) const;
  int Width(std::string_view utf8) const;
  const GlyphImage& Image(const ShapedGlyph& glyph) const;
  // The glyph's outline, curves flattened, relative to the pen position (y down), styled and
  // rotated as drawn; cached like the images.
  const std::vector<Contour>& Outline(const ShapedGlyph& glyph) const;
  const FontFace& Face(std::uint32_t index) const { return *faces_[index]; }

  ::LogFont logFont;
  bool hinting;
  bool antialiased;
  bool syntheticBold = false;
  bool syntheticItalic = false;
  double angle = 0;  // radians, counter-clockwise
  double emX = 0, emY = 0;  // pixels per em
  TEXTMETRIC metrics;
  // Decoration lines, in pixels below the baseline (strike-out: negative, above it).
  int underlineOffset = 0, underlineThickness = 1;
  int strikeOutOffset = 0, strikeOutThickness = 1;

private:
  static std::uint64_t Key(const ShapedGlyph& g) { return (static_cast<std::uint64_t>(g.face) << 32) | g.index; }
  ShapedGlyph GlyphFor(char32_t ch) const;
  FT_GlyphSlot Load(const ShapedGlyph& glyph, bool forOutline) const;
  std::uint32_t FaceFor(const FaceFile& file) const;

  mutable std::vector<std::unique_ptr<FontFace>> faces_;
  mutable std::unordered_map<char32_t, ShapedGlyph> glyphs_;
  mutable std::unordered_map<std::uint64_t, std::unique_ptr<GlyphImage>> images_;
  mutable std::unordered_map<std::uint64_t, std::vector<Contour>> outlines_;
};
