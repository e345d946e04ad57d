// Glyphs of a font as drawn: loaded from the face, emboldened or slanted when the face lacks the
// style, turned by the escapement, and rendered once into the font's glyph cache.
#include <ft2build.h>
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/FontData.h"

namespace {
FT_Fixed Fixed(double v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0)); }

// The slant of a synthetic italic, the one FreeType's own oblique uses.
constexpr double kObliqueSlant = 0.2126;
}  // namespace

// The result is the face's own glyph slot, which the next load on that face overwrites, so callers
// use it at once. It is null when loading fails or the glyph is not an outline. The slant works
// along the horizontal, so it must come before the rotation.
FT_GlyphSlot FontData::Load(const ShapedGlyph& glyph, bool forOutline) const {
  FT_Face face = faces_[glyph.face]->face;
  FT_Int32 flags = FT_LOAD_NO_BITMAP;
  if (forOutline || !hinting) flags |= FT_LOAD_NO_HINTING;
  else flags |= antialiased ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO;
  if (FT_Load_Glyph(face, glyph.index, flags) || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return nullptr;
  FT_GlyphSlot slot = face->glyph;
  if (syntheticBold) {
    // One twenty-fourth of the em, in 1/64 pixel: a 16-pixel em is 1024, so the strength is 42,
    // about 0.66 pixel. The advance grows by the same amount, or the thicker letters would crowd
    // together.
    const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
    FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    slot->advance.x += strength;
  }
  if (syntheticItalic) {
    // Points shift right by 0.2126 of their height: one 10 pixels above the baseline moves 2.1
    // pixels, one on the baseline stays.
    FT_Matrix shear{Fixed(1), Fixed(kObliqueSlant), 0, Fixed(1)};
    FT_Outline_Transform(&slot->outline, &shear);
  }
  if (angle != 0) {
    const double c = std::cos(angle), s = std::sin(angle);
    // FreeType's y axis points up here, so a positive angle turns counter-clockwise: at 90 degrees
    // (10, 0) goes to (0, 10).
    FT_Matrix rotate{Fixed(c), Fixed(-s), Fixed(s), Fixed(c)};
    FT_Outline_Transform(&slot->outline, &rotate);
  }
  return slot;
}

// A glyph that cannot be loaded or rendered is cached as an empty image, so it is not tried again.
// Entries are not removed, so the returned reference lasts as long as the font data.
const GlyphImage& FontData::Image(const ShapedGlyph& glyph) const {
  const std::uint64_t key = Key(glyph);
  auto found = images_.find(key);
  if (found != images_.end()) return *found->second;

  auto image = std::make_unique<GlyphImage>();
  FT_GlyphSlot slot = Load(glyph, false);
  if (slot && !FT_Render_Glyph(slot, antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO)) {
    const FT_Bitmap& bm = slot->bitmap;
    image->left = slot->bitmap_left;
    // FreeType measures the top row upward from the baseline; 12 pixels above becomes -12 with y
    // down.
    image->top = -slot->bitmap_top;
    image->width = static_cast<int>(bm.width);
    image->height = static_cast<int>(bm.rows);
    image->coverage.assign(static_cast<std::size_t>(image->width) * image->height, 0);
    // FreeType pads its rows its own way (and packs mono rows in bits): copy row by row.
    for (int y = 0; y < image->height; ++y) {
      const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      std::uint8_t* dst = &image->coverage[static_cast<std::size_t>(y) * image->width];
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        // Mono rows keep the leftmost pixel in the highest bit: x = 10 is bit 0x20 of byte 1.
        for (int x = 0; x < image->width; ++x) dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 0xFF : 0;
      } else {
        std::memcpy(dst, src, static_cast<std::size_t>(image->width));
      }
    }
  }
  return *images_.emplace(key, std::move(image)).first->second;
}

namespace {
// Collects an outline as closed polygons, curves cut into straight pieces fine enough that the
// error stays well below a pixel.
struct Flattener {
  std::vector<Contour> contours;
  PointF last;

  // From 1/64 pixel with y up to pixels with y down: (128, 640) becomes (2, -10).
  static PointF P(const FT_Vector* v) { return {v->x / 64.0, -v->y / 64.0}; }
  static double Dist(PointF a, PointF b) { return std::hypot(a.x - b.x, a.y - b.y); }
  // One piece per 1.5 pixels of control polygon, between 1 and 32: 10 pixels give 7 pieces.
  static int Steps(double length) { return std::clamp(static_cast<int>(std::ceil(length / 1.5)), 1, 32); }

  void Add(PointF p) {
    contours.back().push_back(p);
    last = p;
  }
  static int MoveTo(const FT_Vector* to, void* self) {
    auto* f = static_cast<Flattener*>(self);
    f->contours.emplace_back();
    f->Add(P(to));
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* self) {
    static_cast<Flattener*>(self)->Add(P(to));
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
    auto* f = static_cast<Flattener*>(self);
    const PointF p0 = f->last, c = P(control), p1 = P(to);
    const int n = Steps(Dist(p0, c) + Dist(c, p1));
    // Starts at 1 because p0 is already stored; at i = n, t is 1 and the last piece ends exactly
    // on p1.
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n, u = 1 - t;
      f->Add({u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y});
    }
    return 0;
  }
  static int CubicTo(const FT_Vector* c1v, const FT_Vector* c2v, const FT_Vector* to, void* self) {
    auto* f = static_cast<Flattener*>(self);
    const PointF p0 = f->last, c1 = P(c1v), c2 = P(c2v), p1 = P(to);
    const int n = Steps(Dist(p0, c1) + Dist(c1, c2) + Dist(c2, p1));
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
      f->Add({a * p0.x + b * c1.x + cc * c2.x + d * p1.x, a * p0.y + b * c1.y + cc * c2.y + d * p1.y});
    }
    return 0;
  }
};
}  // namespace

const std::vector<Contour>& FontData::Outline(const ShapedGlyph& glyph) const {
  const std::uint64_t key = Key(glyph);
  auto found = outlines_.find(key);
  if (found != outlines_.end()) return found->second;
  Flattener flattener;
  if (FT_GlyphSlot slot = Load(glyph, true)) {
    // The two zeros are shift and delta: points arrive unscaled in 1/64 pixel, as P expects.
    FT_Outline_Funcs funcs{&Flattener::MoveTo, &Flattener::LineTo, &Flattener::ConicTo,
                           &Flattener::CubicTo, 0, 0};
    FT_Outline_Decompose(&slot->outline, &funcs, &flattener);
  }
  // An unordered_map keeps references to its elements valid as it grows, so outlines handed out
  // earlier survive later additions.
  return outlines_.emplace(key, std::move(flattener.contours)).first->second;
}
