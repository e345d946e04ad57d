#include "ombrix/runtime/CaptionRegion.h"

#include "ombrix/runtime/CaptionFont.h"
#include "ombrix/runtime/Ombrix.h"
#include "platform/core/ClassBuilder.h"
#include "platform/gdi/Brush.h"
#include "platform/user/LoadImage.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/menus/Menus.h"

// Labels

TCaptionLabel::TCaptionLabel(TCollection* collection)
    : TCollectionItem(collection), font_(std::make_unique<TFont>()) {
  font_->SetOnChange(TNotifyEvent([this](TObject*) { Changed(false); }));
}

TCaptionLabel::~TCaptionLabel() = default;

void TCaptionLabel::SetColor(int index, TColor value) {
  if (colors_[index] == value) return;
  colors_[index] = value;
  Changed(false);
}

void TCaptionLabel::SetPlace(int index, int value) {
  if (place_[index] == value) return;
  place_[index] = value;
  Changed(false);
}

void TCaptionLabel::SetText(const std::string& value) {
  if (text_ == value) return;
  text_ = value;
  Changed(false);
}

void TCaptionLabel::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  Changed(false);
}

std::string TCaptionLabel::DisplayName() const { return text_.empty() ? TCollectionItem::DisplayName() : text_; }

void TCaptionLabel::Assign(const TPersistent* source) {
  const auto* label = dynamic_cast<const TCaptionLabel*>(source);
  if (!label) return TCollectionItem::Assign(source);
  colors_[0] = label->colors_[0];
  colors_[1] = label->colors_[1];
  SetText(label->text_);
  SetFont(label->font_.get());
  for (int i = 0; i < 3; ++i) place_[i] = label->place_[i];
  SetVisible(label->visible_);
}

void TCaptionLabel::Draw(DC& dc, int active) const {
  const ::Font font(CaptionLogFont(*font_, Angle()));
  dc.SetBkMode(TRANSPARENT);
  const ::Font previous = dc.SelectObject(font);
  dc.SetTextColor(ColorToRGB(colors_[active]));
  dc.TextOut(Left(), Top(), text_);
  dc.SelectObject(previous);
}

const TClassInfo& TCaptionLabel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCaptionLabel>("TCaptionLabel", TCollectionItem::StaticClass())
      .ColorProperty("InactiveColor", &TCaptionLabel::InactiveColor, &TCaptionLabel::SetInactiveColor)
        .Default(clInactiveCaptionText)
      .ColorProperty("ActiveColor", &TCaptionLabel::ActiveColor, &TCaptionLabel::SetActiveColor).Default(clCaptionText)
      .Property("Text", &TCaptionLabel::Text, &TCaptionLabel::SetText)
      .Property("Font", &TCaptionLabel::Font)
      .Property("Left", &TCaptionLabel::Left, &TCaptionLabel::SetLeft)
      .Property("Top", &TCaptionLabel::Top, &TCaptionLabel::SetTop)
      .Property("Angle", &TCaptionLabel::Angle, &TCaptionLabel::SetAngle)
      .Property("Visible", &TCaptionLabel::Visible, &TCaptionLabel::SetVisible).Default(true)
      .Build();
  return info;
}

TCaptionLabels::TCaptionLabels(TCaptionRegion* owner) : TTypedCollection(owner) {}

TCaptionRegion* TCaptionLabels::CaptionRegion() const { return static_cast<TCaptionRegion*>(Owner()); }

void TCaptionLabels::Draw(DC& dc, int active) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Visible()) Items(i)->Draw(dc, active);
}

void TCaptionLabels::Update(TCollectionItem*) { CaptionRegion()->InvalidateForm(); }

// The system-menu picture

TSysMenuPicture::TSysMenuPicture(TCaptionRegion* owner) : owner_(owner), glyph_(std::make_unique<TBitmap>()) {
  if (!owner) throw EOwnerNotAssigned(OwnerNotAssignedText);
}

void TSysMenuPicture::ApplyTransparency() {
  glyph_->SetTransparentMode(tmAuto);
  glyph_->SetTransparent(transparent_);
}

void TSysMenuPicture::SetGlyph(const TBitmap* value) {
  glyph_->Assign(value);
  ApplyTransparency();
  Redraw();
}

void TSysMenuPicture::SetPlace(int index, int value) {
  if (place_[index] == value) return;
  place_[index] = value;
  Redraw();
}

void TSysMenuPicture::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  ApplyTransparency();
  Redraw();
}

void TSysMenuPicture::SetVisible(bool value) {
  if (visible_ == value) return;
  visible_ = value;
  // Showing and hiding both change what the form shows.
  owner_->InvalidateForm();
}

void TSysMenuPicture::SetSize(int index, int value) {
  if (size_[index] == value) return;
  size_[index] = value;
  // The size is the icon's; a glyph keeps its own.
  if (glyph_->Empty()) Redraw();
}

int TSysMenuPicture::RealWidth() const {
  if (!glyph_->Empty()) return glyph_->Width();
  return Width() > 0 ? Width() : GetSystemMetrics(SM_CXSMICON);
}

int TSysMenuPicture::RealHeight() const {
  if (!glyph_->Empty()) return glyph_->Height();
  return Height() > 0 ? Height() : GetSystemMetrics(SM_CYSMICON);
}

void TSysMenuPicture::Redraw() {
  if (visible_) owner_->InvalidateForm();
}

void TSysMenuPicture::Draw(DC& dc) const {
  if (!visible_) return;
  if (!glyph_->Empty()) {
    TCanvas canvas;
    canvas.SetHandle(&dc);
    canvas.Draw(Left(), Top(), glyph_.get());
    canvas.SetHandle(nullptr);
    return;
  }
  const int w = RealWidth(), h = RealHeight();
  if (owner_->ComponentState().Contains(csDesigning)) {
    // Where the program's icon will be; the context's pen outlines it.
    const Brush previous = dc.SelectObject(Brush::Solid(clWhite));
    dc.Rectangle(Left(), Top(), Left() + w, Top() + h);
    dc.SelectObject(previous);
    return;
  }
  if (const std::optional<Icon> icon = LoadImage(MainInstance(), "MAINICON", IMAGE_ICON, w, h))
    dc.DrawIconEx(Left(), Top(), *icon, w, h);
}

void TSysMenuPicture::Assign(const TPersistent* source) {
  const auto* picture = dynamic_cast<const TSysMenuPicture*>(source);
  if (!picture) return TPersistent::Assign(source);
  glyph_->Assign(picture->glyph_.get());
  place_[0] = picture->place_[0];
  place_[1] = picture->place_[1];
  transparent_ = picture->transparent_;
  visible_ = picture->visible_;
  size_[0] = picture->size_[0];
  size_[1] = picture->size_[1];
}

const TClassInfo& TSysMenuPicture::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSysMenuPicture>("TSysMenuPicture", TPersistent::StaticClass())
      .Property("Glyph", &TSysMenuPicture::Glyph)
      .Property("Left", &TSysMenuPicture::Left, &TSysMenuPicture::SetLeft)
      .Property("Top", &TSysMenuPicture::Top, &TSysMenuPicture::SetTop)
      .Property("Transparent", &TSysMenuPicture::Transparent, &TSysMenuPicture::SetTransparent).Default(true)
      .Property("Visible", &TSysMenuPicture::Visible, &TSysMenuPicture::SetVisible)
      .Property("Height", &TSysMenuPicture::Height, &TSysMenuPicture::SetHeight).Default(-1)
      .Property("Width", &TSysMenuPicture::Width, &TSysMenuPicture::SetWidth).Default(-1)
      .Build();
  return info;
}

// The caption region

TCaptionRegion::TCaptionRegion(TComponent* owner, const TClassInfo& cls)
    : TRegionComp(OnlyOne(owner, TCaptionRegion::StaticClass()), cls),
      picture_(std::make_unique<TSysMenuPicture>(this)),
      labels_(std::make_unique<TCaptionLabels>(this)) {
  Coordinator()->AssignCaptionRegion(this);
}

TCaptionRegion::~TCaptionRegion() {
  if (Owner() && !Owner()->ComponentState().Contains(csDestroying)) {
    // The caption's pixels go, also those the frame shows while designing.
    Form()->Invalidate();
    const ::Region frame = ::Region::Rect(Form()->BoundsRect());
    SendMessage(Form()->Handle(), WM_NCPAINT, ToLParam(&frame), 0);
  }
  labels_.reset();
  picture_.reset();
  SetPopupMenu(nullptr);
  Coordinator()->RemoveCaptionRegion();
}

void TCaptionRegion::Loaded() {
  TRegionComp::Loaded();
  if (!picture_->Glyph()->Empty()) picture_->ApplyTransparency();
}

void TCaptionRegion::RegionCreated() { InvalidateForm(); }

void TCaptionRegion::InvalidateForm() const { Form()->Invalidate(); }

void TCaptionRegion::SetColor(int index, TColor value) {
  if (colors_[index] == value) return;
  colors_[index] = value;
  InvalidateForm();
}

void TCaptionRegion::SetPopupMenu(TPopupMenu* value) {
  if (popupMenu_ == value) return;
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = value;
  if (value) value->FreeNotification(this);
}

void TCaptionRegion::Notification(TComponent* component, TOperation operation) {
  TRegionComp::Notification(component, operation);
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TCaptionRegion::SetSysMenuPicture(const TSysMenuPicture* value) {
  picture_->Assign(value);
  InvalidateForm();
}

void TCaptionRegion::SetLabels(const TCaptionLabels* value) {
  labels_->Assign(value);
  InvalidateForm();
}

TPoint TCaptionRegion::ClientShift() const {
  const TPoint origin = Form()->ClientOrigin();
  return {Form()->Left() - origin.X + Coordinator()->GetXOrigin(), Form()->Top() - origin.Y + Coordinator()->GetYOrigin()};
}

void TCaptionRegion::DrawCaption(HDC dc) {
  const int active = Form()->Active() ? 1 : 0;
  dc->SetBkMode(TRANSPARENT);
  if (BuiltRegion() && colors_[active] != clNone) {
    const TPoint shift = ClientShift();
    dc->FillRgn(BuiltRegion()->Offsetted(shift.X, shift.Y), Brush::Solid(ColorToRGB(colors_[active])));
  }
  picture_->Draw(*dc);
  labels_->Draw(*dc, active);
}

void TCaptionRegion::InvalidateCaption() {
  // Also when the colour now is clNone: the fill of the other state must go, and the labels
  // change colour too.
  if (!BuiltRegion()) return;
  const TPoint shift = ClientShift();
  InvalidateRgn(Form()->Handle(), BuiltRegion()->Offsetted(shift.X, shift.Y), true);
}

int TCaptionRegion::PointArea(TPoint screen) {
  const TPoint origin = Form()->ClientOrigin();
  const TRect picture = Bounds(origin.X + picture_->Left(), origin.Y + picture_->Top(), picture_->RealWidth(),
                               picture_->RealHeight());
  if (picture_->Visible() && picture.Contains(screen)) return 2;
  // Asked only at run time, so without the designer's offset.
  if (BuiltRegion() && BuiltRegion()->Contains({screen.X - Form()->Left(), screen.Y - Form()->Top()})) return 1;
  return 0;
}

void TCaptionRegion::Popup(int x, int y) {
  if (!popupMenu_) return;
  if (x == -1) {
    const TPoint origin = Form()->ClientOrigin();
    popupMenu_->Popup(origin.X + picture_->Left(), origin.Y + picture_->Top() + picture_->RealHeight());
  } else {
    popupMenu_->Popup(x, y);
  }
}

void TCaptionRegion::DefaultItem() { ClickDefaultItem(popupMenu_); }

const TClassInfo& TCaptionRegion::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCaptionRegion>("TCaptionRegion", TRegionComp::StaticClass())
      .ColorProperty("ActiveColor", &TCaptionRegion::ActiveColor, &TCaptionRegion::SetActiveColor).Default(clActiveCaption)
      .ColorProperty("InactiveColor", &TCaptionRegion::InactiveColor, &TCaptionRegion::SetInactiveColor)
        .Default(clInactiveCaption)
      .Property("Labels", &TCaptionRegion::Labels, &TCaptionRegion::SetLabels)
      .Property("PopupMenu", &TCaptionRegion::PopupMenu, &TCaptionRegion::SetPopupMenu)
      .Property("SysMenuPicture", &TCaptionRegion::SysMenuPicture, &TCaptionRegion::SetSysMenuPicture)
      .Property("OnSizeChanged", &TCaptionRegion::OnSizeChanged, &TCaptionRegion::SetOnSizeChanged)
      .Property("Region", &TCaptionRegion::Region, &TCaptionRegion::SetRegion).NoDefault()
      .Build();
  return info;
}
