/*
 * Collects polygons in two lists and turns them into one region on request. Line calls and glyph
 * outlines go to figures_, text backgrounds and decoration lines to bands_; ToRegion fills the
 * lists separately and unites the results. figureOpen_ tells LineTo whether it may extend the last
 * figure, which is why Polygon and Text clear it.
 */
#include "platform/gdi/Path.h"

#include <cmath>

#include "platform/gdi/FontData.h"
#include "platform/gdi/TextPlacement.h"

namespace {
PointF F(TPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }
}  // namespace

void Path::MoveTo(TPoint to) {
  figures_.push_back({F(to)});
  figureOpen_ = true;
}

void Path::LineTo(TPoint from, TPoint to) {
  // On a new path, or after Polygon or Text, a figure starts at from; otherwise from is ignored
  // and the line continues from the last recorded point.
  if (!figureOpen_) MoveTo(from);
  figures_.back().push_back(F(to));
}

void Path::Polyline(std::span<const TPoint> points) {
  if (points.empty()) return;
  MoveTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) figures_.back().push_back(F(points[i]));
}

void Path::Polygon(std::span<const TPoint> points) {
  Polyline(points);
  figureOpen_ = false;  // a polygon is closed: the next line starts a figure of its own
}

TPoint Path::Text(const Font& font, unsigned align, bool opaqueBackground, TPoint reference, std::string_view utf8) {
  const FontData& data = font.Data();
  const TextPlacement p = PlaceText(data, align, F(reference), utf8);
  for (std::size_t i = 0; i < p.glyphs.size(); ++i)
    for (const Contour& contour : data.Outline(p.glyphs[i])) {
      Contour& placed = figures_.emplace_back();
      placed.reserve(contour.size());
      for (const PointF& point : contour) placed.push_back({point.x + p.pens[i].x, point.y + p.pens[i].y});
    }
  if (p.width > 0) {
    if (opaqueBackground) bands_.push_back(p.Cell(data.metrics));
    for (Contour& line : p.Decorations(data)) bands_.push_back(std::move(line));
  }
  figureOpen_ = false;
  return {static_cast<int>(std::lround(p.next.x)), static_cast<int>(std::lround(p.next.y))};
}

std::optional<Region> Path::ToRegion() const {
  bool outlined = !bands_.empty();
  // The single point a lone MoveTo leaves does not count as an outline. Two points do, so one
  // straight line gives an empty region, not nullopt.
  for (const Contour& c : figures_) outlined = outlined || c.size() > 1;
  if (!outlined) return std::nullopt;
  Region region = FillOutline(figures_);
  // In a shared fill, a band wound -1 over a glyph wound +1 would sum to 0 and leave a hole.
  if (!bands_.empty()) region.CombineWith(FillOutline(bands_), RGN_OR);
  return region;
}
