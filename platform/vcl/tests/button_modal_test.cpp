#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FormFixture.h"
#include "platform/user/Automation.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "StdControlsFixture.h"

namespace {

class ButtonModal : public FormTest {
protected:
  ButtonModal() {
    form = NewForm(Bounds(100, 80, 320, 200), "Dialog");
    edit = Put<TKeyProbe>(*form, Bounds(10, 10, 120, 20), "Edit");
    ok = Put<TButton>(*form, Bounds(10, 120, 75, 25), "Ok");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel = Put<TButton>(*form, Bounds(90, 120, 75, 25), "Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    retry = Put<TButton>(*form, Bounds(170, 120, 75, 25), "Retry");
    retry->SetCaption("&Retry");
    retry->SetModalResult(mrRetry);
    close = Put<TBitBtn>(*form, Bounds(10, 150, 75, 25), "Close");
    close->SetKind(bkClose);
    form->SetActiveControl(edit);
  }

  // Shows the form modally and acts on it as it starts: the input given is handled by the
  // form's own loop.
  TModalResult RunModal(const std::function<void()>& act) {
    OnNextModalWindow([&](HWND) { act(); });
    return form->ShowModal();
  }
  // The display learns where the form is once the form's loop has shown it.
  void Click(const TControl& c) {
    ui_.RunUntilIdle();
    ui_.MoveTo(CentreOf(c));
    ui_.Press(mbLeft);
    ui_.Release(mbLeft);
  }
  void Key(int vk) {
    ui_.KeyDown(vk);
    ui_.KeyUp(vk);
  }

  TForm* form;
  TKeyProbe* edit;
  TButton *ok, *cancel, *retry;
  TBitBtn* close;
};

TEST_F(ButtonModal, TheButtonsEndTheModalFormWithTheirResult) {
  struct Case {
    const char* name;
    std::function<void()> act;
    TModalResult result;
  } cases[] = {
      {"Enter presses the default button", [this] { Key(VK_RETURN); }, mrOk},
      {"Esc presses the cancel button", [this] { Key(VK_ESCAPE); }, mrCancel},
      {"a click on a button", [this] { Click(*retry); }, mrRetry},
      {"Alt and the accelerator", [this] {
         ui_.KeyDown(VK_MENU);
         Key(VK_R);
         ui_.KeyUp(VK_MENU);
       }, mrRetry},
      {"a close button closes the form", [this] { Click(*close); }, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunModal(c.act), c.result);
    EXPECT_FALSE(form->Visible());
  }
}

TEST_F(ButtonModal, AButtonWithoutAModalResultLeavesTheFormOpen) {
  retry->SetModalResult(mrNone);
  EventCounter clicks;
  retry->SetOnClick(clicks.Event());
  // The click leaves the form running, so the Esc after it is what ends it.
  EXPECT_EQ(RunModal([this] {
              Click(*retry);
              Key(VK_ESCAPE);
            }),
            mrCancel);
  EXPECT_EQ(clicks.count, 1);
}

}  // namespace
