#include "kellib/controls/KelUrl.h"
#include "platform/core/ClassBuilder.h"

TKelUrlLabel::TKelUrlLabel(TComponent* owner) : TKelLabel(owner) {
  // Has to equal the initial unvisitedColor_, which is the colour the label returns to at rest.
  Font()->SetColor(clBlue);
  Font()->SetStyle(Font()->Style() + TFontStyles{fsUnderline});
  SetCursor(crKelHandPoint);
}

void TKelUrlLabel::Dispatch(TMessage& message) {
  TKelLabel::Dispatch(message);
  // A colour given to the font directly becomes the colour of the state shown at rest.
  if (message.Msg == CM_FONTCHANGED && !canHover_ && !pressed_) {
    // After a visit, turning the font green changes visitedColor_ and leaves unvisitedColor_ as it
    // was.
    if (visited_) visitedColor_ = Font()->Color();
    else unvisitedColor_ = Font()->Color();
  }
}

// The colour is kept whatever the state: with hovering on, the font's colour is not taken back
// into the state colours, so showing it alone would lose it at the next leave.
void TKelUrlLabel::SetUnvisitedColor(TColor value) {
  if (value == unvisitedColor_) return;
  unvisitedColor_ = value;
  if (!visited_) Font()->SetColor(value);
}

void TKelUrlLabel::SetVisitedColor(TColor value) {
  if (value == visitedColor_) return;
  visitedColor_ = value;
  if (visited_) Font()->SetColor(value);
}

// Turning hovering on removes the underline until the pointer next enters; turning it off makes
// the underline permanent again.
void TKelUrlLabel::SetCanHover(bool value) {
  canHover_ = value;
  SetUnderlined(!value);
}

void TKelUrlLabel::SetUnderlined(bool on) {
  TFontStyles style = Font()->Style();
  if (on) style.Include(fsUnderline);
  else style.Exclude(fsUnderline);
  Font()->SetStyle(style);
}

void TKelUrlLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TKelLabel::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  // Set before the colour changes, or Dispatch would take activatedColor_ for the new resting
  // colour.
  pressed_ = true;
  Font()->SetColor(activatedColor_);
}

void TKelUrlLabel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  TKelLabel::MouseUp(button, shift, x, y);
  if (button != mbLeft) return;
  // The coordinates are relative to the label, so a release to its left or above it comes with
  // negative values. Such a release abandons the press without a visit.
  if (x < 0 || y < 0 || x > Width() || y > Height()) {
    Font()->SetColor(RestingColor());
  } else if (pressed_) {
    visited_ = true;
    // pressed_ is still set here, which keeps Dispatch from storing this colour; it is cleared
    // last.
    Font()->SetColor(canHover_ ? hoveredColor_ : visitedColor_);
    ShellOpen(url_.empty() ? Caption() : url_);
  }
  pressed_ = false;
}

void TKelUrlLabel::MouseEntered() {
  TKelLabel::MouseEntered();
  if (canHover_) SetUnderlined(true);
  // MouseLeft shows the resting colour but leaves pressed_ set, so dragging back in with the
  // button held shows the pressed colour again.
  if (pressed_) Font()->SetColor(activatedColor_);
  else if (canHover_) Font()->SetColor(hoveredColor_);
}

void TKelUrlLabel::MouseLeft() {
  TKelLabel::MouseLeft();
  if (canHover_) SetUnderlined(false);
  Font()->SetColor(RestingColor());
}

const TClassInfo& TKelUrlLabel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TKelUrlLabel>("TKelUrlLabel", TKelLabel::StaticClass())
      .Redeclare("ParentFont").Default(false)
      .Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crKelHandPoint)
      .Property("URL", &TKelUrlLabel::URL, &TKelUrlLabel::SetURL)
      .ColorProperty("UnvisitedColor", &TKelUrlLabel::UnvisitedColor, &TKelUrlLabel::SetUnvisitedColor)
        .Default(clBlue)
      .ColorProperty("ActivatedColor", &TKelUrlLabel::ActivatedColor, &TKelUrlLabel::SetActivatedColor)
        .Default(clRed)
      .ColorProperty("VisitedColor", &TKelUrlLabel::VisitedColor, &TKelUrlLabel::SetVisitedColor)
        .Default(clNavy)
      .ColorProperty("HoveredColor", &TKelUrlLabel::HoveredColor, &TKelUrlLabel::SetHoveredColor)
        .Default(clWhite)
      .Property("CanHover", &TKelUrlLabel::CanHover, &TKelUrlLabel::SetCanHover)
      .Build();
  return info;
}
