#pragma once
// A path: the figures that drawing calls record between BeginPath and EndPath, in bitmap
// pixels, turned into a region by filling them with the nonzero winding rule. Text adds its glyph
// outlines and its underline and strike-out lines; with an opaque background it also adds its
// character cells.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/OutlineFill.h"
#include "platform/gdi/Region.h"

class Path {
public:
  // MoveTo starts a new figure; LineTo extends the current one (starting it at `from`).
  void MoveTo(TPoint to);
  void LineTo(TPoint from, TPoint to);
  void Polyline(std::span<const TPoint> points);
  void Polygon(std::span<const TPoint> points);
  // Records text as TextOut draws it (reference point and TA_ alignment); returns where the
  // current position moves for TA_UPDATECP.
  TPoint Text(const Font& font, unsigned align, bool opaqueBackground, TPoint reference, std::string_view utf8);

  // No region when nothing with an outline was recorded (for instance only blank text).
  std::optional<Region> ToRegion() const;

private:
  std::vector<Contour> figures_;
  // Character cells and decoration lines, filled on their own: their direction need not match the
  // glyphs'.
  std::vector<Contour> bands_;
  bool figureOpen_ = false;
};
