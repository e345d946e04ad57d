// Modal forms: the nested loop runs real input while the other windows are disabled, ends with
// the modal result of the button clicked (mrCancel for the close box or Esc), and gives the
// activation and focus back to the window that had them.
#include "FormFixture.h"

#include "platform/vcl/stdctrls/Button.h"

#include "platform/user/Capture.h"
#include "platform/user/Timers.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/forms/Application.h"

class FormModal : public FormTest {
protected:
  FormModal() {
    main_ = NewForm(Bounds(20, 20, 300, 200), "MainForm");
    edit_ = Put<TKeyProbe>(*main_, Bounds(10, 10, 80, 20), "Edit");
    other_ = Put<TKeyProbe>(*main_, Bounds(10, 40, 80, 20), "Other");
    main_->Show();
    other_->SetFocus();
    Pump();

    dialog_ = NewForm(Bounds(100, 80, 240, 140), "Dialog");
    dialog_->SetBorderStyle(bsDialog);
    field_ = Put<TKeyProbe>(*dialog_, Bounds(20, 20, 180, 20), "Field");
    ok_ = Put<TButton>(*dialog_, Bounds(20, 60, 80, 24), "OkButton");
    ok_->SetModalResult(mrOk);
    ok_->SetDefault(true);
    cancel_ = Put<TButton>(*dialog_, Bounds(120, 60, 80, 24), "CancelButton");
    cancel_->SetModalResult(mrCancel);
    cancel_->SetCancel(true);
  }
  ~FormModal() override { OnNextModalWindow(nullptr); }

  // Runs the dialog modally with the input that `act` injects once its loop runs (from a timer,
  // by when the dialog is painted), and records what the windows look like then.
  TModalResult RunDialog(std::function<void()> act) {
    static std::function<void()> inLoop;
    inLoop = [this, act] {
      seenModal_ = dialog_->Handle();
      mainEnabledMeanwhile_ = IsWindowEnabled(main_->Handle());
      dialogActiveMeanwhile_ = GetActiveWindow() == dialog_->Handle();
      focusMeanwhile_ = GetFocus();
      act();
    };
    OnNextModalWindow([](HWND hwnd) {
      SetTimer(hwnd, 1, 10, [](HWND timerWindow, UINT, UINT_PTR id, DWORD) {
        KillTimer(timerWindow, id);
        inLoop();
      });
    });
    return dialog_->ShowModal();
  }
  void InjectClick(TPoint screen) {
    ui_.MoveTo(screen);
    ui_.Press(mbLeft);
    ui_.Release(mbLeft);
  }
  void InjectKeys(std::initializer_list<int> keys) {
    for (int vk : keys) {
      ui_.KeyDown(vk);
      ui_.KeyUp(vk);
    }
  }

  TForm* main_;
  TKeyProbe* edit_;
  TKeyProbe* other_;
  TForm* dialog_;
  TKeyProbe* field_;  // the first in tab order: it has the focus, so Enter finds the default
  TButton* ok_;
  TButton* cancel_;
  HWND seenModal_;
  bool mainEnabledMeanwhile_ = true;
  bool dialogActiveMeanwhile_ = false;
  HWND focusMeanwhile_;
};

TEST_F(FormModal, EndsWithTheResultOfWhatWasClickedOrPressed) {
  struct Case {
    const char* name;
    std::function<void()> act;
    TModalResult expected;
  };
  const Case cases[] = {
      {"OK clicked", [this] { InjectClick(CentreOf(*ok_)); }, mrOk},
      {"Cancel clicked", [this] { InjectClick(CentreOf(*cancel_)); }, mrCancel},
      {"close box", [this] { InjectClick(CloseBoxOf(*dialog_)); }, mrCancel},
      {"Enter", [this] { InjectKeys({VK_RETURN}); }, mrOk},
      {"Esc", [this] { InjectKeys({VK_ESCAPE}); }, mrCancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mainEnabledMeanwhile_ = true;
    dialog_->SetActiveControl(field_);  // a click on a button before left the focus there
    EXPECT_EQ(RunDialog(c.act), c.expected) << c.name;
    EXPECT_EQ(seenModal_, dialog_->Handle()) << c.name;
    EXPECT_FALSE(mainEnabledMeanwhile_) << c.name;
    EXPECT_TRUE(dialogActiveMeanwhile_) << c.name;
    EXPECT_EQ(focusMeanwhile_, field_->Handle()) << c.name;
    // Afterwards: the dialog hidden, the main form enabled and active, its focus where it was.
    EXPECT_FALSE(dialog_->Visible()) << c.name;
    EXPECT_FALSE(IsWindowVisible(dialog_->Handle())) << c.name;
    EXPECT_FALSE(dialog_->IsModal()) << c.name;
    EXPECT_TRUE(IsWindowEnabled(main_->Handle())) << c.name;
    EXPECT_EQ(GetActiveWindow(), main_->Handle()) << c.name;
    EXPECT_EQ(GetFocus(), other_->Handle()) << c.name;
    EXPECT_EQ(main_->ActiveControl(), other_) << c.name;
  }
  // The keys the dialog used never reached the field, as key or as character.
  EXPECT_EQ(field_->log, std::vector<std::string>{});
}

TEST_F(FormModal, ClicksOnTheDisabledFormsReachNothing) {
  int clicks = 0;
  main_->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));
  EXPECT_EQ(RunDialog([this] {
              InjectClick(main_->ClientToScreen({200, 150}));
              InjectClick(CentreOf(*ok_));
            }),
            mrOk);
  EXPECT_EQ(clicks, 0);
  ui_.Click(main_->ClientToScreen({200, 150}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormModal, OnCloseQueryCanRefuseAndOnCloseCanKeepTheLoopGoing) {
  int queries = 0, closes = 0;
  dialog_->SetOnCloseQuery(TCloseQueryEvent([&](TObject*, bool& canClose) { canClose = ++queries > 1; }));
  dialog_->SetOnClose(TCloseEvent([&](TObject*, TCloseAction& action) {
    if (++closes == 1) action = caNone;
  }));
  // Refused by OnCloseQuery, kept by OnClose, then let go: three clicks, the last one counts.
  const TModalResult result = RunDialog([this] {
    InjectClick(CentreOf(*cancel_));
    InjectClick(CloseBoxOf(*dialog_));
    InjectClick(CentreOf(*ok_));
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(queries, 3);
  EXPECT_EQ(closes, 2);
}

TEST_F(FormModal, AModalFormFreedOnCloseGoesAfterTheLoop) {
  bool gone = false;
  dialog_->SetOnClose(TCloseEvent([](TObject*, TCloseAction& action) { action = caFree; }));
  dialog_->SetOnDestroy(TNotifyEvent([&](TObject*) { gone = true; }));
  EXPECT_EQ(RunDialog([this] { InjectClick(CentreOf(*ok_)); }), mrOk);
  EXPECT_FALSE(gone);
  Pump();
  EXPECT_TRUE(gone);
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
}

TEST_F(FormModal, AFormDestroyedDuringItsLoopEndsItWithCancel) {
  static TForm* doomed;
  doomed = dialog_;
  // From a timer of the main form, which goes on firing while it is disabled.
  const TModalResult result = RunDialog([this] {
    SetTimer(main_->Handle(), 1, 10, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
      KillTimer(hwnd, id);
      delete doomed;
    });
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
  EXPECT_EQ(GetActiveWindow(), main_->Handle());
}

TEST_F(FormModal, AFailingHandlerLeavesTheOtherWindowsEnabled) {
  // Without the application's handlers the error goes out of ShowModal.
  SetControlExceptionHandler(nullptr);
  SetModalLoopStep(nullptr);
  ok_->SetOnClick(TNotifyEvent([](TObject*) { throw EInvalidOperation("no"); }));
  EXPECT_THROW(RunDialog([this] { InjectClick(CentreOf(*ok_)); }), EInvalidOperation);
  Application->Initialize();
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
  EXPECT_FALSE(dialog_->IsModal());
  EXPECT_FALSE(dialog_->Visible());
}

TEST_F(FormModal, OnlyAHiddenEnabledFormCanBeShownModally) {
  main_->Show();
  EXPECT_THROW(main_->ShowModal(), EInvalidOperation);
  dialog_->SetEnabled(false);
  EXPECT_THROW(dialog_->ShowModal(), EInvalidOperation);
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
}

TEST_F(FormModal, AQuitEndsTheLoopWithCancelAndGoesOnToTheLoopOutside) {
  EXPECT_EQ(RunDialog([] { PostQuitMessage(3); }), mrCancel);
  EXPECT_FALSE(dialog_->Visible());
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
  MSG msg;
  ASSERT_TRUE(PeekMessage(msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(FormModal, TheApplicationsLoopTurnRunsTheModalLoopWhenInstalled) {
  int turns = 0;
  TModalLoopStep previous = SetModalLoopStep([&] {
    ++turns;
    MSG msg;
    if (!PeekMessage(msg, nullptr, 0, 0, PM_REMOVE)) return TLoopTurn::Empty;
    if (!IsDialogMessage(msg)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
    return TLoopTurn::Handled;
  });
  const TModalResult result = RunDialog([this] { InjectKeys({VK_RETURN}); });
  SetModalLoopStep(previous);
  EXPECT_EQ(result, mrOk);
  EXPECT_GT(turns, 0);
}

TEST_F(FormModal, AModalFormOpenedFromAModalOneGivesItBackTheActivation) {
  TForm* inner = NewForm(Bounds(160, 130, 160, 100), "Inner");
  auto* yes = Put<TButton>(*inner, Bounds(10, 10, 75, 25), "Yes");
  yes->SetModalResult(mrYes);
  auto* more = Put<TButton>(*dialog_, Bounds(20, 90, 75, 20), "More");
  static std::function<void()> inInnerLoop;
  bool outerEnabledMeanwhile = true, mainEnabledMeanwhile = true;
  inInnerLoop = [&] {
    outerEnabledMeanwhile = IsWindowEnabled(dialog_->Handle());
    mainEnabledMeanwhile = IsWindowEnabled(main_->Handle());
    InjectClick(CentreOf(*yes));
  };
  TModalResult innerResult = mrNone;
  more->SetOnClick(TNotifyEvent([&](TObject*) {
    OnNextModalWindow([](HWND hwnd) {
      SetTimer(hwnd, 2, 10, [](HWND timerWindow, UINT, UINT_PTR id, DWORD) {
        KillTimer(timerWindow, id);
        inInnerLoop();
      });
    });
    innerResult = inner->ShowModal();
    // Back in the outer loop: it is active and enabled again, the main form still disabled.
    EXPECT_TRUE(IsWindowEnabled(dialog_->Handle()));
    EXPECT_FALSE(IsWindowEnabled(main_->Handle()));
    EXPECT_EQ(GetActiveWindow(), dialog_->Handle());
    InjectClick(CentreOf(*ok_));
  }));
  EXPECT_EQ(RunDialog([&] { InjectClick(CentreOf(*more)); }), mrOk);
  EXPECT_EQ(innerResult, mrYes);
  EXPECT_FALSE(outerEnabledMeanwhile);
  EXPECT_FALSE(mainEnabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
  EXPECT_EQ(GetActiveWindow(), main_->Handle());
}
