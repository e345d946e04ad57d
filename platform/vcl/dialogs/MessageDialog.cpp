#include "platform/vcl/dialogs/Dialogs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/ClassBuilder.h"
#include "platform/gdi/TextLayout.h"
#include "platform/user/Frame.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/forms/ScreenObject.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"

namespace {

struct ButtonKind {
  const char* name;
  const char* caption;
  TModalResult result;
};

// In the order the buttons stand, left to right.
constexpr std::array<ButtonKind, mbHelp + 1> kButtons = {{
    {"Yes", "&Yes", mrYes},
    {"No", "&No", mrNo},
    {"OK", "OK", mrOk},
    {"Cancel", "Cancel", mrCancel},
    {"Abort", "&Abort", mrAbort},
    {"Retry", "&Retry", mrRetry},
    {"Ignore", "&Ignore", mrIgnore},
    {"All", "&All", mrAll},
    {"NoToAll", "N&o to All", mrNoToAll},
    {"YesToAll", "Yes to &All", mrYesToAll},
    {"Help", "&Help", mrNone},
}};

constexpr std::array<const char*, mtCustom> kCaptions = {"Warning", "Error", "Information", "Confirm"};

// The layout in units of the font: a quarter of the average character width across, an eighth
// of the character height down.
constexpr int kMargin = 8;         // around everything
constexpr int kSpacing = 10;       // between icon and text, and text and buttons
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonSpacing = 4;
constexpr int kCaptionPadding = 8;  // pixels beside a caption too long for the standard width
constexpr int kIconSize = 32;

constexpr unsigned kTextFormat = DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX;

// The icon of a kind of message, drawn in the classic colours.
class TMessageIcon : public TGraphicControl {
public:
  TMessageIcon(TComponent* owner, TMsgDlgType type) : TGraphicControl(owner), type_(type) {
    SetBounds(0, 0, kIconSize, kIconSize);
  }

protected:
  void Paint() override {
    TCanvas& c = *Canvas();
    c.Pen()->SetColor(clBlack);
    switch (type_) {
      case mtWarning: {
        const TPoint triangle[] = {{15, 1}, {30, 29}, {1, 29}};
        c.Brush()->SetColor(clYellow);
        c.Polygon(triangle);
        c.Brush()->SetColor(clBlack);
        c.FillRect({14, 9, 17, 21});
        c.FillRect({14, 23, 17, 26});
        break;
      }
      case mtError:
        c.Brush()->SetColor(clRed);
        c.Ellipse(1, 1, 31, 31);
        c.Pen()->SetColor(clWhite);
        c.Pen()->SetWidth(3);
        c.MoveTo(10, 10);
        c.LineTo(22, 22);
        c.MoveTo(21, 10);
        c.LineTo(9, 22);
        break;
      case mtInformation:
        c.Brush()->SetColor(clWhite);
        c.Ellipse(1, 1, 31, 31);
        c.Brush()->SetColor(clBlue);
        c.FillRect({14, 7, 18, 11});
        c.FillRect({14, 13, 18, 25});
        break;
      case mtConfirmation:
        c.Brush()->SetColor(clWhite);
        c.Ellipse(1, 1, 31, 31);
        c.Brush()->SetStyle(bsClear);
        c.Font()->SetName("Arial");
        c.Font()->SetHeight(-22);
        c.Font()->SetStyle({fsBold});
        c.Font()->SetColor(clBlue);
        c.TextOut(16 - c.TextWidth("?") / 2, 16 - c.TextHeight("?") / 2, "?");
        break;
      case mtCustom: break;
    }
  }

private:
  TMsgDlgType type_;
};

// The message form: what the buttons answer, and the Help button's help.
class TMessageForm : public TForm {
public:
  using TForm::TForm;

  // The answer of Esc and the close box: Cancel's, or OK's where OK is the only way out; none
  // when the box must be answered with a button.
  TModalResult escapeResult = mrNone;

  void HelpButtonClick(TObject*) { Application->HelpContext(HelpContext()); }
};

// The average character width and the height of the form's font.
TSize FontUnits(TCanvas& canvas) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const TSize extent = canvas.TextExtent(kAlphabet);
  return {extent.cx / static_cast<int>(kAlphabet.size()), extent.cy};
}

// OK, else Yes, else the first button.
TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons) {
  if (buttons.Contains(mbOK)) return mbOK;
  if (buttons.Contains(mbYes)) return mbYes;
  int first = mbYes;
  while (!buttons.Contains(static_cast<TMsgDlgBtn>(first))) ++first;
  return static_cast<TMsgDlgBtn>(first);
}

TButton* ButtonOf(TForm& form, TMsgDlgBtn kind) {
  return dynamic_cast<TButton*>(form.FindComponent(kButtons[kind].name));
}

std::vector<TButton*> ButtonsOf(TForm& form) {
  std::vector<TButton*> buttons;
  for (const ButtonKind& kind : kButtons)
    if (auto* b = dynamic_cast<TButton*>(form.FindComponent(kind.name))) buttons.push_back(b);
  return buttons;
}

TModalResult RunMessageForm(TForm* created) {
  std::unique_ptr<TForm> form(created);
  const TModalResult result = form->ShowModal();
  // The close box gives mrCancel; without a Cancel button it means the escape answer.
  const auto* message = static_cast<TMessageForm*>(form.get());
  if (result == mrCancel && !ButtonOf(*form, mbCancel)) return message->escapeResult;
  return result;
}

// The message form with its caption: wide enough for the caption too.
TForm* CreateMessageForm(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                         const std::string& caption) {
  buttons = buttons * TMsgDlgButtons::FromBits((std::uint64_t{1} << (mbHelp + 1)) - 1);
  if (buttons.Empty() || buttons == TMsgDlgButtons{mbHelp}) buttons.Include(mbOK);
  auto form = std::unique_ptr<TMessageForm>(TCustomForm::CreateNew<TMessageForm>(Application));
  form->SetBorderStyle(bsDialog);
  form->SetPosition(poScreenCenter);
  form->SetCaption(caption);

  TBitmap measure;
  measure.SetSize(1, 1);
  TCanvas& canvas = *measure.Canvas();
  canvas.SetFont(form->Font());
  const TSize units = FontUnits(canvas);
  const auto across = [&](int n) { return MulDiv(n, units.cx, 4); };
  const auto down = [&](int n) { return MulDiv(n, units.cy, 8); };
  const int marginX = across(kMargin), marginY = down(kMargin);

  // The text wraps at half the screen's width.
  TRect textRect{0, 0, Screen->Width() / 2, 0};
  canvas.DrawText(text, textRect, kTextFormat | DT_CALCRECT);
  int textLeft = marginX, blockWidth = textRect.Width(), blockHeight = textRect.Height();
  if (type != mtCustom) {
    auto* icon = new TMessageIcon(form.get(), type);
    icon->SetName("Image");
    icon->SetBounds(marginX, marginY, kIconSize, kIconSize);
    icon->SetParent(form.get());
    textLeft += kIconSize + across(kSpacing);
    blockWidth += kIconSize + across(kSpacing);
    blockHeight = std::max(blockHeight, kIconSize);
  }
  auto* label = new TLabel(form.get());
  label->SetName("Message");
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetShowAccelChar(false);
  label->SetCaption(text);
  label->SetBounds(textLeft, marginY, textRect.Width(), textRect.Height());
  label->SetParent(form.get());

  int buttonWidth = across(kButtonWidth), count = 0;
  for (int b = mbYes; b <= mbHelp; ++b) {
    if (!buttons.Contains(static_cast<TMsgDlgBtn>(b))) continue;
    ++count;
    TRect r{0, 0, 0, 0};
    canvas.DrawText(kButtons[b].caption, r, DT_CALCRECT | DT_SINGLELINE);
    buttonWidth = std::max(buttonWidth, r.Width() + kCaptionPadding);
  }
  const int buttonHeight = down(kButtonHeight), buttonSpacing = across(kButtonSpacing);
  const int rowWidth = count * buttonWidth + (count - 1) * buttonSpacing;
  const int captionWidth = CaptionTextWidth(caption) + GetSystemMetrics(SM_CXSIZE) + 2 * kCaptionPadding;
  const int clientWidth = std::max({blockWidth + 2 * marginX, rowWidth + 2 * marginX, captionWidth});
  form->SetClientWidth(clientWidth);
  form->SetClientHeight(blockHeight + down(kSpacing) + buttonHeight + 2 * marginY);

  const TMsgDlgBtn defaultKind = DefaultButton(buttons);
  // Esc presses Cancel, or OK where OK is the only way out.
  const TMsgDlgBtn escapeKind = buttons.Contains(mbCancel) ? mbCancel : mbOK;
  const bool escapable = buttons.Contains(escapeKind);
  int x = (clientWidth - rowWidth) / 2;
  const int y = marginY + blockHeight + down(kSpacing);
  for (int b = mbYes; b <= mbHelp; ++b) {
    const auto kind = static_cast<TMsgDlgBtn>(b);
    if (!buttons.Contains(kind)) continue;
    auto* button = new TButton(form.get());
    button->SetName(kButtons[kind].name);
    button->SetCaption(kButtons[kind].caption);
    button->SetModalResult(kButtons[kind].result);
    button->SetBounds(x, y, buttonWidth, buttonHeight);
    button->SetParent(form.get());
    if (kind == defaultKind) {
      button->SetDefault(true);
      form->SetActiveControl(button);
    }
    if (escapable && kind == escapeKind) {
      button->SetCancel(true);
      form->escapeResult = kButtons[kind].result;
    }
    if (kind == mbHelp) button->SetOnClick(TNotifyEvent(form.get(), &TMessageForm::HelpButtonClick));
    x += buttonWidth + buttonSpacing;
  }
  // A box that must be answered with a button has no close box.
  if (!escapable) form->SetBorderIcons({});
  return form.release();
}

}  // namespace

TForm* CreateMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  return CreateMessageForm(text, type, buttons, type == mtCustom ? Application->Title() : kCaptions[type]);
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int helpContext) {
  TForm* form = CreateMessageDialog(text, type, buttons);
  form->SetHelpContext(helpContext);
  return RunMessageForm(form);
}

void ShowMessage(const std::string& text) { MessageDlg(text, mtCustom, {mbOK}, 0); }

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  TMsgDlgButtons buttons;
  switch (flags & MB_TYPEMASK) {
    case MB_OK: buttons = {mbOK}; break;
    case MB_OKCANCEL: buttons = mbOKCancel; break;
    case MB_ABORTRETRYIGNORE: buttons = mbAbortRetryIgnore; break;
    case MB_YESNOCANCEL: buttons = mbYesNoCancel; break;
    case MB_YESNO: buttons = {mbYes, mbNo}; break;
    case MB_RETRYCANCEL: buttons = {mbRetry, mbCancel}; break;
    default: throw EInvalidOperation("Unknown message box buttons " + std::to_string(flags & MB_TYPEMASK));
  }
  TMsgDlgType type = mtCustom;
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: type = mtError; break;
    case MB_ICONQUESTION: type = mtConfirmation; break;
    case MB_ICONEXCLAMATION: type = mtWarning; break;
    case MB_ICONASTERISK: type = mtInformation; break;
    default: break;
  }
  TForm* form = CreateMessageForm(text, type, buttons, caption.empty() ? Title() : caption);
  // MB_DEFBUTTONn makes the n-th button the default one instead.
  const std::vector<TButton*> row = ButtonsOf(*form);
  const std::size_t wanted = (flags & MB_DEFMASK) >> 8;
  if (wanted > 0 && wanted < row.size()) {
    for (TButton* b : row) b->SetDefault(false);
    row[wanted]->SetDefault(true);
    form->SetActiveControl(row[wanted]);
  }
  MessageBeep(flags & MB_ICONMASK);
  return RunMessageForm(form);
}
