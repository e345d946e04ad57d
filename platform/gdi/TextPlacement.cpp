#include "platform/gdi/TextPlacement.h"

#include <cmath>

Contour TextPlacement::Band(double below, double above) const {
  const auto at = [&](double a, double u) {
    return PointF{baseline.x + along.x * a + up.x * u, baseline.y + along.y * a + up.y * u};
  };
  return {at(0, above), at(width, above), at(width, -below), at(0, -below)};
}

TextPlacement PlaceText(const FontData& font, unsigned align, PointF reference, std::string_view utf8) {
  TextPlacement p;
  p.glyphs = font.Shape(utf8, (align & TA_RTLREADING) != 0);
  for (const ShapedGlyph& g : p.glyphs) p.width += g.advance;
  // y grows downwards, so a counter-clockwise turn of the baseline goes up the screen.
  const double c = std::cos(font.angle), s = std::sin(font.angle);
  p.along = {c, -s};
  p.up = {-s, -c};

  double shiftAlong = 0;
  switch (align & TA_CENTER) {
    case TA_RIGHT: shiftAlong = -p.width; break;
    case TA_CENTER: shiftAlong = -p.width / 2; break;
    default: break;
  }
  double shiftUp = 0;  // from the reference point to the baseline
  switch (align & TA_BASELINE) {
    case TA_BASELINE: break;
    case TA_BOTTOM: shiftUp = font.metrics.tmDescent; break;
    default: shiftUp = -font.metrics.tmAscent; break;
  }
  p.baseline = {reference.x + p.along.x * shiftAlong + p.up.x * shiftUp,
                reference.y + p.along.y * shiftAlong + p.up.y * shiftUp};

  double advance = 0;
  for (const ShapedGlyph& g : p.glyphs) {
    p.pens.push_back({p.baseline.x + p.along.x * advance, p.baseline.y + p.along.y * advance});
    advance += g.advance;
  }
  // Left-aligned text moves the current position past its end, right-aligned text before its
  // start; centred text leaves it where it was.
  const double move = (align & TA_CENTER) == TA_LEFT ? p.width : (align & TA_CENTER) == TA_RIGHT ? -p.width : 0;
  p.next = {reference.x + p.along.x * move, reference.y + p.along.y * move};
  return p;
}

std::vector<Contour> TextPlacement::Decorations(const FontData& font) const {
  // A line `offset` pixels below the baseline (above it when negative), `thickness` thick.
  auto line = [&](int offset, int thickness) { return Band(offset + thickness, -offset); };
  std::vector<Contour> lines;
  if (font.logFont.lfUnderline) lines.push_back(line(font.underlineOffset, font.underlineThickness));
  if (font.logFont.lfStrikeOut) lines.push_back(line(font.strikeOutOffset, font.strikeOutThickness));
  return lines;
}
