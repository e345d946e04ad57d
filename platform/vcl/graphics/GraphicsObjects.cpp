#include "platform/vcl/graphics/GraphicsObjects.h"

#include "platform/core/ClassBuilder.h"
#include "platform/gdi/RasterOps.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

const TClassInfo& TGraphicsObject::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TGraphicsObject>("TGraphicsObject", TPersistent::StaticClass()).Build();
  return info;
}

void TGraphicsObject::Changed() {
  if (onChange_.Assigned()) onChange_(this);
}

const TEnumInfo& EnumInfo(TPenStyle) {
  static const TEnumInfo info("TPenStyle", {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot",
                                            "psClear", "psInsideFrame"});
  return info;
}

const TEnumInfo& EnumInfo(TPenMode) {
  static const TEnumInfo info("TPenMode", {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy",
                                           "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen",
                                           "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor",
                                           "pmNotXor"});
  return info;
}

int PenModeToRop2(TPenMode mode) {
  static const int rop2[] = {R2_BLACK,       R2_WHITE,       R2_NOP,         R2_NOT,
                             R2_COPYPEN,     R2_NOTCOPYPEN,  R2_MERGEPENNOT, R2_MASKPENNOT,
                             R2_MERGENOTPEN, R2_MASKNOTPEN,  R2_MERGEPEN,    R2_NOTMERGEPEN,
                             R2_MASKPEN,     R2_NOTMASKPEN,  R2_XORPEN,      R2_NOTXORPEN};
  return rop2[mode];
}

const TClassInfo& TPen::StaticClass() {
  static const TClassInfo info = TClassBuilder<TPen>("TPen", TGraphicsObject::StaticClass())
      .ColorProperty("Color", &TPen::Color, &TPen::SetColor).Default(clBlack)
      .Property("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy)
      .Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid)
      .Property("Width", &TPen::Width, &TPen::SetWidth).Default(1)
      .Build();
  return info;
}

void TPen::SetColor(TColor color) {
  Update(color_, color);
}

void TPen::SetWidth(int width) {
  Update(width_, width < 1 ? 1 : width);
}

void TPen::SetStyle(TPenStyle style) {
  Update(style_, style);
}

void TPen::SetMode(TPenMode mode) {
  Update(mode_, mode);
}

Pen TPen::Handle() const {
  return Pen(static_cast<PenStyle>(style_), width_, ColorToRGB(color_));
}

void TPen::Assign(const TPersistent* source) {
  auto* pen = dynamic_cast<const TPen*>(source);
  if (!pen) return TGraphicsObject::Assign(source);
  if (color_ == pen->color_ && width_ == pen->width_ && style_ == pen->style_ && mode_ == pen->mode_) return;
  color_ = pen->color_;
  width_ = pen->width_;
  style_ = pen->style_;
  mode_ = pen->mode_;
  Changed();
}

const TEnumInfo& EnumInfo(TBrushStyle) {
  static const TEnumInfo info("TBrushStyle", {"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                              "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"});
  return info;
}

const TClassInfo& TBrush::StaticClass() {
  static const TClassInfo info = TClassBuilder<TBrush>("TBrush", TGraphicsObject::StaticClass())
      .ColorProperty("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite)
      .Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid)
      .Build();
  return info;
}

TBrush::TBrush() = default;
TBrush::~TBrush() = default;

void TBrush::SetColor(TColor color) {
  const TBrushStyle style = style_ == bsClear ? bsSolid : style_;
  if (color == color_ && style == style_) return;
  color_ = color;
  style_ = style;
  Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
  Update(style_, style);
}

void TBrush::SetBitmap(const TBitmap* bitmap) {
  if (bitmap == bitmap_.get()) return;
  if (!bitmap || bitmap->Empty()) {
    if (!bitmap_) return;
    bitmap_.reset();
  } else {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(bitmap);
    bitmap_ = std::move(copy);
  }
  Changed();
}

void TBrush::Changed() {
  handle_.reset();
  TGraphicsObject::Changed();
}

const Brush& TBrush::Handle() const {
  if (handle_) return *handle_;
  const TColor rgb = ColorToRGB(color_);
  if (bitmap_)
    handle_ = Brush::Pattern(bitmap_->Image());
  else if (style_ == bsSolid)
    handle_ = Brush::Solid(rgb);
  else if (style_ == bsClear)
    handle_ = Brush::Null();
  else
    handle_ = Brush::Hatched(static_cast<HatchStyle>(style_ - bsHorizontal), rgb);
  return *handle_;
}

void TBrush::Assign(const TPersistent* source) {
  auto* brush = dynamic_cast<const TBrush*>(source);
  if (!brush) return TGraphicsObject::Assign(source);
  color_ = brush->color_;
  style_ = brush->style_;
  std::unique_ptr<TBitmap> copy;
  if (brush->bitmap_) {
    copy = std::make_unique<TBitmap>();
    copy->Assign(brush->bitmap_.get());
  }
  bitmap_ = std::move(copy);
  Changed();
}
