#pragma once
// Where the glyphs of one line of text go: the pen position of each glyph along the rotated
// baseline, from a reference point and the text alignment. Shared by drawing and by paths.
// For the graphics layer's sources only.

#include <string_view>
#include <vector>

#include "platform/gdi/FontData.h"
#include "platform/gdi/OutlineFill.h"
#include "platform/gdi/TextRenderer.h"

struct TextPlacement {
  std::vector<ShapedGlyph> glyphs;
  std::vector<PointF> pens;  // one per glyph, on the baseline
  PointF along, up;          // unit vectors: the baseline's direction, and towards the ascent
  PointF baseline;           // where the baseline starts (the first glyph's pen)
  int width = 0;
  PointF next;               // the current position after the text, for TA_UPDATECP

  // The quadrilateral `below` pixels under the baseline to `above` pixels over it, over the
  // whole width of the text.
  Contour Band(double below, double above) const;
  Contour Cell(const TEXTMETRIC& tm) const { return Band(tm.tmDescent, tm.tmAscent); }
  // The underline and the strike-out line the font asks for (none, one or both).
  std::vector<Contour> Decorations(const FontData& font) const;
};

TextPlacement PlaceText(const FontData& font, unsigned align, PointF reference, std::string_view utf8);
