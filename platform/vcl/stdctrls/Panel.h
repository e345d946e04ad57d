#pragma once
// Panels: windowed containers framed by an outer bevel, a border of the panel's colour and an
// inner bevel, drawn in that order from the edge inwards, with the caption in the middle.
// Children are laid out inside the frame.

#include "platform/vcl/controls/Controls.h"

// The cut of a bevel ring: none, sunk, raised, or a blank ring of the panel's colour.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TPanelBevel = TBevelCut;
const TEnumInfo& EnumInfo(TBevelCut);

class TCustomPanel : public TCustomControl {
public:
  explicit TCustomPanel(TComponent* owner);
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  // Rings per bevel; at least 1 (EInvalidOperation below).
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  // The ring of the panel's colour between the bevels; not negative (EInvalidOperation).
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value);
  // A window border outside the bevels; changing it makes the window again.
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  // Repaint all of the panel when it is resized, not only the uncovered part.
  bool FullRepaint() const { return fullRepaint_; }
  void SetFullRepaint(bool value) { fullRepaint_ = value; }
  // Fits the panel around its children that are not aligned: the farthest right and bottom
  // edges of theirs plus the frame. Without such children the size stays.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  // Kept for programs that embed other applications' windows in panels; nothing here reads it.
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }

  // The width of the rings on each side: bevels and border.
  int FrameWidth() const;

protected:
  // The frame and the caption; derived panels draw their own.
  void Paint() override;
  // Shrinks the client area to the part inside the frame, where children are aligned.
  virtual void AdjustClientRect(TRect& rect);
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void Resize() override;

private:
  // Repaints and lays the children out again after the frame changed.
  void FrameChanged();
  // Takes the size AutoSize asks for; true when it changed.
  bool FitToChildren();

  TAlignment alignment_ = taCenter;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
  bool fullRepaint_ = true;
  bool locked_ = false;
  bool autoSize_ = false;
};

class TPanel : public TCustomPanel {
public:
  using TCustomPanel::TCustomPanel;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

// Makes the panels known to form files.
void RegisterPanelClasses();
