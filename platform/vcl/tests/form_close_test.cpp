// Closing a form through its close box: OnCloseQuery may refuse, OnClose picks the action, and
// the action hides, minimises, destroys or keeps the form; the main form's close goes to the
// application instead.
#include "FormFixture.h"

namespace {

// Tells when the form it watches is destroyed.
class TDestroyWatch : public TComponent {
public:
  using TComponent::TComponent;
  // This pointer is only compared and not followed, so it may go on pointing at a form that has
  // been destroyed.
  TComponent* watched = nullptr;
  bool gone = false;

protected:
  // Called with opRemove while a component goes away. It reaches this watch because ShownForm
  // asked the form for it with FreeNotification; the watch does not own the form.
  void Notification(TComponent* component, TOperation operation) override {
    if (operation == opRemove && component == watched) gone = true;
    TComponent::Notification(component, operation);
  }
};

}  // namespace

class FormClose : public FormTest {
protected:
  TForm* ShownForm() {
    TForm* form = NewForm(Bounds(50, 50, 240, 160));
    watch_.watched = form;
    // One watch serves several forms in turn, so the flag is cleared before the next form is
    // observed.
    watch_.gone = false;
    form->FreeNotification(&watch_);
    form->Show();
    // The messages caused by showing the form are handled here, so that a test starts with the
    // window in place.
    Pump();
    return form;
  }
  void ClickCloseBox(TForm* form) {
    ui_.Click(CloseBoxOf(*form));
    // A form closed with caFree is destroyed while the messages are pumped, so the pointer may be
    // dead when this returns.
    Pump();
  }

  TDestroyWatch watch_{nullptr};
};

TEST_F(FormClose, TheCloseBoxDoesWhatOnCloseAsks) {
  struct Case {
    TCloseAction action;
    bool visible, iconic;
  };
  // A minimised form still counts as visible, both for the window and for the form; only IsIconic
  // tells it from one left alone.
  const Case cases[] = {{caHide, false, false}, {caNone, true, false}, {caMinimize, true, true}};
  for (const Case& c : cases) {
    TForm* form = ShownForm();
    int calls = 0;
    form->SetOnClose(TCloseEvent([&](TObject* sender, TCloseAction& action) {
      EXPECT_EQ(sender, form);
      EXPECT_EQ(action, caHide);  // what a form does unless told otherwise
      action = c.action;
      ++calls;
    }));
    ClickCloseBox(form);
    EXPECT_EQ(calls, 1) << GetEnumName(c.action);
    EXPECT_FALSE(watch_.gone) << GetEnumName(c.action);
    EXPECT_EQ(IsWindowVisible(form->Handle()), c.visible) << GetEnumName(c.action);
    EXPECT_EQ(form->Visible(), c.visible) << GetEnumName(c.action);
    EXPECT_EQ(IsIconic(form->Handle()), c.iconic) << GetEnumName(c.action);
    // None of the three actions destroys the form, so it is deleted here before the next one is
    // made.
    delete form;
  }
}

TEST_F(FormClose, CaFreeFromTheCloseBoxDestroysTheForm) {
  TForm* form = ShownForm();
  form->SetOnClose(TCloseEvent([](TObject*, TCloseAction& action) { action = caFree; }));
  // The handle is saved first, since the form can no longer be asked for it after the click.
  const HWND hwnd = form->Handle();
  ClickCloseBox(form);
  EXPECT_TRUE(watch_.gone);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_TRUE(LiveForms().empty());
}

TEST_F(FormClose, AFreedFormGoesOnlyOnceTheMessagesInHandAreDone) {
  TForm* form = ShownForm();
  form->SetOnClose(TCloseEvent([](TObject*, TCloseAction& action) { action = caFree; }));
  // Close with caFree only marks the form for release. The form and its window stay usable until
  // Pump, so a second Close, or code still running in one of its handlers, does not meet a dead
  // object.
  form->Close();
  form->Close();  // released twice, destroyed once
  EXPECT_FALSE(watch_.gone);
  EXPECT_TRUE(IsWindow(form->Handle()));
  Pump();
  EXPECT_TRUE(watch_.gone);
}

TEST_F(FormClose, OnCloseQueryCanKeepTheFormOpen) {
  TForm* form = ShownForm();
  bool allow = false;
  int closes = 0;
  // The handler reads allow by reference, so the same handler refuses the first close and lets the
  // second through.
  form->SetOnCloseQuery(TCloseQueryEvent([&](TObject*, bool& canClose) { canClose = allow; }));
  form->SetOnClose(TCloseEvent([&](TObject*, TCloseAction&) { ++closes; }));
  ClickCloseBox(form);
  EXPECT_TRUE(form->Visible());
  // A refusal ends the close before OnClose is asked.
  EXPECT_EQ(closes, 0);
  allow = true;
  form->Close();
  // The OnClose handler left the action alone, so the default, caHide, was carried out.
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(closes, 1);
}

TEST_F(FormClose, TheMainFormsCloseGoesToTheApplication) {
  TForm* main = ShownForm();
  TForm* other = NewForm(Bounds(300, 50, 100, 100));
  other->Show();
  std::vector<TCustomForm*> asked;
  // The handler sees the close of both forms. Returning true takes the close over, so main stays
  // as it is; returning false lets other close in the usual way and hide.
  TMainFormCloseHandler previous = SetMainFormCloseHandler([&](TCustomForm* form) {
    asked.push_back(form);
    return form == main;
  });
  main->Close();
  other->Close();
  // The handler refers to locals of this test, so the previous one is put back before they go out
  // of scope.
  SetMainFormCloseHandler(previous);
  EXPECT_EQ(asked, (std::vector<TCustomForm*>{main, other}));
  EXPECT_TRUE(main->Visible());   // the application ends; the form is left as it is
  EXPECT_FALSE(other->Visible());
}

TEST_F(FormClose, OnDestroyRunsOnceWhenTheFormGoes) {
  // The form is not shown at any point, so OnDestroy does not depend on a window having been
  // visible.
  TForm* form = NewForm(Bounds(0, 0, 100, 100));
  int destroyed = 0;
  form->SetOnDestroy(TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, form);
    ++destroyed;
  }));
  delete form;
  EXPECT_EQ(destroyed, 1);
}
