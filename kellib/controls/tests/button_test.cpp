// The kinded button: what a kind sets, when the button stops being of its kind, the Help and
// Close clicks, and what a form file keeps of it.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <memory>

#include "kellib/controls/KelCtrls.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/user/Screen.h"
#include "platform/vcl/forms/Forms.h"

namespace {

// Runs the kinded button through its life: set from code, changed by hand, clicked on a headless
// screen, used in a modal form and stored as text. The fixture owns a form for the tests that need
// one, and MakeButton connects each button's click to log_. An empty log after a click therefore
// means that the kind's own action took the place of OnClick, while "click Button" means an
// ordinary click.
class KelButtonTest : public KelControlTest {
protected:
  KelButtonTest() {
    RegisterClasses({&TForm::StaticClass()});
    form_.reset(TCustomForm::CreateNew(nullptr));
    form_->SetName("Dialog");
    form_->SetBounds(20, 20, 300, 200);
  }

  TKelButton& MakeButton(TWinControl& parent, TKelButtonKind kind) {
    auto& button = Make<TKelButton>(parent, Bounds(10, 10, 90, 25), "Button");
    button.SetKind(kind);
    button.SetOnClick(TNotifyEvent(&log_, &EventLog::Clicked));
    return button;
  }
  // Messages are run until idle before the click, so that windows just shown are ready for it, and
  // again afterwards, so that its effects are in place when the test looks. The point (5, 5) is in
  // the control's own coordinates.
  void ClickOn(TControl& control) {
    ui_.RunUntilIdle();
    ui_.Click(control.ClientToScreen({5, 5}));
    ui_.RunUntilIdle();
  }

  std::unique_ptr<TForm> form_;
  EventLog log_;
};

TEST_F(KelButtonTest, EveryKindSetsCaptionFlagsAndModalResult) {
  for (int k = kbkOk; k < KelButtonKindCount; ++k) {
    const auto kind = static_cast<TKelButtonKind>(k);
    SCOPED_TRACE(GetEnumName(kind));
    // The button has neither owner nor parent: a kind must take effect without a window.
    TKelButton button(nullptr);
    button.SetKind(kind);
    const TKelButtonKindInfo& info = KelButtonKindInfo(kind);
    EXPECT_EQ(button.GetKind(), kind);
    EXPECT_EQ(button.Caption(), KelText(info.CaptionNumber));
    EXPECT_EQ(button.Default(), info.Default);
    EXPECT_EQ(button.Cancel(), info.Cancel);
    EXPECT_EQ(button.ModalResult(), info.ModalResult);
  }
  TKelButton button(nullptr);
  button.SetKind(kbkCancelRus);
  EXPECT_EQ(button.Caption(), "Отмена");
  EXPECT_TRUE(button.Cancel());
  EXPECT_FALSE(button.Default());
  EXPECT_EQ(button.ModalResult(), mrCancel);
  // The same button goes from a Cancel kind to a Yes kind, so the Cancel flag left by the first
  // has to be cleared by the second.
  button.SetKind(kbkYesSlk);
  EXPECT_EQ(button.Caption(), "Án&o");
  EXPECT_FALSE(button.Cancel());
}

// Changes that take a button of a default, not cancelling kind away from its kind.
struct Drift {
  const char* name;
  void (*drift)(TKelButton&);
};
const Drift kDrifts[] = {
    {"ModalResult", [](TKelButton& b) { b.SetModalResult(mrOk); }},
    {"Default", [](TKelButton& b) { b.SetDefault(false); }},
    {"Cancel", [](TKelButton& b) { b.SetCancel(true); }},
};

TEST_F(KelButtonTest, CustomKeepsWhatTheKindSetAndOnlyChangedFlagsOrResultsMakeAButtonCustom) {
  TKelButton button(nullptr);
  button.SetKind(kbkNoGer);
  button.SetKind(kbkCustom);
  EXPECT_EQ(button.Caption(), KelButtonKindCaption(kbkNoGer));
  EXPECT_TRUE(button.Cancel());
  EXPECT_EQ(button.ModalResult(), mrNo);

  button.SetKind(kbkYes);
  button.SetCaption("&Sure");
  EXPECT_EQ(button.GetKind(), kbkYes);
  button.SetModalResult(mrOk);
  EXPECT_EQ(button.GetKind(), kbkCustom);
  EXPECT_EQ(button.Caption(), "&Sure");

  for (const Drift& d : kDrifts) {
    TKelButton other(nullptr);
    other.SetKind(kbkFinish);
    d.drift(other);
    EXPECT_EQ(other.GetKind(), kbkCustom) << d.name;
  }
}

TEST_F(KelButtonTest, SettingTheKindAButtonDriftedFromAppliesItAgain) {
  // The kind is not read between the drift and setting it again.
  for (const Drift& d : kDrifts) {
    SCOPED_TRACE(d.name);
    TKelButton button(nullptr);
    button.SetKind(kbkYes);
    button.SetCaption("&Sure");
    d.drift(button);
    button.SetKind(kbkYes);
    EXPECT_EQ(button.GetKind(), kbkYes);
    EXPECT_EQ(button.ModalResult(), mrYes);
    EXPECT_TRUE(button.Default());
    EXPECT_FALSE(button.Cancel());
    EXPECT_EQ(button.Caption(), KelButtonKindCaption(kbkYes));
  }
}

TEST_F(KelButtonTest, HelpShowsTheNearestHelpContextInsteadOfClicking) {
  std::vector<unsigned> shown;
  // Stands in for the help system and records the topics asked for; returning true reports the
  // request as handled.
  const HelpHandler before = SetHelpHandler([&](const std::string&, unsigned command, unsigned topic) {
    EXPECT_EQ(command, HELP_CONTEXT);
    shown.push_back(topic);
    return true;
  });
  auto& panel = Make<TKelPanel>(*form_, Bounds(0, 0, 200, 100));
  // The button is given no help context of its own, so the 15 has to be found on its parent.
  panel.SetHelpContext(15);
  TKelButton& button = MakeButton(panel, kbkHelpGer);
  form_->Show();
  ClickOn(button);
  EXPECT_EQ(shown, std::vector<unsigned>{15});
  EXPECT_TRUE(log_.Take().empty());

  // Zero counts as no context. With none left to find, no topic is added to shown and the click
  // goes to OnClick instead.
  panel.SetHelpContext(0);
  ClickOn(button);
  EXPECT_EQ(shown, std::vector<unsigned>{15});
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"click Button"});
  // The handler refers to the local vector shown, so it has to be replaced before the test
  // returns.
  SetHelpHandler(before);
}

TEST_F(KelButtonTest, CloseClosesItsFormInsteadOfClicking) {
  TKelButton& button = MakeButton(*form_, kbkCloseFr);
  form_->Show();
  ClickOn(button);
  EXPECT_FALSE(form_->Visible());
  EXPECT_TRUE(log_.Take().empty());

  // Without a form it is an ordinary click.
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  // This button sits on a plain test root, so there is no form for it to close.
  TKelButton& loose = MakeButton(root, kbkClose);
  ClickOn(loose);
  EXPECT_EQ(log_.Take(), std::vector<std::string>{"click Button"});
}

TEST_F(KelButtonTest, InAModalFormEnterAndEscPressTheButtonsTheKindsMadeDefaultAndCancel) {
  auto& yes = Make<TKelButton>(*form_, Bounds(10, 10, 80, 25));
  yes.SetKind(kbkYesGer);
  auto& no = Make<TKelButton>(*form_, Bounds(100, 10, 80, 25));
  no.SetKind(kbkNoGer);
  const struct {
    int key;
    TModalResult result;
  } cases[] = {{VK_RETURN, mrYes}, {VK_ESCAPE, mrNo}};
  for (const auto& c : cases) {
    // ShowModal does not return until the form is finished, so the key press has to be arranged
    // beforehand. Enter presses the default button and gives mrYes, Esc presses the cancel button
    // and gives mrNo.
    OnNextModalWindow([&](HWND) { ui_.PressKey(c.key); });
    EXPECT_EQ(form_->ShowModal(), c.result) << c.key;
  }
}

TEST_F(KelButtonTest, AStoredButtonKeepsItsOwnCaptionAndStoresOnlyWhatItsKindDoesNotSay) {
  RegisterClasses({&TTestRoot::StaticClass()});
  // In Own the caption comes before the kind, so setting the kind while loading must not replace
  // it with the kind's caption. Plain leaves everything to its kind, and Free has no kind and
  // states its settings itself.
  std::unique_ptr<TComponent> root = ReadComponent(
      "object Root: TTestRoot\n"
      "  object Own: TKelButton\n    Caption = '&Jawohl'\n    Kind = kbkYesGer\n  end\n"
      "  object Plain: TKelButton\n    Kind = kbkNoGer\n  end\n"
      "  object Free: TKelButton\n    Caption = 'Go'\n    Default = True\n    ModalResult = 1\n  end\n"
      "end\n");
  auto& own = dynamic_cast<TKelButton&>(*root->FindComponent("Own"));
  auto& plain = dynamic_cast<TKelButton&>(*root->FindComponent("Plain"));
  auto& free = dynamic_cast<TKelButton&>(*root->FindComponent("Free"));
  EXPECT_EQ(own.Caption(), "&Jawohl");
  EXPECT_EQ(own.GetKind(), kbkYesGer);
  EXPECT_TRUE(own.Default());
  EXPECT_EQ(own.ModalResult(), mrYes);
  EXPECT_EQ(plain.Caption(), KelButtonKindCaption(kbkNoGer));
  EXPECT_TRUE(plain.Cancel());
  EXPECT_EQ(free.GetKind(), kbkCustom);
  EXPECT_TRUE(free.Default());

  const std::string written = WriteComponent(*root);
  EXPECT_NE(written.find("Caption = '&Jawohl'"), std::string::npos) << written;
  EXPECT_NE(written.find("Kind = kbkNoGer"), std::string::npos) << written;
  // Only Plain is a cancel button, and its kind already says so, as it does for the caption
  // checked next.
  EXPECT_EQ(written.find("Cancel = True"), std::string::npos) << written;
  EXPECT_EQ(written.find(KelButtonKindCaption(kbkNoGer)), std::string::npos) << written;
  // Free has no kind to imply its Default flag, so the flag has to be written, while kbkCustom
  // itself is left out.
  EXPECT_NE(written.find("Default = True"), std::string::npos) << written;
  EXPECT_EQ(written.find("Kind = kbkCustom"), std::string::npos) << written;
}

}  // namespace
