// Right-to-left reading: the mode, followed from the parent, and what it asks of drawing and of
// the window's styles.

#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/Controls.h"

void TControl::SetBiDiMode(TBiDiMode value) {
  parentBiDiMode_ = false;
  ChangeBiDiMode(value);
}

void TControl::ChangeBiDiMode(TBiDiMode value) {
  if (value == biDiMode_) return;
  biDiMode_ = value;
  Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool value) {
  if (value == parentBiDiMode_) return;
  parentBiDiMode_ = value;
  if (value) Perform(CM_PARENTBIDIMODECHANGED);
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
  if (parentBiDiMode_ && parent_) ChangeBiDiMode(parent_->BiDiMode());
}

unsigned TControl::DrawTextBiDiModeFlags(unsigned flags) const {
  if (UseRightToLeftAlignment()) {
    if (flags & DT_RIGHT) flags &= ~DT_RIGHT;
    else if (!(flags & DT_CENTER)) flags |= DT_RIGHT;
  }
  return flags | DrawTextBiDiModeFlagsReadingOnly();
}

unsigned TControl::DrawTextBiDiModeFlagsReadingOnly() const { return UseRightToLeftReading() ? DT_RTLREADING : 0; }

TAlignment TControl::BiDiAlignment(TAlignment alignment) const {
  if (!UseRightToLeftAlignment()) return alignment;
  switch (alignment) {
    case taLeftJustify: return taRightJustify;
    case taRightJustify: return taLeftJustify;
    default: return alignment;
  }
}

DWORD TWinControl::BiDiExStyle() const {
  DWORD style = 0;
  if (UseRightToLeftAlignment()) style |= WS_EX_RIGHT;
  if (UseRightToLeftReading()) style |= WS_EX_RTLREADING;
  if (UseRightToLeftScrollBar()) style |= WS_EX_LEFTSCROLLBAR;
  return style;
}

// The window takes the new styles in place: its frame is laid out again (the scroll bar moves
// sides) and everything repainted.
void TWinControl::CMBiDiModeChanged(TMessage&) {
  if (handle_) {
    constexpr DWORD kBiDi = WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
    const auto old = static_cast<DWORD>(GetWindowLongPtr(handle_, GWL_EXSTYLE));
    SetWindowLongPtr(handle_, GWL_EXSTYLE, static_cast<LONG_PTR>((old & ~kBiDi) | BiDiExStyle()));
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  Invalidate();
  NotifyControls(CM_PARENTBIDIMODECHANGED);
}
