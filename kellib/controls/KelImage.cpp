#include <cmath>

#include "kellib/controls/KelCtrls.h"
#include "platform/core/ClassBuilder.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

TKelImage::TKelImage(TComponent* owner)
    : TWithMouseEvents<TGraphicControl>(owner), picture_(std::make_unique<TPicture>()) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  picture_->SetOnChange(TNotifyEvent(this, &TKelImage::PictureChanged));
  picture_->SetOnProgress(TProgressEvent(this, &TKelImage::Progress));
  SetBounds(Left(), Top(), 105, 105);
}

TKelImage::~TKelImage() = default;

// Unlike the setters that go through ChangeSetting, this one does not compare first, so setting
// true again refits the control to the picture.
void TKelImage::SetAutoSize(bool value) {
  autoSize_ = value;
  PictureChanged(this);
}

void TKelImage::ChangeSetting(bool& setting, bool value) {
  if (setting == value) return;
  setting = value;
  PictureChanged(this);
}

void TKelImage::SetStretch(bool value) { ChangeSetting(stretch_, value); }
void TKelImage::SetCenter(bool value) { ChangeSetting(center_, value); }
void TKelImage::SetTiled(bool value) { ChangeSetting(tiled_, value); }
void TKelImage::SetTransparent(bool value) { ChangeSetting(transparent_, value); }

// Stretch takes precedence over Center. For a picture 110 wide centred in a control 105 wide, -5 /
// 2.0 is -2.5 and floor gives -3, where integer division would give -2.
TRect TKelImage::DestRect() const {
  if (stretch_) return ClientRect();
  const int w = picture_->Width(), h = picture_->Height();
  if (center_) {
    // Halves rounded toward minus infinity, so a picture larger than the control overhangs
    // the left and top edges by the larger half.
    const int x = static_cast<int>(std::floor((Width() - w) / 2.0));
    const int y = static_cast<int>(std::floor((Height() - h) / 2.0));
    return Bounds(x, y, w, h);
  }
  return Bounds(0, 0, w, h);
}

void TKelImage::Paint() {
  TCanvas& canvas = *Canvas();
  if (ComponentState().Contains(csDesigning)) {
    canvas.Pen()->SetStyle(psDash);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Rectangle(0, 0, Width(), Height());
  }
  // The previous value is kept rather than assumed false, so a paint nested in another leaves the
  // flag set until the outer one ends. The guard also resets it on the early return below and on
  // an exception.
  const bool wasDrawing = drawing_;
  drawing_ = true;
  struct Restore {
    bool& flag;
    bool value;
    ~Restore() { flag = value; }
  } restore{drawing_, wasDrawing};

  TGraphic* graphic = picture_->Graphic();
  if (!graphic) return;
  if (tiled_) PaintTiles(*graphic);
  else canvas.StretchDraw(DestRect(), graphic);
}

void TKelImage::PaintTiles(TGraphic& graphic) {
  const int w = graphic.Width(), h = graphic.Height();
  // A tile without area would never advance the loop; there is nothing to repeat.
  if (w <= 0 || h <= 0 || Width() <= 0 || Height() <= 0) return;
  TBitmap tiles;
  tiles.SetSize(Width(), Height());
  TCanvas& target = *tiles.Canvas();
  // The tiles are composed off screen, so what a transparent picture leaves out shows the
  // control's colour.
  target.Brush()->SetColor(Color());
  target.FillRect(ClientRect());
  // With a control 105 wide and tiles 40 wide, columns start at 0, 40 and 80; the last is cut off
  // by the edge of the bitmap, which has the control's size.
  for (int x = 0; x < Width(); x += w)
    for (int y = 0; y < Height(); y += h) target.Draw(x, y, &graphic);
  Canvas()->Draw(0, 0, &tiles);
}

void TKelImage::PictureChanged(TObject*) {
  if (autoSize_ && picture_->Width() > 0 && picture_->Height() > 0)
    SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
  TGraphic* graphic = picture_->Graphic();
  if (graphic) {
    graphic->SetTransparent(transparent_);
    // Compared after any SetBounds above, so the new size counts. An opaque control promises to
    // fill its whole area; when the picture is transparent or leaves a margin the flag must go, or
    // what lies behind would not be painted there.
    const bool uncovered = !stretch_ && (picture_->Width() < Width() || picture_->Height() < Height());
    if (graphic->Transparent() || uncovered) SetControlStyle(ControlStyle() - TControlStyle{csOpaque});
    else SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
    // Pictures here are true-colour: a modified palette has nothing to realise, only the mark
    // to clear.
    if (Visible() && !ComponentState().Contains(csLoading) && graphic->PaletteModified())
      graphic->SetPaletteModified(false);
  } else {
    SetControlStyle(ControlStyle() - TControlStyle{csOpaque});
  }
  if (!drawing_) Invalidate();
}

void TKelImage::Progress(TObject* sender, TProgressStage stage, std::uint8_t percentDone,
                         bool redrawNow, const TRect& rect, const std::string& message) {
  // The repaint comes before the handler runs, and the handler gets the sender that was passed in,
  // not this control.
  if (incrementalDisplay_ && redrawNow) Repaint();
  if (onProgress_.Assigned()) onProgress_(sender, stage, percentDone, redrawNow, rect, message);
}

const TClassInfo& TKelImage::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelImage>("TKelImage", TGraphicControl::StaticClass())
      .Declare("AutoSize", &TKelImage::AutoSize, &TKelImage::SetAutoSize)
      .Declare("Center", &TKelImage::Center, &TKelImage::SetCenter)
      .Declare("Picture", &TKelImage::Picture)
      .Declare("Stretch", &TKelImage::Stretch, &TKelImage::SetStretch)
      .Declare("Tiled", &TKelImage::Tiled, &TKelImage::SetTiled)
      .Declare("OnMouseEnter", &TKelImage::OnMouseEnter, &TKelImage::SetOnMouseEnter)
      .Declare("OnMouseLeave", &TKelImage::OnMouseLeave, &TKelImage::SetOnMouseLeave)
      .Declare("Transparent", &TKelImage::Transparent, &TKelImage::SetTransparent)
      .Declare("IncrementalDisplay", &TKelImage::IncrementalDisplay, &TKelImage::SetIncrementalDisplay)
      .Declare("OnProgress", &TKelImage::OnProgress, &TKelImage::SetOnProgress)
      .Publish("Align", "AutoSize", "Center", "DragCursor", "DragMode", "Enabled", "ParentShowHint",
               "Picture", "PopupMenu", "ShowHint", "Stretch", "Tiled", "Visible", "OnClick", "OnDblClick",
               "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp",
               "OnMouseEnter", "OnMouseLeave", "Transparent", "IncrementalDisplay", "OnProgress",
               "OnStartDrag", "Anchors", "Constraints", "DragKind", "OnEndDock", "OnStartDock",
               "OnContextPopup")
      .Build();
  return info;
}
