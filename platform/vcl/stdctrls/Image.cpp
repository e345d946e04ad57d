#include "platform/vcl/stdctrls/Image.h"

#include <cmath>

#include "platform/core/ClassBuilder.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/IconGraphic.h"

namespace {

// a / 2 rounded toward minus infinity, so that a picture larger than the control overhangs
// both sides alike.
int FloorHalf(int a) { return a >= 0 ? a / 2 : -((1 - a) / 2); }

}  // namespace

const TClassInfo& TImage::StaticClass() {
  static const TClassInfo info = TClassBuilder<TImage>("TImage", TGraphicControl::StaticClass())
      .Declare("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize)
      .Declare("Center", &TImage::Center, &TImage::SetCenter)
      .Declare("IncrementalDisplay", &TImage::IncrementalDisplay, &TImage::SetIncrementalDisplay)
      .Declare("Picture", &TImage::Picture)
      .Declare("Proportional", &TImage::Proportional, &TImage::SetProportional)
      .Declare("Stretch", &TImage::Stretch, &TImage::SetStretch)
      .Declare("Transparent", &TImage::Transparent, &TImage::SetTransparent)
      .Declare("OnProgress", &TImage::OnProgress, &TImage::SetOnProgress)
      .Publish("Align", "Anchors", "AutoSize", "Center", "Constraints", "DragCursor", "DragKind", "DragMode",
               "Enabled", "IncrementalDisplay", "ParentShowHint", "Picture", "PopupMenu", "Proportional",
               "ShowHint", "Stretch", "Transparent", "Visible", "OnClick", "OnContextPopup", "OnDblClick",
               "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnMouseDown", "OnMouseMove",
               "OnMouseUp", "OnProgress", "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

void RegisterImageClass() { RegisterClass(TImage::StaticClass()); }

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  picture_->SetOnChange(TNotifyEvent(this, &TImage::PictureChanged));
  picture_->SetOnProgress(TProgressEvent(this, &TImage::Progress));
  SetBounds(Left(), Top(), 105, 105);
}

TImage::~TImage() = default;

TCanvas* TImage::Canvas() {
  if (!picture_->Graphic()) {
    TBitmap sheet;
    sheet.SetSize(Width(), Height());
    sheet.Canvas()->Brush()->SetColor(clWhite);
    sheet.Canvas()->FillRect({0, 0, Width(), Height()});
    picture_->SetGraphic(&sheet);
  }
  auto* bitmap = dynamic_cast<TBitmap*>(picture_->Graphic());
  if (!bitmap) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
  return bitmap->Canvas();
}

void TImage::SetAutoSize(bool value) {
  autoSize_ = value;
  PictureChanged(this);
}

void TImage::SetStretch(bool value) {
  if (value == stretch_) return;
  stretch_ = value;
  PictureChanged(this);
}

void TImage::SetCenter(bool value) {
  if (value == center_) return;
  center_ = value;
  PictureChanged(this);
}

void TImage::SetProportional(bool value) {
  if (value == proportional_) return;
  proportional_ = value;
  PictureChanged(this);
}

void TImage::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  PictureChanged(this);
}

TRect TImage::DestRect(int w, int h) const {
  const int cw = ClientWidth(), ch = ClientHeight();
  if (stretch_ || (proportional_ && (w > cw || h > ch))) {
    if (proportional_ && w > 0 && h > 0) {
      // The side that meets the control's first decides the scale.
      const double aspect = static_cast<double>(w) / h;
      if (static_cast<long long>(cw) * h <= static_cast<long long>(ch) * w) {
        w = cw;
        h = static_cast<int>(std::trunc(cw / aspect));
      } else {
        h = ch;
        w = static_cast<int>(std::trunc(ch * aspect));
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r = Bounds(0, 0, w, h);
  if (center_) r = r.Offset(FloorHalf(cw - w), FloorHalf(ch - h));
  return r;
}

void TImage::Paint() {
  drawing_ = true;
  try {
    TGraphicControl::Canvas()->StretchDraw(DestRect(), picture_->Graphic());
  } catch (...) {
    drawing_ = false;
    throw;
  }
  drawing_ = false;
}

void TImage::Progress(TObject* sender, TProgressStage stage, std::uint8_t percentDone, bool redrawNow,
                      const TRect& rect, const std::string& message) {
  // The graphic that reports is the one loading, which the picture takes only once it is done.
  if (incrementalDisplay_ && redrawNow && Parent() && Parent()->HandleAllocated() && Showing()) {
    if (auto* graphic = dynamic_cast<TGraphic*>(sender))
      TGraphicControl::Canvas()->StretchDraw(DestRect(graphic->Width(), graphic->Height()), graphic);
  }
  if (onProgress_.Assigned()) onProgress_(sender, stage, percentDone, redrawNow, rect, message);
}

void TImage::PictureChanged(TObject*) {
  if (autoSize_ && picture_->Width() > 0 && picture_->Height() > 0)
    SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
  TGraphic* graphic = picture_->Graphic();
  bool opaque = false;
  if (graphic) {
    // An icon's mask decides its transparency itself.
    if (!dynamic_cast<TIcon*>(graphic)) graphic->SetTransparent(transparent_);
    const TRect d = DestRect();
    opaque = !graphic->Transparent() && d.Left <= 0 && d.Top <= 0 && d.Right >= Width() && d.Bottom >= Height();
  }
  TControlStyle style = ControlStyle();
  if (opaque) style.Include(csOpaque);
  else style.Exclude(csOpaque);
  SetControlStyle(style);
  if (!drawing_) Invalidate();
}
