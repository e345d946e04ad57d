// Editing an edit with the keyboard and the mouse, and by text dropped from other programs.

#include "platform/core/Utf8.h"
#include "platform/core/TextCase.h"
#include "platform/user/Input.h"
#include "platform/user/Screen.h"
#include "platform/vcl/stdctrls/Edit.h"

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool IsWordByte(char c) { return c != ' ' && c != '\t'; }

}  // namespace

std::size_t TCustomEdit::PrevPos(std::size_t pos) const {
  const std::string text = Text();
  if (pos == 0) return 0;
  do --pos;
  while (pos > 0 && IsContinuation(text[pos]));
  return pos;
}

std::size_t TCustomEdit::NextPos(std::size_t pos) const {
  const std::string text = Text();
  return pos >= text.size() ? text.size() : NextCodePointOffset(text, pos);
}

// To the start of the word before pos, over the blanks in between.
std::size_t TCustomEdit::WordLeft(std::size_t pos) const {
  const std::string text = Text();
  while (pos > 0 && !IsWordByte(text[pos - 1])) --pos;
  while (pos > 0 && IsWordByte(text[pos - 1])) --pos;
  return pos;
}

// To the start of the next word, past the rest of this one and the blanks after it.
std::size_t TCustomEdit::WordRight(std::size_t pos) const {
  const std::string text = Text();
  while (pos < text.size() && IsWordByte(text[pos])) ++pos;
  while (pos < text.size() && !IsWordByte(text[pos])) ++pos;
  return pos;
}

void TCustomEdit::SelectWordAt(std::size_t pos) {
  const std::string text = Text();
  std::size_t start = pos, end = pos;
  while (start > 0 && IsWordByte(text[start - 1])) --start;
  while (end < text.size() && IsWordByte(text[end])) ++end;
  anchor_ = start;
  caret_ = end;
  ScrollToCaret();
  Invalidate();
}

void TCustomEdit::MoveCaret(std::size_t pos, bool extend) {
  caret_ = pos;
  if (!extend) anchor_ = pos;
  ScrollToCaret();
  Invalidate();
}

void TCustomEdit::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = shift.Contains(ssCtrl);
  const std::size_t start = static_cast<std::size_t>(SelStart());
  const std::size_t end = start + static_cast<std::size_t>(SelLength());
  switch (key) {
    case VK_LEFT: case VK_RIGHT: {
      // By the screen: a collapsing selection leaves the caret at its end on that side.
      const bool right = key == VK_RIGHT;
      if (ctrl) {
        MoveCaret(right ? WordRight(caret_) : WordLeft(caret_), extend);
      } else if (!extend && start != end) {
        const bool endIsRight = XOf(end) >= XOf(start);
        MoveCaret(right == endIsRight ? end : start, false);
      } else {
        const TextCarets carets = Carets();
        const std::size_t at = CharIndex(caret_);
        MoveCaret(BytePos(right ? carets.Right(at) : carets.Left(at)), extend);
      }
      break;
    }
    case VK_HOME: MoveCaret(0, extend); break;
    case VK_END: MoveCaret(Text().size(), extend); break;
    case VK_DELETE:
      if (extend) {
        CutToClipboard();
      } else if (!Refuse()) {
        if (start == end) caret_ = NextPos(caret_);
        ReplaceSelection("");
      }
      break;
    case VK_INSERT:
      if (ctrl) CopyToClipboard();
      else if (extend) PasteFromClipboard();
      else return;
      break;
    case VK_C: case VK_X: case VK_V: case VK_A:
      if (!ctrl) return;
      if (key == VK_C) CopyToClipboard();
      if (key == VK_X) CutToClipboard();
      if (key == VK_V) PasteFromClipboard();
      if (key == VK_A) SelectAll();
      break;
    default: return;
  }
  key = 0;
}

void TCustomEdit::KeyPress(char32_t& key) {
  TWinControl::KeyPress(key);
  if (key == 0) return;
  if (key == U'\b') {
    if (Refuse()) return;
    if (SelLength() == 0) anchor_ = PrevPos(caret_);
    ReplaceSelection("");
    return;
  }
  // Other control characters (Ctrl with a letter, Enter, Esc) type nothing.
  if (key < 0x20 || key == 0x7F || Refuse()) return;
  std::string typed;
  if (!AppendUtf8(typed, key)) return;
  typed = charCase_ == ecUpperCase ? AnsiUpperCase(typed) : charCase_ == ecLowerCase ? AnsiLowerCase(typed) : typed;
  if (MaxLength() > 0 &&
      CharacterCount(Text()) - CharacterCount(SelText()) >= static_cast<std::size_t>(MaxLength())) {
    MessageBeep(MB_OK);
    return;
  }
  ReplaceSelection(typed);
}

void TCustomEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    const std::size_t pos = PosAt(x);
    if (shift.Contains(ssDouble)) SelectWordAt(pos);
    else MoveCaret(pos, shift.Contains(ssShift));
  }
  TWinControl::MouseDown(button, shift, x, y);
}

// Dragging with the button held moves the caret and so the selection's far end, scrolling the
// text when the pointer goes past the box.
void TCustomEdit::MouseMove(TShiftState shift, int x, int y) {
  if (shift.Contains(ssLeft) && ControlState().Contains(csLButtonDown)) MoveCaret(PosAt(x), true);
  TWinControl::MouseMove(shift, x, y);
}

bool TCustomEdit::TakesOutsideText(TObject* source) const {
  return dynamic_cast<TTextDragObject*>(source) && !OnDragOver().Assigned() && !OnDragDrop().Assigned();
}

void TCustomEdit::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (!TakesOutsideText(source)) return TWinControl::DragOver(source, x, y, state, accept);
  accept = Enabled() && !readOnly_;
  if (!accept) return;
  if (state == dsDragEnter) selectionBeforeDrag_ = std::make_pair(anchor_, caret_);
  if (state != dsDragLeave) return MoveCaret(PosAt(x), false);
  dropAt_ = caret_;
  if (selectionBeforeDrag_) {
    anchor_ = selectionBeforeDrag_->first;
    caret_ = selectionBeforeDrag_->second;
    ScrollToCaret();
    Invalidate();
  }
  selectionBeforeDrag_.reset();
}

// The drop follows the leave that ended the drag over, at the caret that showed it.
void TCustomEdit::DragDrop(TObject* source, int x, int y) {
  if (!TakesOutsideText(source)) return TWinControl::DragDrop(source, x, y);
  if (!Enabled() || readOnly_) return;
  anchor_ = caret_ = std::min(dropAt_, Text().size());
  ReplaceSelection(Fitting(static_cast<TTextDragObject*>(source)->Text()));
}
