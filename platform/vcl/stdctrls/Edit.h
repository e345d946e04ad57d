#pragma once
// The single-line edit: a caret, a selection made with the mouse or Shift and the keys, typing,
// the clipboard, a password character, and text wider than the box scrolled to keep the caret
// in view. Positions are byte offsets into the UTF-8 text, always on a character's first byte.
// The text shows in display order (right-to-left runs reversed), and the arrow keys move the
// caret by the screen.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "platform/gdi/TextCarets.h"
#include "platform/user/InputMethod.h"
#include "platform/vcl/controls/Controls.h"

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
const TEnumInfo& EnumInfo(TEditCharCase);

class TCustomEdit : public TWinControl {
public:
  explicit TCustomEdit(TComponent* owner);
  ~TCustomEdit() override;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The selection: its start and length in bytes of the text, and its text.
  int SelStart() const { return static_cast<int>(std::min(anchor_, caret_)); }
  void SetSelStart(int value);
  int SelLength() const { return static_cast<int>(std::max(anchor_, caret_) - std::min(anchor_, caret_)); }
  void SetSelLength(int value);
  std::string SelText() const;
  // Replaces the selection, as typing would (MaxLength aside).
  void SetSelText(const std::string& text);
  void SelectAll();
  void ClearSelection();
  void CopyToClipboard() { Perform(WM_COPY); }
  void CutToClipboard() { Perform(WM_CUT); }
  void PasteFromClipboard() { Perform(WM_PASTE); }

  // Changed by the user since the text was last set.
  bool Modified() const { return modified_; }
  void SetModified(bool value) { modified_ = value; }
  // The most characters typing and pasting may leave in the box; 0 for no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value);
  // Shown in place of every character; 0 shows the text. While set, the text cannot be copied,
  // and no input method composes into the box, whose pre-edit would show what is typed.
  char32_t PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char32_t value);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase value);
  // Entering by the keyboard selects the whole text.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  // The height follows the font.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  // The selection is shown only while the edit has the focus.
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& e) { onChange_ = e; }

  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Loaded() override;
  void PaintWindow(HDC dc) override;
  LRESULT DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
  bool AcceptsComposition() const override { return passwordChar_ == 0 && !readOnly_; }
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(char32_t& key) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  // Without drag handlers of the program's own, text dragged from another program goes in
  // where it is dropped; the caret shows where while it is dragged over.
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;
  virtual void Change();

  // The text as the box shows it: password characters, or the text itself.
  std::string DisplayText(std::size_t length) const;
  // Where a position of the text is drawn, in client coordinates, and the position nearest x.
  int XOf(std::size_t pos) const;
  std::size_t PosAt(int x) const;
  // The caret places of the shown text, and where that text's left edge is drawn.
  TextCarets Carets() const;
  int TextLeft(const TextCarets& carets) const;
  // A byte position as the number of characters before it, and back.
  std::size_t CharIndex(std::size_t pos) const;
  std::size_t BytePos(std::size_t index) const;
  // The room inside the box the text is drawn in.
  virtual TRect TextArea() const;
  // Puts text in place of the selection as the user's edit: the caret goes after it.
  void ReplaceSelection(const std::string& text);
  // What of text inserted in place of the selection the box keeps (pasted, dropped).
  virtual std::string Fitting(const std::string& inserted) const;

private:
  void MoveCaret(std::size_t pos, bool extend);
  std::size_t PrevPos(std::size_t pos) const;
  std::size_t NextPos(std::size_t pos) const;
  std::size_t WordLeft(std::size_t pos) const;
  std::size_t WordRight(std::size_t pos) const;
  void SelectWordAt(std::size_t pos);
  void ScrollToCaret();
  // Scrolls the shown text (laid out as carets) to keep the caret place index in view.
  void ScrollToShow(const TextCarets& carets, std::size_t index);
  // The text as shown while the input method composes: its pre-edit at the caret.
  std::string ComposedText(const std::string& preedit) const;
  TextCarets ComposedCarets(const std::string& preedit) const;
  // Where the caret is drawn among the composed text's places.
  std::size_t ComposedCaret(const CompositionString& composing) const;
  void AdjustHeight();
  void TextChanged();
  bool Refuse();
  bool TakesOutsideText(TObject* source) const;

  TControlCanvas canvas_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  int scrollX_ = 0;
  // The selection before text from another program was dragged over: back when it goes away.
  // Where the caret showed it last: a drop goes in there.
  std::optional<std::pair<std::size_t, std::size_t>> selectionBeforeDrag_;
  std::size_t dropAt_ = 0;
  bool editing_ = false;  // the text changes through the user's edit, not from outside
  bool modified_ = false;
  int maxLength_ = 0;
  bool readOnly_ = false;
  char32_t passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
  bool autoSelect_ = true;
  bool autoSize_ = true;
  bool hideSelection_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  TNotifyEvent onChange_;
};

class TEdit : public TCustomEdit {
public:
  using TCustomEdit::TCustomEdit;
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

void RegisterEditClasses();
