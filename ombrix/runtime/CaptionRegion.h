#pragma once
// The caption of a shaped form that has lost the system's: an area of the window described by a
// region macro, filled with the active or inactive caption colour under the form's own
// painting, with text labels and a system-menu picture on it. The window hook reports the area
// as the caption, so the window is dragged by it; a right click on it, a click on the picture
// and Alt+Space open its popup menu, and a double click on the picture runs the menu's default
// item. A form holds at most one.

#include <memory>
#include <string>

#include "ombrix/runtime/RegionParts.h"
#include "platform/core/Collection.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Graphics.h"

class TPopupMenu;
class TCaptionRegion;

// One text of the caption, drawn on one line at a point of the form's client area, turned by
// Angle (tenths of a degree, counter-clockwise) around that point.
class TCaptionLabel : public TCollectionItem {
public:
  explicit TCaptionLabel(TCollection* collection);
  ~TCaptionLabel() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TColor InactiveColor() const { return colors_[0]; }
  void SetInactiveColor(TColor value) { SetColor(0, value); }
  TColor ActiveColor() const { return colors_[1]; }
  void SetActiveColor(TColor value) { SetColor(1, value); }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& value);
  // Face, height, style, charset and pitch; the colour is the label's own.
  TFont* Font() const { return font_.get(); }
  void SetFont(const TFont* value) { font_->Assign(value); }
  int Left() const { return place_[0]; }
  void SetLeft(int value) { SetPlace(0, value); }
  int Top() const { return place_[1]; }
  void SetTop(int value) { SetPlace(1, value); }
  int Angle() const { return place_[2]; }
  void SetAngle(int value) { SetPlace(2, value); }
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  std::string DisplayName() const override;
  void Assign(const TPersistent* source) override;
  // Draws the text in the colour of the activation state (0 inactive, 1 active).
  void Draw(DC& dc, int active) const;

private:
  void SetColor(int index, TColor value);
  void SetPlace(int index, int value);

  TColor colors_[2] = {clInactiveCaptionText, clCaptionText};
  std::string text_;
  std::unique_ptr<TFont> font_;
  int place_[3] = {0, 0, 0};
  bool visible_ = true;
};

// The caption's labels; any change of a label repaints the form.
class TCaptionLabels : public TTypedCollection<TCaptionLabel> {
public:
  explicit TCaptionLabels(TCaptionRegion* owner);
  TCaptionRegion* CaptionRegion() const;
  // The visible labels in collection order.
  void Draw(DC& dc, int active) const;

protected:
  void Update(TCollectionItem* item) override;
};

// The picture that plays the system-menu icon: the glyph, or when that is empty the program's
// main icon at Width x Height (the small-icon size where those are 0 or less).
class TSysMenuPicture : public TPersistent {
public:
  // EOwnerNotAssigned without an owner.
  explicit TSysMenuPicture(TCaptionRegion* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const TBitmap* value);
  int Left() const { return place_[0]; }
  void SetLeft(int value) { SetPlace(0, value); }
  int Top() const { return place_[1]; }
  void SetTop(int value) { SetPlace(1, value); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  int Height() const { return size_[0]; }
  void SetHeight(int value) { SetSize(0, value); }
  int Width() const { return size_[1]; }
  void SetWidth(int value) { SetSize(1, value); }

  int RealWidth() const;
  int RealHeight() const;
  // Nothing while invisible; a white box of the icon's size while the caption is designed.
  void Draw(DC& dc) const;
  // Repaints the form while the picture is visible.
  void Redraw();

  void Assign(const TPersistent* source) override;

private:
  friend class TCaptionRegion;
  void SetPlace(int index, int value);
  void SetSize(int index, int value);
  // The glyph's transparency follows Transparent, with the lower-left pixel as its colour.
  void ApplyTransparency();

  TCaptionRegion* owner_;
  std::unique_ptr<TBitmap> glyph_;
  int place_[2] = {0, 0};
  bool transparent_ = true;
  bool visible_ = false;
  int size_[2] = {-1, -1};
};

class TCaptionRegion : public TRegionComp {
public:
  // EDuplicateComponent when the owner has a caption region already, EOwnerMustBeForm when it
  // is not a form.
  explicit TCaptionRegion(TComponent* owner) : TCaptionRegion(owner, StaticClass()) {}
  ~TCaptionRegion() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TColor InactiveColor() const { return colors_[0]; }
  void SetInactiveColor(TColor value) { SetColor(0, value); }
  TColor ActiveColor() const { return colors_[1]; }
  void SetActiveColor(TColor value) { SetColor(1, value); }
  // The menu that plays the system menu; cleared when that menu is destroyed.
  virtual TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* value);
  TSysMenuPicture* SysMenuPicture() const { return picture_.get(); }
  void SetSysMenuPicture(const TSysMenuPicture* value);
  TCaptionLabels* Labels() const { return labels_.get(); }
  void SetLabels(const TCaptionLabels* value);

  // Fills the area, then draws the picture and the labels; dc is the form's client paint
  // context, before the form's own painting.
  virtual void DrawCaption(HDC dc);
  // Repaints the area after an activation change.
  virtual void InvalidateCaption();
  // Where a screen point lies: 0 outside, 1 in the area, 2 on the visible picture.
  virtual int PointArea(TPoint screen);
  // Opens the menu at a screen point; x = -1 opens it under the picture's lower left corner.
  virtual void Popup(int x, int y);
  // Clicks the menu's first top-level default item.
  virtual void DefaultItem();
  virtual bool SysMenuPictureVisible() const { return picture_->Visible(); }

protected:
  TCaptionRegion(TComponent* owner, const TClassInfo& cls);
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void RegionCreated() override;

private:
  friend class TSysMenuPicture;
  friend class TCaptionLabels;
  void SetColor(int index, TColor value);
  void InvalidateForm() const;
  // From window coordinates to the form's client area (and the designer's window offset).
  TPoint ClientShift() const;

  TColor colors_[2] = {clInactiveCaption, clActiveCaption};
  TPopupMenu* popupMenu_ = nullptr;
  std::unique_ptr<TSysMenuPicture> picture_;
  std::unique_ptr<TCaptionLabels> labels_;
};
