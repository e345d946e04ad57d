// The edit's text, selection, clipboard and painting.

#include "platform/vcl/stdctrls/Edit.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/TextCase.h"
#include "platform/core/Utf8.h"
#include "platform/user/Screen.h"

namespace {

// The gap between the box's inside and the text.
constexpr int kMargin = 1;

std::string InCase(const std::string& text, TEditCharCase charCase) {
  switch (charCase) {
    case ecUpperCase: return AnsiUpperCase(text);
    case ecLowerCase: return AnsiLowerCase(text);
    default: return text;
  }
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  canvas_.SetControl(this);
  SetParentColor(false);
  SetControlStyle(ControlStyle() - TControlStyle{csClickEvents});
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  AdjustHeight();
}

TCustomEdit::~TCustomEdit() { canvas_.SetControl(nullptr); }

// Selection

void TCustomEdit::SetSelStart(int value) {
  const std::string text = Text();
  std::size_t pos = static_cast<std::size_t>(std::clamp(value, 0, static_cast<int>(text.size())));
  while (pos > 0 && pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) --pos;
  anchor_ = caret_ = pos;
  ScrollToCaret();
  Invalidate();
}

void TCustomEdit::SetSelLength(int value) {
  const std::string text = Text();
  const std::size_t start = static_cast<std::size_t>(SelStart());
  std::size_t end = static_cast<std::size_t>(std::clamp(static_cast<int>(start) + std::max(value, 0), 0, static_cast<int>(text.size())));
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  anchor_ = start;
  caret_ = end;
  ScrollToCaret();
  Invalidate();
}

std::string TCustomEdit::SelText() const {
  return Text().substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
}

void TCustomEdit::SetSelText(const std::string& text) { ReplaceSelection(text); }

void TCustomEdit::SelectAll() {
  anchor_ = 0;
  caret_ = Text().size();
  ScrollToCaret();
  Invalidate();
}

void TCustomEdit::ClearSelection() { ReplaceSelection(""); }

void TCustomEdit::ReplaceSelection(const std::string& text) {
  const std::string old = Text();
  const std::size_t start = static_cast<std::size_t>(SelStart());
  const std::string now = old.substr(0, start) + text + old.substr(start + static_cast<std::size_t>(SelLength()));
  anchor_ = caret_ = start + text.size();
  editing_ = true;
  try {
    SetText(now);
  } catch (...) {
    editing_ = false;
    throw;
  }
  editing_ = false;
  ScrollToCaret();
  Invalidate();
}

// The text changed: from outside, the caret goes back to the start and the edit is unmodified.
void TCustomEdit::TextChanged() {
  if (editing_) {
    modified_ = true;
  } else {
    anchor_ = caret_ = 0;
    scrollX_ = 0;
    modified_ = false;
  }
  Invalidate();
  Change();
}

void TCustomEdit::Change() {
  if (onChange_.Assigned()) onChange_(this);
}

// Properties

void TCustomEdit::SetMaxLength(int value) { maxLength_ = std::max(0, value); }

void TCustomEdit::SetPasswordChar(char32_t value) {
  if (value == passwordChar_) return;
  passwordChar_ = value;
  if (Focused()) ApplyIme();
  Invalidate();
}

void TCustomEdit::SetReadOnly(bool value) {
  readOnly_ = value;
  if (Focused()) ApplyIme();
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (value == charCase_) return;
  charCase_ = value;
  SetText(InCase(Text(), value));
}

void TCustomEdit::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustHeight();
}

void TCustomEdit::SetHideSelection(bool value) {
  hideSelection_ = value;
  Invalidate();
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (value == borderStyle_) return;
  borderStyle_ = value;
  RecreateWnd();
  AdjustHeight();
}

// The height of the font's line and the frame: a 3-D frame takes twice the room of a flat one.
void TCustomEdit::AdjustHeight() {
  if (!autoSize_ || ComponentState().Contains(csLoading)) return;
  const int frame = borderStyle_ == bsNone ? 0 : Ctl3D() ? 8 : 6;
  SetHeight(Font()->Handle().Metrics().tmHeight + frame);
}

// The window

void TCustomEdit::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  AddBorderStyle(params, borderStyle_, Ctl3D());
  params.WindowClass.hCursor = LoadCursor(IDC_IBEAM);
}

void TCustomEdit::CreateWnd() {
  TWinControl::CreateWnd();
  ScrollToCaret();
}

void TCustomEdit::Loaded() {
  TWinControl::Loaded();
  AdjustHeight();
}

void TCustomEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
      TWinControl::Dispatch(message);
      TextChanged();
      return;
    case CM_FONTCHANGED:
      TWinControl::Dispatch(message);
      AdjustHeight();
      return;
    case CM_BIDIMODECHANGED:
      TWinControl::Dispatch(message);
      scrollX_ = 0;
      ScrollToCaret();
      return;
    case CM_CTL3DCHANGED:
      TWinControl::Dispatch(message);
      if (borderStyle_ == bsSingle) RecreateWnd();
      AdjustHeight();
      return;
    case WM_SETFOCUS:
      TWinControl::Dispatch(message);
      if (autoSelect_ && !ControlState().Contains(csLButtonDown)) SelectAll();
      Invalidate();
      return;
    case WM_KILLFOCUS: case CM_ENABLEDCHANGED:
      TWinControl::Dispatch(message);
      Invalidate();
      return;
    case WM_IME_STARTCOMPOSITION:
      // The pre-edit takes the selection's place, as typing would.
      if (SelLength() > 0 && !readOnly_) ReplaceSelection("");
      Invalidate();
      return;
    case WM_IME_COMPOSITION: {
      // The pre-edit's caret is kept in view as the text's is.
      const CompositionString composing = GetCompositionString(Handle());
      if (!composing.text.empty()) ScrollToShow(ComposedCarets(composing.text), ComposedCaret(composing));
      Invalidate();
      return;
    }
    case WM_IME_ENDCOMPOSITION:
      ScrollToCaret();
      Invalidate();
      return;
    case WM_COPY: case WM_CUT:
      // A password stays in the box.
      if (passwordChar_ != 0 || SelLength() == 0) {
        if (passwordChar_ != 0) MessageBeep(MB_OK);
        return;
      }
      SetClipboardText(SelText());
      if (message.Msg == WM_CUT && !Refuse()) ReplaceSelection("");
      return;
    case WM_PASTE: {
      if (Refuse()) return;
      const std::optional<std::string> pasted = GetClipboardText();
      if (!pasted) return;
      ReplaceSelection(Fitting(*pasted));
      return;
    }
    case WM_CLEAR:
      if (!Refuse()) ReplaceSelection("");
      return;
    default: TWinControl::Dispatch(message);
  }
}

// One line only, in the box's case, and no more than MaxLength allows in place of the selection.
std::string TCustomEdit::Fitting(const std::string& inserted) const {
  std::string text = InCase(inserted.substr(0, inserted.find_first_of("\r\n")), charCase_);
  if (maxLength_ > 0) {
    const std::size_t kept = CharacterCount(Text()) - CharacterCount(SelText());
    std::size_t room = kept >= static_cast<std::size_t>(maxLength_) ? 0 : maxLength_ - kept;
    std::size_t end = 0;
    while (end < text.size() && room > 0) {
      NextCodePoint(text, end);
      --room;
    }
    text.resize(end);
  }
  return text;
}

// Read-only boxes beep at edits.
bool TCustomEdit::Refuse() {
  if (!readOnly_) return false;
  MessageBeep(MB_OK);
  return true;
}

// Layout

TRect TCustomEdit::TextArea() const {
  TRect r = ClientRect();
  return {r.Left + kMargin, r.Top, r.Right - kMargin, r.Bottom};
}

std::string TCustomEdit::DisplayText(std::size_t length) const {
  const std::string text = Text().substr(0, length);
  if (passwordChar_ == 0) return text;
  std::string mask;
  for (std::size_t n = CharacterCount(text); n > 0; --n) AppendUtf8(mask, passwordChar_);
  return mask;
}

TextCarets TCustomEdit::Carets() const {
  return TextCarets(Font()->Handle(), DisplayText(Text().size()), UseRightToLeftReading());
}

std::size_t TCustomEdit::CharIndex(std::size_t pos) const { return CharacterCount(Text().substr(0, pos)); }

std::size_t TCustomEdit::BytePos(std::size_t index) const {
  const std::string text = Text();
  std::size_t pos = 0;
  for (; index > 0 && pos < text.size(); --index) NextCodePoint(text, pos);
  return pos;
}

// Right-to-left alignment sets the text against the right side (scrolling then reveals its
// left part); a caret at the very edge keeps its pixel inside the box.
int TCustomEdit::TextLeft(const TextCarets& carets) const {
  const TRect area = TextArea();
  return UseRightToLeftAlignment() ? area.Right - 1 - carets.Width() + scrollX_ : area.Left - scrollX_;
}

int TCustomEdit::XOf(std::size_t pos) const {
  const TextCarets carets = Carets();
  return TextLeft(carets) + carets.CaretX(CharIndex(pos));
}

std::size_t TCustomEdit::PosAt(int x) const {
  const TextCarets carets = Carets();
  return BytePos(carets.PosAt(x - TextLeft(carets)));
}

// The caret kept inside the box: scrolled a quarter of the box further when it leaves it.
// Measured from the side the text is set against.
void TCustomEdit::ScrollToCaret() { ScrollToShow(Carets(), CharIndex(caret_)); }

void TCustomEdit::ScrollToShow(const TextCarets& carets, std::size_t index) {
  const TRect area = TextArea();
  const int width = std::max(1, area.Width());
  const int textWidth = carets.Width();
  const int x = carets.CaretX(index);
  const int caretX = UseRightToLeftAlignment() ? textWidth - x : x;
  if (caretX - scrollX_ >= width) scrollX_ = caretX - width + 1 + width / 4;
  if (caretX < scrollX_) scrollX_ = std::max(0, caretX - width / 4);
  scrollX_ = std::clamp(scrollX_, 0, std::max(0, textWidth - width + 1));
}

std::string TCustomEdit::ComposedText(const std::string& preedit) const {
  return Text().substr(0, caret_) + preedit + Text().substr(caret_);
}

TextCarets TCustomEdit::ComposedCarets(const std::string& preedit) const {
  return TextCarets(Font()->Handle(), ComposedText(preedit), UseRightToLeftReading());
}

std::size_t TCustomEdit::ComposedCaret(const CompositionString& composing) const {
  const std::size_t inside = static_cast<std::size_t>(std::max(0, composing.caret));
  return CharIndex(caret_) + std::min(inside, CharacterCount(composing.text));
}

// Painting

void TCustomEdit::PaintWindow(HDC dc) {
  canvas_.PaintOn(dc, [this] {
    const TRect client = ClientRect();
    const TRect area = TextArea();
    canvas_.SetFont(Font());
    canvas_.Brush()->SetColor(Color());
    canvas_.FillRect(client);
    if (!Enabled()) canvas_.Font()->SetColor(clGrayText);
    canvas_.SetTextFlags(UseRightToLeftReading() ? ETO_RTLREADING : 0);
    // What the input method composes shows at the caret, underlined, until it is typed.
    const CompositionString composing = GetCompositionString(Handle());
    const bool composition = !composing.text.empty();
    const std::size_t at = CharIndex(caret_);
    const std::size_t composed = CharacterCount(composing.text);
    const std::string shown = composition ? ComposedText(composing.text) : DisplayText(Text().size());
    const TextCarets carets = composition ? ComposedCarets(composing.text) : Carets();
    const int left = TextLeft(carets);
    const int height = Font()->Handle().Metrics().tmHeight;
    const int y = area.Top + std::max(0, (area.Height() - height) / 2);
    DC& d = *canvas_.Handle();
    d.IntersectClipRect(area);
    d.SetBkMode(TRANSPARENT);
    canvas_.TextOut(left, y, shown);
    if (composition) {
      canvas_.Brush()->SetColor(canvas_.Font()->Color());
      for (const auto& [from, to] : carets.Spans(at, at + composed))
        canvas_.FillRect({left + from, y + height - 1, left + to, y + height});
    }
    const bool showSelection = !composition && (Focused() || !hideSelection_);
    if (showSelection && SelLength() > 0) {
      // A selection across both directions may show as several pieces.
      const std::size_t start = static_cast<std::size_t>(SelStart());
      canvas_.Font()->SetColor(clHighlightText);
      for (const auto& [from, to] : carets.Spans(CharIndex(start), CharIndex(start + static_cast<std::size_t>(SelLength())))) {
        const TRect sel{left + from, y, left + to, y + height};
        d.SelectClipRgn(std::nullopt);
        d.IntersectClipRect(area);
        canvas_.Brush()->SetColor(clHighlight);
        canvas_.FillRect(sel);
        d.IntersectClipRect(sel);
        canvas_.TextOut(left, y, shown);
      }
    }
    d.SelectClipRgn(std::nullopt);
    if (!Focused()) return;
    const TRect caret = Bounds(left + carets.CaretX(composition ? ComposedCaret(composing) : at), y, 1, height);
    d.InvertRect(caret);
    // The caret is placed here, where it is drawn: the input method's candidates follow it.
    SetImeCaret(Handle(), caret);
  });
}

// Form files

const TEnumInfo& EnumInfo(TEditCharCase) {
  static const TEnumInfo info("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
  return info;
}

const TClassInfo& TCustomEdit::StaticClass() {
  static const TClassInfo info = TClassBuilder<TCustomEdit>("TCustomEdit", TWinControl::StaticClass())
      .Redeclare("ParentColor").Default(false)
      .Redeclare("TabStop").Default(true)
      .Declare("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true)
      .Declare("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true)
      .Declare("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(bsSingle)
      .Declare("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase)
      .Declare("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection).Default(true)
      .Declare("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength)
      .Declare("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar)
      .Declare("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly)
      .Declare("Text", &TCustomEdit::Text, &TCustomEdit::SetText)
      .Declare("OnChange", &TCustomEdit::OnChange, &TCustomEdit::SetOnChange)
      .Build();
  return info;
}

const TClassInfo& TEdit::StaticClass() {
  static const TClassInfo info = TClassBuilder<TEdit>("TEdit", TCustomEdit::StaticClass())
      .Publish("Anchors", "AutoSelect", "AutoSize", "BiDiMode", "BorderStyle", "CharCase", "Color",
               "Constraints", "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font",
               "HideSelection", "ImeMode", "ImeName", "MaxLength", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentFont",
               "ParentShowHint", "PasswordChar", "PopupMenu", "ReadOnly", "ShowHint", "TabOrder", "TabStop",
               "Text", "Visible", "OnChange", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop",
               "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
               "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag")
      .Build();
  return info;
}

void RegisterEditClasses() { RegisterClasses({&TCustomEdit::StaticClass(), &TEdit::StaticClass()}); }
