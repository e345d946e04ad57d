#include "platform/vcl/graphics/Canvas.h"

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/graphics/Graphic.h"

const TClassInfo& TCanvas::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCanvas>("TCanvas", TPersistent::StaticClass())
      .Property("Brush", &TCanvas::Brush)
      .Property("CopyMode", &TCanvas::CopyMode, &TCanvas::SetCopyMode).Default(cmSrcCopy)
      .Property("Font", &TCanvas::Font)
      .Property("Pen", &TCanvas::Pen)
      .Build();
  return info;
}

TCanvas::TCanvas()
    : font_(std::make_unique<TFont>()), pen_(std::make_unique<TPen>()), brush_(std::make_unique<TBrush>()) {
  const TNotifyEvent changed(this, &TCanvas::ToolChanged);
  font_->SetOnChange(changed);
  pen_->SetOnChange(changed);
  brush_->SetOnChange(changed);
}

TCanvas::~TCanvas() = default;

void TCanvas::ToolChanged(TObject* sender) {
  if (sender == font_.get()) state_.Exclude(csFontValid);
  if (sender == pen_.get()) state_.Exclude(csPenValid);
  if (sender == brush_.get()) state_.Exclude(csBrushValid);
}

void TCanvas::CreateHandle() {}

DC* TCanvas::Handle() { return &Required({csHandleValid}); }

void TCanvas::SetHandle(DC* dc) {
  if (dc == handle_) return;
  handle_ = dc;
  state_ = dc ? TCanvasStates{csHandleValid} : TCanvasStates{};
}

DC& TCanvas::Required(TCanvasStates wanted) {
  if (!handle_) {
    CreateHandle();
    if (!handle_) throw EInvalidOperation("Canvas does not allow drawing");
  }
  DC& dc = *handle_;
  if (wanted.Contains(csPenValid) && !state_.Contains(csPenValid)) SelectPen(dc);
  if (wanted.Contains(csBrushValid) && !state_.Contains(csBrushValid)) SelectBrush(dc);
  if (wanted.Contains(csFontValid) && !state_.Contains(csFontValid)) SelectFont(dc);
  return dc;
}

void TCanvas::SelectPen(DC& dc) {
  dc.SelectObject(pen_->Handle());
  dc.SetROP2(PenModeToRop2(pen_->Mode()));
  state_.Include(csPenValid);
}

// A solid brush also gives the background of text and hatches; with any other style both are
// left transparent.
void TCanvas::SelectBrush(DC& dc) {
  dc.SelectObject(brush_->Handle());
  const COLORREF color = ColorToRGB(brush_->Color());
  if (brush_->Style() == bsSolid) {
    dc.SetBkColor(color);
    dc.SetBkMode(OPAQUE);
  } else {
    dc.SetBkColor(~color & 0xFFFFFF);
    dc.SetBkMode(TRANSPARENT);
  }
  state_.Include(csBrushValid);
}

void TCanvas::SelectFont(DC& dc) {
  dc.SelectObject(font_->Handle());
  dc.SetTextColor(ColorToRGB(font_->Color()));
  state_.Include(csFontValid);
}

void TCanvas::Drawing(TCanvasStates state, const std::function<void(DC&)>& draw) {
  Changing();
  draw(Required(state));
  Changed();
}

void TCanvas::Changing() {
  if (onChanging_.Assigned()) onChanging_(this);
}

void TCanvas::Changed() {
  if (onChange_.Assigned()) onChange_(this);
}

TPoint TCanvas::PenPos() { return Required({csHandleValid}).CurrentPosition(); }

void TCanvas::MoveTo(int x, int y) { Required({csHandleValid}).MoveTo(x, y); }

void TCanvas::LineTo(int x, int y) {
  Drawing({csPenValid, csBrushValid}, [&](DC& dc) { dc.LineTo(x, y); });
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  Drawing({csPenValid, csBrushValid}, [&](DC& dc) { dc.Polyline(points); });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Drawing({csPenValid, csBrushValid}, [&](DC& dc) { dc.Rectangle(x1, y1, x2, y2); });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Drawing({csPenValid, csBrushValid}, [&](DC& dc) { dc.Ellipse(x1, y1, x2, y2); });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  Drawing({csPenValid, csBrushValid},
          [&](DC& dc) { dc.RoundRect(x1, y1, x2, y2, cornerWidth, cornerHeight); });
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  Drawing({csPenValid, csBrushValid}, [&](DC& dc) { dc.Polygon(points); });
}

void TCanvas::FillRect(const TRect& rect) {
  Drawing({csBrushValid}, [&](DC& dc) { dc.FillRect(rect, brush_->Handle()); });
}

void TCanvas::FrameRect(const TRect& rect) {
  Drawing({csBrushValid}, [&](DC& dc) { dc.FrameRect(rect, brush_->Handle()); });
}

void TCanvas::FillRgn(const Region& region) {
  Drawing({csBrushValid}, [&](DC& dc) { dc.FillRgn(region, brush_->Handle()); });
}

void TCanvas::FrameRgn(const Region& region, int width, int height) {
  Drawing({csBrushValid}, [&](DC& dc) { dc.FrameRgn(region, brush_->Handle(), width, height); });
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  Drawing({csHandleValid}, [&](DC& dc) { dc.DrawFocusRect(rect); });
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  Drawing({csFontValid, csBrushValid}, [&](DC& dc) {
    dc.ExtTextOut(x, y, textFlags_, nullptr, text);
    dc.MoveTo(x + dc.GetTextExtentPoint32(text).cx, y);
  });
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
  const unsigned options = textFlags_ | ETO_CLIPPED | (brush_->Style() == bsClear ? 0 : ETO_OPAQUE);
  Drawing({csFontValid, csBrushValid}, [&](DC& dc) { dc.ExtTextOut(x, y, options, &rect, text); });
}

int TCanvas::DrawText(std::string_view text, TRect& rect, unsigned format) {
  if (format & DT_CALCRECT) return Required({csFontValid}).DrawText(text, rect, format);
  int height = 0;
  Drawing({csFontValid, csBrushValid}, [&](DC& dc) { height = dc.DrawText(text, rect, format); });
  return height;
}

TSize TCanvas::TextExtent(std::string_view text) {
  return Required({csFontValid}).GetTextExtentPoint32(text);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  StretchDraw(Bounds(x, y, graphic->Width(), graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  Required({csHandleValid});
  graphic->Draw(*this, rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& canvas, const TRect& source) {
  Drawing({csBrushValid}, [&](DC& dc) {
    dc.StretchBlt(dest.Left, dest.Top, dest.Width(), dest.Height(), *canvas.Handle(), source.Left,
                  source.Top, source.Width(), source.Height(), copyMode_);
  });
}

TColor TCanvas::Pixels(int x, int y) { return Required({csHandleValid}).GetPixel(x, y); }

void TCanvas::SetPixels(int x, int y, TColor color) {
  Drawing({csHandleValid}, [&](DC& dc) { dc.SetPixel(x, y, color); });
}

TRect TCanvas::ClipRect() {
  TRect r;
  Required({csHandleValid}).GetClipBox(r);
  return r;
}

void TCanvas::Lock() {
  lock_.lock();
  ++lockCount_;
}

bool TCanvas::TryLock() {
  if (!lock_.try_lock()) return false;
  ++lockCount_;
  return true;
}

void TCanvas::Unlock() {
  --lockCount_;
  lock_.unlock();
}
