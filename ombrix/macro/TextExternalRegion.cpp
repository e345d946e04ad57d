/*
 * Holds a text with its font, angle and weight, and makes the region of its outline on request.
 * Setters skip equal values, except SetFont, which announces a change every time.
 */
#include "ombrix/macro/TextExternalRegion.h"

#include "ombrix/macro/TextRegion.h"

TTextExtRgn::TTextExtRgn(TComponent* owner) : TExternalRegion(owner, StaticClass()), font_(std::make_unique<TFont>()) {
  font_->SetOnChange(TNotifyEvent(this, &TTextExtRgn::FontChanged));
}

TTextExtRgn::~TTextExtRgn() = default;

void TTextExtRgn::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  RgnChanged();
}

void TTextExtRgn::SetAngle(int angle) {
  if (angle == angle_) return;
  angle_ = angle;
  RgnChanged();
}

void TTextExtRgn::SetWeight(int weight) {
  if (weight == weight_) return;
  weight_ = weight;
  RgnChanged();
}

void TTextExtRgn::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  RgnChanged();
}

void TTextExtRgn::SetFont(const TFont* font) {
  // Assigning notifies through the font's change event, unless nothing changed; the region
  // changes once either way.
  font_->SetOnChange({});
  font_->Assign(font);
  font_->SetOnChange(TNotifyEvent(this, &TTextExtRgn::FontChanged));
  RgnChanged();
}

// Covers edits made directly on the owned font, such as Font()->SetHeight(-30), which bypass
// SetFont.
void TTextExtRgn::FontChanged(TObject*) { RgnChanged(); }

// The angle and weight go into a LogFont built for this call, so font_ keeps its own settings.
std::optional<Region> TTextExtRgn::MakeRgn() {
  return TextOutlineRegion(TextRegionFont(*font_, angle_, weight_), text_, transparent_);
}
