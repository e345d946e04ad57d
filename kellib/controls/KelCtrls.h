#pragma once
// The library's controls: the effect label and the clock label, the kinded push button and the
// repeating speed button, the list box that sizes its horizontal scroll range, the bevel panel
// and border, and the image control with tiling.

#include <cstdint>
#include <memory>
#include <string>

#include "kellib/controls/AutoHorzScroll.h"
#include "kellib/controls/KelButtonKinds.h"
#include "kellib/controls/MouseEvents.h"
#include "kellib/foundation/KelConst.h"
#include "kellib/foundation/KelTypes.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/graphics/Picture.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Timer.h"

// A label that draws its caption with shadow copies and a highlight copy, turned by an angle,
// shifted by an offset and placed vertically. A ready-made ShadowStyle fills in the seven
// shadow and highlight settings at once; changing one of them by hand makes the style ssCustom.
class TKelCustomLabel : public TWithMouseEvents<TCustomLabel> {
public:
  explicit TKelCustomLabel(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // Degrees counter-clockwise, kept in 0..359.
  int Angle() const { return angle_; }
  void SetAngle(int value);
  int OffsetX() const { return offsetX_; }
  void SetOffsetX(int value);
  int OffsetY() const { return offsetY_; }
  void SetOffsetY(int value);
  TDirection HighlightDirection() const { return highlightDirection_; }
  void SetHighlightDirection(TDirection value);
  int HighlightDepth() const { return highlightDepth_; }
  void SetHighlightDepth(int value);
  TColor HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(TColor value);
  TShadowStyle ShadowStyle() const { return shadowStyle_; }
  void SetShadowStyle(TShadowStyle value);
  TDirection ShadowDirection() const { return shadowDirection_; }
  void SetShadowDirection(TDirection value);
  // 0..1280; EConvertError beyond.
  TShadowDepth ShadowDepth() const { return shadowDepth_; }
  void SetShadowDepth(TShadowDepth value);
  TShadowSize ShadowSize() const { return shadowSize_; }
  void SetShadowSize(TShadowSize value);
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor value);
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment value);
  // VerticalAlignment in the text-layout type.
  TTextLayout Layout() const { return static_cast<TTextLayout>(verticalAlignment_); }
  void SetLayout(TTextLayout value) { SetVerticalAlignment(static_cast<TVerticalAlignment>(value)); }

protected:
  void Paint() override;

private:
  template <class T>
  void SetEffect(T& field, T value);
  void SetOffset(int& offset, int value);
  unsigned TextFlags() const;
  // Where a turned caption is drawn: its bounding box placed in the client area by the
  // alignments, then moved to the corner the text starts from.
  TRect TurnedCaptionRect(const TRect& client, const ::Font& turned) const;

  int angle_ = 0;
  int offsetX_ = 0;
  int offsetY_ = 0;
  TDirection highlightDirection_ = drNone;
  int highlightDepth_ = 0;
  TColor highlightColor_ = clBtnHighlight;
  TShadowStyle shadowStyle_ = ssNone;
  TDirection shadowDirection_ = drNone;
  TShadowDepth shadowDepth_ = 0;
  TShadowSize shadowSize_ = 0;
  TColor shadowColor_ = clBtnShadow;
  TVerticalAlignment verticalAlignment_ = vaTop;
  double cosine_ = 0;
  double sine_ = 0;
  bool applyingStyle_ = false;
};

// The effect label with its settings published for forms.
class TKelLabel : public TKelCustomLabel {
public:
  using TKelCustomLabel::TKelCustomLabel;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// A label showing the local date and time by a format, refreshed by a timer. Disabling it stops
// the timer, so the caption stands still until it is enabled again.
class TKelClockLabel : public TKelLabel {
public:
  explicit TKelClockLabel(TComponent* owner);
  ~TKelClockLabel() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& Format() const { return format_; }
  // The caption follows a new format at once.
  void SetFormat(const std::string& value);
  std::uint32_t Interval() const;
  // The same interval again leaves the running period alone.
  void SetInterval(std::uint32_t value);
  void SetEnabled(bool enabled) override;
  const TNotifyEvent& OnTimer() const { return onTimer_; }
  void SetOnTimer(const TNotifyEvent& e) { onTimer_ = e; }
  // The caption is the time, read-only to programs.
  void SetCaption(const std::string&) = delete;
  void SetText(const std::string&) = delete;

protected:
  // Only the clock's own writes reach the caption; any other is dropped.
  void SetTextBuffer(const std::string& text) override;

private:
  void ShowTime();
  void Refresh(TObject* sender);
  // The caption is the time; what a form file says of it is not taken.
  void IgnoreCaption(const std::string&) {}

  std::string format_ = "c";
  std::unique_ptr<TTimer> timer_;
  TNotifyEvent onTimer_;
  bool showingTime_ = false;
};

// A push button whose Kind sets its caption in one of the dialog languages, its default and
// cancel flags and its modal result in one step. A Help kind shows the nearest help context
// instead of clicking; a Close kind closes its form.
class TKelButton : public TButton {
public:
  using TButton::TButton;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // kbkCustom once Default, Cancel or the modal result no longer match the kind; a caption
  // of one's own keeps the kind.
  TKelButtonKind GetKind() const;
  void SetKind(TKelButtonKind value);

  void Click() override;

  // What a form file keeps: the flags only for a custom button, the caption only when it is
  // not the kind's own.
  bool IsCustom() const { return GetKind() == kbkCustom; }
  bool IsCaptionStored() const { return Caption() != KelButtonKindCaption(GetKind()); }

private:
  mutable TKelButtonKind kind_ = kbkCustom;
};

// A speed button that, with RepeatEnabled, clicks again and again while it is held down: first
// after RepeatInitInterval, then every RepeatInterval.
class TKelSpeedButton : public TSpeedButton {
public:
  explicit TKelSpeedButton(TComponent* owner);
  ~TKelSpeedButton() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool RepeatEnabled() const { return repeatEnabled_; }
  // Switching it off stops a repeat under way.
  void SetRepeatEnabled(bool value);
  std::uint32_t RepeatInitInterval() const { return repeatInitInterval_; }
  void SetRepeatInitInterval(std::uint32_t value) { repeatInitInterval_ = value; }
  std::uint32_t RepeatInterval() const { return repeatInterval_; }
  void SetRepeatInterval(std::uint32_t value) { repeatInterval_ = value; }

protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  void RepeatClick(TObject* sender);

  bool repeatEnabled_ = false;
  std::uint32_t repeatInitInterval_ = 400;
  std::uint32_t repeatInterval_ = 100;
  std::unique_ptr<TTimer> repeatTimer_;  // made on the first press that repeats
};

// A panel whose bevels and border are drawn on a chosen set of sides, whose bevels can take a
// two-ring 3-D look, and whose caption is word-wrapped and placed vertically.
class TKelCustomPanel : public TWithMouseEvents<TCustomPanel> {
public:
  explicit TKelCustomPanel(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool BevelCtl3D() const { return bevelCtl3D_; }
  // Two rings per bevel: the bevel width follows, 2 when on and 1 when off.
  void SetBevelCtl3D(bool value);
  TSides BevelSides() const { return bevelSides_; }
  void SetBevelSides(TSides value);
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value);
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment value);

protected:
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;

private:
  template <class T>
  void Change(T& field, T value);

  bool bevelCtl3D_ = false;
  TSides bevelSides_ = AllSides;
  TColor borderColor_ = clBtnFace;
  TVerticalAlignment verticalAlignment_ = vaCenter;
};

// The bevel panel with its settings published for forms.
class TKelPanel : public TKelCustomPanel {
public:
  using TKelCustomPanel::TKelCustomPanel;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// The border's ring counts: a bevel of at least one ring, a border of any number.
using TBevelWidth = std::uint32_t;
using TBorderWidth = std::uint32_t;

// The panel's bevels and border without a window or a fill, framing an area of its parent.
class TKelBorder : public TWithMouseEvents<TGraphicControl> {
public:
  explicit TKelBorder(TComponent* owner);

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool BevelCtl3D() const { return bevelCtl3D_; }
  void SetBevelCtl3D(bool value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TSides BevelSides() const { return bevelSides_; }
  void SetBevelSides(TSides value);
  // At least 1; ignored while BevelCtl3D is on, which makes it 2.
  TBevelWidth BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(TBevelWidth value);
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value);
  TBorderWidth BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(TBorderWidth value);

protected:
  void Paint() override;

private:
  template <class T>
  void Change(T& field, T value);

  bool bevelCtl3D_ = false;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvLowered;
  TSides bevelSides_ = AllSides;
  TBevelWidth bevelWidth_ = 1;
  TColor borderColor_ = clBtnFace;
  TBorderWidth borderWidth_ = 0;
};

// A picture at its natural size in the top-left corner, centred, stretched to the control, or
// repeated over the whole control.
class TKelImage : public TWithMouseEvents<TGraphicControl> {
public:
  explicit TKelImage(TComponent* owner);
  ~TKelImage() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TPicture* Picture() const { return picture_.get(); }
  void SetPicture(const TPicture* value) { picture_->Assign(value); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  bool Tiled() const { return tiled_; }
  void SetTiled(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool IncrementalDisplay() const { return incrementalDisplay_; }
  void SetIncrementalDisplay(bool value) { incrementalDisplay_ = value; }
  const TProgressEvent& OnProgress() const { return onProgress_; }
  void SetOnProgress(const TProgressEvent& e) { onProgress_ = e; }

  // Where the picture goes when it is not tiled, in client coordinates.
  TRect DestRect() const;

protected:
  void Paint() override;
  void Progress(TObject* sender, TProgressStage stage, std::uint8_t percentDone, bool redrawNow,
                const TRect& rect, const std::string& message);

private:
  void PictureChanged(TObject* sender);
  void ChangeSetting(bool& setting, bool value);
  void PaintTiles(TGraphic& graphic);

  std::unique_ptr<TPicture> picture_;
  bool autoSize_ = false;
  bool stretch_ = false;
  bool center_ = false;
  bool tiled_ = false;
  bool incrementalDisplay_ = false;
  bool transparent_ = false;
  bool drawing_ = false;
  TProgressEvent onProgress_;
};

// A list box whose horizontal scroll range is its widest item (with AutoHorzScroll) plus
// HorzScrollExtent, up to the 65535 pixels a list can scroll.
class TKelCustomListBox : public TWithAutoHorzScroll<TCustomListBox> {
public:
  using TWithAutoHorzScroll<TCustomListBox>::TWithAutoHorzScroll;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

protected:
  WPARAM ScrollRange() const override;
};

// The auto-scrolling list box with its settings published for forms.
class TKelListBox : public TKelCustomListBox {
public:
  using TKelCustomListBox::TKelCustomListBox;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// Makes the library's controls (of every unit) known to form files. The library does it when it
// is loaded.
void RegisterKelControls();
