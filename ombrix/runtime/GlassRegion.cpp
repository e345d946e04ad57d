#include "ombrix/runtime/GlassRegion.h"

#include <string>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

const TEnumInfo& EnumInfo(TTransparencyStyle) {
  static const TEnumInfo info("TTransparencyStyle", {"tsConstant", "tsHorGradient", "tsVertGradient", "tsCustom"});
  return info;
}

const TEnumInfo& EnumInfo(TBackgroundStyle) {
  static const TEnumInfo info("TBackgroundStyle", {"bsSimple", "bsMosaic", "bsCentered", "bsStretched", "bsCustom"});
  return info;
}

namespace {

void CheckTransparency(const char* name, TTransparency value) {
  if (value < 0 || value > 100)
    throw EConvertError(std::string(name) + " " + std::to_string(value) + " is outside 0..100");
}

}  // namespace

TGlassRegion::TGlassRegion(TComponent* owner, const TClassInfo& cls)
    : TRegionComp(owner, cls), glyph_(std::make_unique<TBitmap>()) {
  glyph_->SetOnChange(TNotifyEvent(this, &TGlassRegion::GlyphChanged));
  Coordinator()->AddGlassRegion(this);
}

TGlassRegion::~TGlassRegion() {
  TComponent* owner = Owner();
  // The coordinator may go with this registration; the form stays.
  Coordinator()->DeleteGlassRegion(this);
  if (owner && !owner->ComponentState().Contains(csDestroying)) static_cast<TCustomForm*>(owner)->Invalidate();
}

void TGlassRegion::RegionCreated() { Changed(); }

void TGlassRegion::Changed() { Form()->Invalidate(); }

void TGlassRegion::GlyphChanged(TObject*) { Changed(); }

void TGlassRegion::SetGlyph(const TBitmap* glyph) {
  glyph_->SetOnChange({});
  glyph_->Assign(glyph);
  glyph_->SetOnChange(TNotifyEvent(this, &TGlassRegion::GlyphChanged));
  Changed();
}

void TGlassRegion::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Changed();
}

void TGlassRegion::SetTransparency(TTransparency value) {
  CheckTransparency("Transparency", value);
  if (value == transparency_) return;
  transparency_ = value;
  Changed();
}

void TGlassRegion::SetAltTransparency(TTransparency value) {
  CheckTransparency("AltTransparency", value);
  if (value == altTransparency_) return;
  altTransparency_ = value;
  // Only the gradients reach the end value.
  if (transpStyle_ != tsConstant) Changed();
}

void TGlassRegion::SetTranspStyle(TTransparencyStyle value) {
  if (value == transpStyle_) return;
  transpStyle_ = value;
  Changed();
}

void TGlassRegion::SetBackStyle(TBackgroundStyle value) {
  if (value == backStyle_) return;
  backStyle_ = value;
  Changed();
}

void TGlassRegion::SetDrawOnDesigning(bool value) {
  if (value == Coordinator()->GlassOnDesigning()) return;
  Coordinator()->SetGlassOnDesigning(value);
  if (ComponentState().Contains(csDesigning)) Changed();
}

std::optional<::Region> TGlassRegion::PlacedRegion() {
  if (!BuiltRegion()) return std::nullopt;
  TCustomForm* form = Form();
  const TPoint client = form->ClientOrigin();
  ::Region placed = BuiltRegion()->Offsetted(form->Left() - client.X + Coordinator()->GetXOrigin(),
                                           form->Top() - client.Y + Coordinator()->GetYOrigin());
  const TRect box = placed.Box();
  const int w = form->ClientWidth(), h = form->ClientHeight();
  if (w <= box.Left || box.Right <= 0 || box.Bottom <= 0 || h <= box.Top) return std::nullopt;
  box_ = box;
  return placed;
}

namespace {

// The part of the box inside the client area.
TRect ClippedBox(const TRect& box, const TCustomForm& form) {
  return {std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, form.ClientWidth()),
          std::min(box.Bottom, form.ClientHeight())};
}

}  // namespace

TGlassPixels TGlassRegion::Pixels(const TBitmap* picture) {
  TGlassPixels g{box_, ClippedBox(box_, *Form()), transpStyle_, transparency_, altTransparency_, {},
                 backStyle_, ColorToRGB(color_), picture ? &picture->Image() : nullptr, {}};
  if (onGetTransparency_.Assigned())
    g.TransparencyAt = [this](int x, int y, int& t) { onGetTransparency_(this, x, y, box_, t); };
  if (onGetGlassColor_.Assigned())
    g.ColorAt = [this](int x, int y, std::uint8_t& r, std::uint8_t& gr, std::uint8_t& b) {
      onGetGlassColor_(this, x, y, box_, r, gr, b);
    };
  return g;
}

std::unique_ptr<TBitmap> TGlassRegion::PictureCopy() const {
  if ((backStyle_ != bsMosaic && backStyle_ != bsCentered && backStyle_ != bsStretched) || glyph_->Empty())
    return nullptr;
  auto copy = std::make_unique<TBitmap>();
  copy->SetPixelFormat(pf24bit);
  copy->SetSize(glyph_->Width(), glyph_->Height());
  copy->Canvas()->Draw(0, 0, glyph_.get());
  return copy;
}

void TGlassRegion::DrawStainedGlass(TBitmap& background, TBitmap& target) {
  const std::optional<::Region> placed = PlacedRegion();
  if (!placed) return;
  const std::unique_ptr<TBitmap> picture = PictureCopy();
  DrawGlassPixels(Pixels(picture.get()), background, target, *placed);
}

void TGlassRegion::DraftGlass(TBitmap& preview) {
  const std::optional<::Region> placed = PlacedRegion();
  if (!placed) return;
  const std::unique_ptr<TBitmap> picture = PictureCopy();
  DrawDraftPixels(Pixels(picture.get()), ColorToRGB(Form()->Color()), preview, *placed);
}

const TClassInfo& TGlassRegion::StaticClass() {
  static const TClassInfo info = TClassBuilder<TGlassRegion>("TGlassRegion", TRegionComp::StaticClass())
      .Property("AltTransparency", &TGlassRegion::AltTransparency, &TGlassRegion::SetAltTransparency)
        .Range(0, 100).Default(100)
      .Property("BackStyle", &TGlassRegion::BackStyle, &TGlassRegion::SetBackStyle)
      .ColorProperty("Color", &TGlassRegion::Color, &TGlassRegion::SetColor).Default(clBlack)
      .Property("DelayTime", &TGlassRegion::DelayTime, &TGlassRegion::SetDelayTime).Default(300)
      .Property("DrawOnDesigning", &TGlassRegion::DrawOnDesigning, &TGlassRegion::SetDrawOnDesigning)
      .Property("Glyph", &TGlassRegion::Glyph)
      .Property("Transparency", &TGlassRegion::Transparency, &TGlassRegion::SetTransparency)
        .Range(0, 100).Default(50)
      .Property("TranspStyle", &TGlassRegion::TranspStyle, &TGlassRegion::SetTranspStyle)
      .Property("OnSizeChanged", &TGlassRegion::OnSizeChanged, &TGlassRegion::SetOnSizeChanged)
      .Property("Region", &TGlassRegion::Region, &TGlassRegion::SetRegion).NoDefault()
      .Property("OnGetGlassColor", &TGlassRegion::OnGetGlassColor, &TGlassRegion::SetOnGetGlassColor)
      .Property("OnGetTransparency", &TGlassRegion::OnGetTransparency, &TGlassRegion::SetOnGetTransparency)
      .Build();
  return info;
}
