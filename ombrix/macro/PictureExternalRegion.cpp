/*
 * Makes a placeable region from the pixels of an owned picture. Setters and the picture's own
 * change event all end in RgnChanged, after which the region is made anew by MakeRgn when next
 * asked for.
 */
#include "ombrix/macro/PictureExternalRegion.h"

#include "ombrix/macro/BitmapRegion.h"

TPictExtRgn::TPictExtRgn(TComponent* owner) : TExternalRegion(owner, StaticClass()), glyph_(std::make_unique<TBitmap>()) {
  glyph_->SetOnChange(TNotifyEvent(this, &TPictExtRgn::GlyphChanged));
}

TPictExtRgn::~TPictExtRgn() = default;

void TPictExtRgn::SetGlyph(const TBitmap* glyph) {
  // Detached during the copy, so that Assign cannot announce a change on top of the one announced
  // below.
  glyph_->SetOnChange({});
  glyph_->Assign(glyph);
  glyph_->SetOnChange(TNotifyEvent(this, &TPictExtRgn::GlyphChanged));
  RgnChanged();
}

void TPictExtRgn::GlyphChanged(TObject*) { RgnChanged(); }

void TPictExtRgn::SetTransColor(TColor color) {
  if (color == transColor_) return;
  transColor_ = color;
  RgnChanged();
}

void TPictExtRgn::SetInverted(bool inverted) {
  if (inverted == inverted_) return;
  inverted_ = inverted;
  RgnChanged();
}

void TPictExtRgn::SetHorAlign(TRegionAlignment align) { SetAlign(horAlign_, align); }
void TPictExtRgn::SetVertAlign(TRegionAlignment align) { SetAlign(vertAlign_, align); }

// The alignment moves nothing while there is no picture.
void TPictExtRgn::SetAlign(TRegionAlignment& field, TRegionAlignment align) {
  if (align == field) return;
  field = align;
  if (!glyph_->Empty()) RgnChanged();
}

// A -1 leaves that axis to the region's own box. For a 100 x 10 picture with only horAlign_ at
// raSource this gives {100, -1}.
TSize TPictExtRgn::RgnSize() {
  const bool picture = !glyph_->Empty();
  return {picture && horAlign_ == raSource ? glyph_->Width() : -1,
          picture && vertAlign_ == raSource ? glyph_->Height() : -1};
}

std::optional<Region> TPictExtRgn::MakeRgn() {
  if (glyph_->Empty()) return std::nullopt;
  return BitmapToRgn(glyph_->Image(), transColor_, inverted_);
}
