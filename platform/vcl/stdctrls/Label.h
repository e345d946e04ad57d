#pragma once
// A label: a caption drawn on the parent's surface, without a window of its own. It can size
// itself to its caption, and its accelerator (Alt+the underlined letter) focuses the control it
// labels.

#include <string>

#include "platform/vcl/controls/Controls.h"

// Where a text sits across the height of its control.
enum TTextLayout { tlTop, tlCenter, tlBottom };
const TEnumInfo& EnumInfo(TTextLayout);

class TCustomLabel : public TGraphicControl {
public:
  explicit TCustomLabel(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // Sized to the caption whenever the caption, the font or the wrapping changes; a
  // right-justified label keeps its right edge, a centred one its centre. A word-wrapped label
  // keeps its width and fits its height to the lines.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  // "&" marks the accelerator and is not drawn; without it the caption is drawn as it is.
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);
  bool Transparent() const { return !ControlStyle().Contains(csOpaque); }
  void SetTransparent(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* control);

  void Dispatch(TMessage& message) override;

protected:
  virtual std::string GetLabelText() const { return Caption(); }
  // Draws the label's text into rect with the DrawText flags; with DT_CALCRECT it only
  // measures, and rect comes back as the room the text needs.
  virtual void DoDrawText(TRect& rect, unsigned flags);
  void Paint() override;
  virtual void AdjustBounds();

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  void CMDialogChar(TMessage& message);

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  TTextLayout layout_ = tlTop;
  bool showAccelChar_ = true;
  bool wordWrap_ = false;
  TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
public:
  using TCustomLabel::TCustomLabel;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};
