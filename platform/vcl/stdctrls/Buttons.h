#pragma once
// Speed buttons (graphic, for tool bars: a glyph, and down states shared in a group) and bitmap
// buttons (a push button with a glyph beside its caption, and ready-made kinds).

#include <memory>

#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/ButtonGlyph.h"

class TSpeedButton : public TGraphicControl {
public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Buttons of a parent with the same non-zero group index are down one at a time; a click
  // puts a button of a group down. With AllowAllUp a click on the down one lets it up.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value);
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool value);
  bool Down() const { return down_; }
  void SetDown(bool value);
  // Drawn without edges unless the pointer is over it or it is down.
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  // A transparent button shows its parent round the glyph and caption when flat.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);

  TBitmap* Glyph() const { return glyph_.Glyph(); }
  void SetGlyph(const TBitmap* glyph);
  int NumGlyphs() const { return glyph_.NumGlyphs(); }
  void SetNumGlyphs(int value);
  TButtonLayout Layout() const { return glyph_.Layout(); }
  void SetLayout(TButtonLayout value);
  int Margin() const { return glyph_.Margin(); }
  void SetMargin(int value);
  int Spacing() const { return glyph_.Spacing(); }
  void SetSpacing(int value);

  // What the button is drawn as: up, pushed while held, down by its state, or disabled.
  TButtonState State() const { return state_; }
  // The left button was pressed on it and is still held.
  bool Dragging() const { return dragging_; }

  void Dispatch(TMessage& message) override;

protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Paint() override;
  void Loaded() override;

private:
  void SetState(TButtonState state);
  // Tells the other buttons of the group that this one is down.
  void UpdateExclusive();
  void CMButtonPressed(TMessage& message);
  void GlyphChanged(TObject*) { Invalidate(); }

  TButtonGlyph glyph_;
  TButtonState state_ = bsUp;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
  bool dragging_ = false;
  bool flat_ = false;
  bool transparent_ = true;
  bool mouseInControl_ = false;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
const TEnumInfo& EnumInfo(TBitBtnKind);

class TBitBtn : public TButton {
public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // A kind sets the caption, the modal result, Default or Cancel, and a glyph of its own while
  // no glyph is given. It reads as bkCustom once any of these no longer match it.
  TBitBtnKind Kind() const;
  void SetKind(TBitBtnKind value);

  TBitmap* Glyph() const { return glyph_.Glyph(); }
  void SetGlyph(const TBitmap* glyph);
  int NumGlyphs() const { return glyph_.NumGlyphs(); }
  void SetNumGlyphs(int value);
  TButtonLayout Layout() const { return glyph_.Layout(); }
  void SetLayout(TButtonLayout value);
  int Margin() const { return glyph_.Margin(); }
  void SetMargin(int value);
  int Spacing() const { return glyph_.Spacing(); }
  void SetSpacing(int value);

  // Stored predicates: what the kind sets is not written again.
  bool IsCustom() const { return Kind() == bkCustom; }
  bool IsCustomCaption() const;

  // A bkClose button closes its form instead of setting a modal result; a bkHelp button shows
  // the help of the nearest control with a help context, itself or a parent, when there is one.
  void Click() override;

protected:
  void Paint() override;

private:
  void GlyphChanged(TObject*);

  TButtonGlyph glyph_;
  mutable TBitBtnKind kind_ = bkCustom;  // falls back to bkCustom when read
  bool modifiedGlyph_ = false;
  bool settingKind_ = false;
};
