// The keys a form handles for its controls, through real key presses: Tab and Shift+Tab in tab
// order, arrows among siblings, Enter and Esc for the default and cancel buttons, Alt+letter
// for accelerators, menu shortcuts, the form's key preview, and the focus a form gives back
// when it is activated again.
#include "FormFixture.h"

#include <functional>

#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/Panel.h"
#include "platform/vcl/stdctrls/Spin.h"

namespace {

// A control that takes Tab itself, as a multi-line editor does.
class TTabTaker : public TKeyProbe {
public:
  using TKeyProbe::TKeyProbe;

protected:
  LRESULT DialogCode() const override { return DLGC_WANTTAB; }
};

}  // namespace

class FormDialogKeys : public FormTest {
protected:
  FormDialogKeys() {
    form_ = NewForm(Bounds(40, 40, 400, 300), "Form");
    first_ = Put<TKeyProbe>(*form_, Bounds(10, 10, 80, 20), "First");
    second_ = Put<TKeyProbe>(*form_, Bounds(10, 40, 80, 20), "Second");
    third_ = Put<TKeyProbe>(*form_, Bounds(10, 70, 80, 20), "Third");
    noStop_ = Put<TKeyProbe>(*form_, Bounds(10, 100, 80, 20), "NoStop");
    noStop_->SetTabStop(false);
    disabled_ = Put<TKeyProbe>(*form_, Bounds(10, 130, 80, 20), "Disabled");
    disabled_->SetEnabled(false);
    // Tab order: Third, First, Second.
    third_->SetTabOrder(0);
  }
  void ShowForm() {
    form_->Show();
    Pump();
  }
  TWinControl* Focused() const {
    for (TWinControl* c : std::initializer_list<TWinControl*>{first_, second_, third_, noStop_, disabled_})
      if (c->Focused()) return c;
    return nullptr;
  }

  TForm* form_;
  TKeyProbe *first_, *second_, *third_, *noStop_, *disabled_;
};

TEST_F(FormDialogKeys, TabAndShiftTabGoRoundTheTabStopsInTabOrder) {
  ShowForm();
  EXPECT_EQ(Focused(), third_);  // the first tab stop has the focus once the form is shown
  const std::vector<TWinControl*> forward{first_, second_, third_, first_};
  for (TWinControl* expected : forward) {
    Keys({VK_TAB});
    EXPECT_EQ(Focused(), expected) << expected->Name();
    EXPECT_EQ(form_->ActiveControl(), expected) << expected->Name();
  }
  const std::vector<TWinControl*> backward{third_, second_, first_};
  for (TWinControl* expected : backward) {
    Chord({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Focused(), expected) << expected->Name();
  }
  // The Tab keys were used up before translation: no control saw them, nor a tab character
  // (Shift itself they did see).
  for (TKeyProbe* p : {first_, second_, third_})
    for (const std::string& entry : p->log) EXPECT_EQ(entry, "down 16") << p->Name();
}

TEST_F(FormDialogKeys, ArrowsMoveAmongSiblingsTabStopOrNot) {
  ShowForm();
  second_->SetFocus();
  Keys({VK_DOWN});
  EXPECT_EQ(Focused(), noStop_);  // not a tab stop, but a sibling that can take the focus
  Keys({VK_DOWN});
  EXPECT_EQ(Focused(), third_);  // the disabled one is passed over, and the order wraps
  Keys({VK_UP});
  EXPECT_EQ(Focused(), noStop_);
}

TEST_F(FormDialogKeys, AControlThatTakesTabGetsIt) {
  auto* editor = Put<TTabTaker>(*form_, Bounds(100, 10, 80, 20), "Editor");
  ShowForm();
  editor->SetFocus();
  Keys({VK_TAB});
  EXPECT_EQ(GetFocus(), editor->Handle());
  EXPECT_EQ(editor->log, (std::vector<std::string>{"down 9", "char 9"}));
}

TEST_F(FormDialogKeys, EnterPressesTheDefaultButtonAndEscTheFirstCancelButton) {
  auto* ok = Put<TButton>(*form_, Bounds(200, 10, 75, 25), "Ok");
  ok->SetDefault(true);
  auto* cancel = Put<TButton>(*form_, Bounds(200, 40, 75, 25), "Cancel");
  cancel->SetCancel(true);
  auto* alsoCancel = Put<TButton>(*form_, Bounds(200, 70, 75, 25), "AlsoCancel");
  alsoCancel->SetCancel(true);
  std::vector<std::string> clicked;
  for (TButton* b : {ok, cancel, alsoCancel})
    b->SetOnClick(TNotifyEvent([&clicked, b](TObject*) { clicked.push_back(b->Name()); }));
  ShowForm();
  first_->SetFocus();
  Keys({VK_RETURN, VK_ESCAPE});
  EXPECT_EQ(clicked, (std::vector<std::string>{"Ok", "Cancel"}));
  EXPECT_EQ(GetFocus(), first_->Handle());
  EXPECT_EQ(first_->log, std::vector<std::string>{});
}

TEST_F(FormDialogKeys, AltAndALetterFocusesALabelsControlAndPressesAButton) {
  auto* label = Put<TLabel>(*form_, Bounds(100, 40, 60, 16), "SecondLabel");
  label->SetCaption("&Name:");
  label->SetFocusControl(second_);
  auto* apply = Put<TButton>(*form_, Bounds(200, 10, 75, 25), "Apply");
  apply->SetCaption("&Apply");
  int applied = 0;
  apply->SetOnClick(TNotifyEvent([&](TObject*) { ++applied; }));
  ShowForm();
  first_->SetFocus();
  Chord({VK_MENU, 'N'});
  EXPECT_EQ(Focused(), second_);
  EXPECT_EQ(applied, 0);
  Chord({VK_MENU, 'A'});
  EXPECT_EQ(applied, 1);
}

TEST_F(FormDialogKeys, AltAndALetterInATextControlTypesNothingButPressesTheButtonOrOpensTheMenu) {
  auto* menu = new TMainMenu(form_);
  auto* file = new TMenuItem(form_);
  file->SetCaption("&File");
  auto* open = new TMenuItem(form_);
  open->SetCaption("&Open");
  int opened = 0;
  open->SetOnClick(TNotifyEvent([&](TObject*) { ++opened; }));
  file->Add(open);
  menu->Items()->Add(file);
  form_->SetMenu(menu);
  auto* apply = Put<TButton>(*form_, Bounds(200, 10, 75, 25), "Apply");
  apply->SetCaption("&Apply");
  int applied = 0;
  apply->SetOnClick(TNotifyEvent([&](TObject*) { ++applied; }));
  auto* edit = Put<TEdit>(*form_, Bounds(100, 100, 80, 21), "Edit");
  auto* combo = Put<TComboBox>(*form_, Bounds(100, 130, 80, 21), "Combo");
  auto* spin = Put<TSpinEdit>(*form_, Bounds(100, 160, 80, 21), "Spin");
  ShowForm();
  struct Case {
    TWinControl* control;
    std::function<std::string()> text;
  };
  const std::vector<Case> cases = {
      {edit, [&] { return edit->Text(); }},
      {combo, [&] { return combo->Text(); }},
      {spin, [&] { return spin->Text(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    c.control->SetFocus();
    const std::string before = c.text();
    applied = opened = 0;
    Chord({VK_MENU, 'A'});
    EXPECT_EQ(applied, 1);
    OnNextModalWindow([&](HWND) {
      ui_.KeyDown('O');
      ui_.KeyUp('O');
    });
    Chord({VK_MENU, 'F'});
    OnNextModalWindow(nullptr);
    EXPECT_EQ(opened, 1);
    Chord({VK_MENU, 'Q'});  // no mnemonic and no menu item
    EXPECT_EQ(c.text(), before);
  }
}

TEST_F(FormDialogKeys, AMenuShortcutRunsItsItemAndTheKeyGoesNoFurther) {
  auto* menu = new TMainMenu(form_);
  auto* file = new TMenuItem(form_);
  file->SetCaption("&File");
  auto* save = new TMenuItem(form_);
  save->SetCaption("&Save");
  save->SetShortCut(scCtrl | 'S');
  int saved = 0;
  save->SetOnClick(TNotifyEvent([&](TObject*) { ++saved; }));
  file->Add(save);
  menu->Items()->Add(file);
  form_->SetMenu(menu);
  ShowForm();
  first_->SetFocus();
  Chord({VK_CONTROL, 'S'});
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(first_->log, (std::vector<std::string>{"down 17"}));  // Ctrl itself, not the S
}

TEST_F(FormDialogKeys, KeyPreviewLetsTheFormSeeAndStopKeysFirst) {
  form_->SetKeyPreview(true);
  std::vector<std::string> formLog;
  form_->SetOnKeyDown(TKeyEvent([&](TObject* sender, WORD& key, TShiftState) {
    EXPECT_EQ(sender, form_);
    formLog.push_back("down " + std::to_string(key));
    if (key == VK_F2) key = 0;
  }));
  form_->SetOnKeyPress(TKeyPressEvent([&](TObject*, char32_t& key) {
    formLog.push_back("char " + std::to_string(static_cast<unsigned>(key)));
    if (key == 'x') key = 0;
    if (key == 'a') key = 'b';
  }));
  ShowForm();
  first_->SetFocus();
  Keys({VK_F2, 'X', 'A'});
  EXPECT_EQ(formLog, (std::vector<std::string>{"down 113", "down 88", "char 120", "down 65", "char 97"}));
  // F2 and the x were stopped by the form; the a came through as a b.
  EXPECT_EQ(first_->log, (std::vector<std::string>{"down 88", "down 65", "char 98"}));
  // Without key preview the form sees nothing of its controls' keys.
  form_->SetKeyPreview(false);
  formLog.clear();
  Keys({'X'});
  EXPECT_EQ(formLog, std::vector<std::string>{});
}

TEST_F(FormDialogKeys, ActivationGivesTheFocusBackToTheControlThatHadIt) {
  ShowForm();
  second_->SetFocus();
  TForm* other = NewForm(Bounds(500, 40, 200, 150), "Other");
  auto* otherProbe = Put<TKeyProbe>(*other, Bounds(10, 10, 80, 20));
  other->Show();
  Pump();
  EXPECT_EQ(GetFocus(), otherProbe->Handle());
  EXPECT_FALSE(form_->Active());
  EXPECT_EQ(form_->ActiveControl(), second_);
  // A click on the form's caption activates it again.
  ui_.Click({form_->Left() + 60, form_->Top() + 10});
  EXPECT_TRUE(form_->Active());
  EXPECT_EQ(GetFocus(), second_->Handle());
  // Setting the active control of an inactive form focuses it on the next activation.
  form_->SetActiveControl(first_);
  EXPECT_EQ(GetFocus(), first_->Handle());
  other->Show();
  form_->SetActiveControl(third_);
  EXPECT_EQ(GetFocus(), otherProbe->Handle());
  form_->Show();
  EXPECT_EQ(GetFocus(), third_->Handle());
}

TEST_F(FormDialogKeys, TheActiveControlMustBeOnTheForm) {
  TForm* other = NewForm(Bounds(500, 40, 200, 150), "Other");
  auto* elsewhere = Put<TKeyProbe>(*other, Bounds(10, 10, 80, 20), "Elsewhere");
  EXPECT_THROW(form_->SetActiveControl(elsewhere), EInvalidOperation);
  EXPECT_THROW(form_->SetActiveControl(form_), EInvalidOperation);
  form_->SetActiveControl(second_);
  delete second_;
  EXPECT_EQ(form_->ActiveControl(), nullptr);
}

TEST_F(FormDialogKeys, HelpAsksForTheContextOfTheControlMeantOrOfItsNearestParentWithOne) {
  auto* panel = Put<TPanel>(*form_, Bounds(150, 10, 200, 120), "Panel");
  auto* inPanel = Put<TKeyProbe>(*panel, Bounds(10, 10, 80, 20), "InPanel");
  auto* label = Put<TLabel>(*panel, Bounds(10, 60, 80, 16), "Label");
  label->SetCaption("Label");
  form_->SetHelpContext(3);
  panel->SetHelpContext(5);
  first_->SetHelpContext(7);
  label->SetHelpContext(9);
  std::vector<int> asked;
  TFormHelpHandler previous = SetFormHelpHandler([&](int context) { asked.push_back(context); });
  ShowForm();
  for (TWinControl* c : std::initializer_list<TWinControl*>{first_, inPanel, second_}) {
    c->SetFocus();
    Keys({VK_F1});
  }
  // In context-help mode the click names the control, a graphic one too.
  SendMessage(form_->Handle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
  ui_.Click(CentreOf(*label));
  form_->SetHelpContext(0);
  second_->SetFocus();
  Keys({VK_F1});  // no context anywhere: no help
  SetFormHelpHandler(previous);
  EXPECT_EQ(asked, (std::vector<int>{7, 5, 3, 9}));
  EXPECT_EQ(second_->log, std::vector<std::string>{});  // F1 went to help, not to the control
}
