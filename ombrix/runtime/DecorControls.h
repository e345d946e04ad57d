#pragma once
// The caption furniture a shaped form puts anywhere on itself: a menu hot spot that plays the
// system-menu icon, system buttons drawn like caption buttons that send the form its system
// commands, and a caption text turned by any angle. Each must be owned by a form and registers
// with the form's coordinator, which repaints them when the form's activation or size changes
// and routes Alt+Space and menu shortcuts to the hot spots' menus.

#include <memory>

#include "ombrix/runtime/FormParts.h"
#include "platform/core/Events.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

class TOXCoordinator;
class TCustomForm;

const TEnumInfo& EnumInfo(TSysButtonKind);

// A small picture (the program's icon at 16 x 16 while Glyph is empty) on the caption's
// colour; a left click opens its popup menu under it, a double click runs the menu's default
// item.
class TMenuHotSpot : public TCustomControl, public TMenuHotSpotPart {
public:
  // EOwnerMustBeForm when the owner is not a form.
  explicit TMenuHotSpot(TComponent* owner);
  ~TMenuHotSpot() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TBitmap* Glyph() const { return glyph_.get(); }
  void SetGlyph(const TBitmap* value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TColor InactiveColor() const { return colors_[0]; }
  void SetInactiveColor(TColor value) { SetColor(0, value); }
  TColor ActiveColor() const { return colors_[1]; }
  void SetActiveColor(TColor value) { SetColor(1, value); }

  // Opens the popup menu (there must be one) under the hot spot's lower left corner.
  void CallMenu() override;
  TPopupMenu* HotSpotMenu() const override;
  void RefreshPart() override { Refresh(); }
  void DblClick() override;

protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint() override;

private:
  void SetColor(int index, TColor value);
  TCustomForm* Form() const;

  std::unique_ptr<TBitmap> glyph_;
  bool transparent_ = true;
  TColor colors_[2] = {clInactiveCaption, clActiveCaption};
  std::uint32_t lastPress_ = 0;
  TOXCoordinator* coordinator_;
};

// A push button drawn as a caption button (close, minimise, maximise or restore, help), as a
// push button with a glyph, or by the program; releasing the left button over it sends the form
// the system command of its kind.
class TSystemButton : public TCustomControl, public TSystemButtonPart {
public:
  // EOwnerMustBeForm when the owner is not a form.
  explicit TSystemButton(TComponent* owner);
  ~TSystemButton() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TSysButtonKind Kind() const { return kind_; }
  void SetKind(TSysButtonKind value);
  // Keeps the size of a caption button of the system; resizing the button turns it off.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  // Draws the whole button for sbOwnerDraw and the face for sbOwnerDrawFace.
  const TNotifyEvent& OnDrawButton() const { return onDrawButton_; }
  void SetOnDrawButton(const TNotifyEvent& e) { onDrawButton_ = e; }
  TBitmap* Glyph() const { return glyph_.get(); }
  // A glyph that is not empty makes the button sbGlyph.
  void SetGlyph(const TBitmap* value);
  bool Pressed() const { return pressed_; }

  void SetBounds(int left, int top, int width, int height) override;
  TSysButtonKind ButtonKind() const override { return kind_; }
  void RefreshPart() override { Refresh(); }

protected:
  void Dispatch(TMessage& message) override;
  void Loaded() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint() override;

private:
  void ApplyStandardSize();
  bool Inside(int x, int y) const;
  void SetPressed(bool value);
  TCustomForm* Form() const;

  TSysButtonKind kind_ = sbClose;
  bool autoSize_ = true;
  TNotifyEvent onDrawButton_;
  bool pressed_ = false;
  bool tracking_ = false;
  std::unique_ptr<TBitmap> glyph_;
  TOXCoordinator* coordinator_;
};

// A windowless text turned by Angle (tenths of a degree, counter-clockwise, kept in 0..3599) in
// the caption text colour of the form's activation state; with AutoSize it is exactly as large as
// the turned text.
class TCaptionText : public TGraphicControl, public TDecorPart {
public:
  // EOwnerMustBeForm when the owner is not a form.
  explicit TCaptionText(TComponent* owner);
  ~TCaptionText() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  int Angle() const { return angle_; }
  void SetAngle(int value);
  TColor InactiveColor() const { return colors_[0]; }
  void SetInactiveColor(TColor value) { SetColor(0, value); }
  TColor ActiveColor() const { return colors_[1]; }
  void SetActiveColor(TColor value) { SetColor(1, value); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

  // The size the caption takes turned by Angle.
  TSize CalcSize() const;
  void SetSize();
  // Where the text starts so that the turned text fits the control's rectangle.
  TPoint StartPoint() const;
  void RefreshPart() override { Refresh(); }

protected:
  void Dispatch(TMessage& message) override;
  void Paint() override;

private:
  void SetColor(int index, TColor value);
  // The caption's extent unturned, with the font the text is drawn with.
  TSize TextExtent() const;

  int angle_ = 0;
  TColor colors_[2] = {clInactiveCaptionText, clCaptionText};
  bool autoSize_ = true;
  TOXCoordinator* coordinator_;
};
