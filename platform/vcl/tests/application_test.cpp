// The application object: what it takes from the program, its forms and main form, its loop,
// and what it does with an exception no handler caught.
#include "ApplicationFixture.h"

#include <filesystem>

#include "ControlsFixture.h"
#include "platform/backend/VirtualKeys.h"
#include "platform/core/Resources.h"
#include "platform/gdi/ImageFile.h"
#include "platform/vcl/forms/ScreenObject.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/menus/Menus.h"
#include "platform/vcl/stdctrls/Timer.h"

namespace {

// Declared ahead of the class because the constructor compares the global with its own address.
class TRecordingForm;
TRecordingForm* recordingForm = nullptr;

// Notes whether the global reference was already set while its constructor ran.
class TRecordingForm : public TForm {
public:
  // The comparison holds only if CreateForm stores the new object's address in the reference
  // before it runs this constructor; an assignment after construction would come too late.
  explicit TRecordingForm(TComponent* owner) : TForm(owner), referenceSetFirst(recordingForm == this) {}
  bool referenceSetFirst;
};

// A type of the tests' own, so that the application has to catch it through its base class.
class TFailingError : public Exception {
public:
  using Exception::Exception;
};

TEST_F(ApplicationTest, TitleExeNameAndIconComeFromTheProgram) {
  const std::filesystem::path exe = Application->ExeName();
  EXPECT_TRUE(exe.is_absolute());
  EXPECT_TRUE(std::filesystem::exists(exe));
  EXPECT_EQ(exe.filename(), "platform_tests");
  EXPECT_EQ(Application->Title(), "platform_tests");

  // The program's "MAINICON", not one of a library's.
  ASSERT_FALSE(Application->Icon()->Empty());
  const Bitmap expected = ReadBmp(LoadResource(HInstance(), "MAINICON", RT_ICON));
  TBitmap paper;
  paper.SetSize(expected.Width(), expected.Height());
  // Drawn at its own size, so that the icon's pixels can be compared one to one with those of the
  // resource.
  paper.Canvas()->Draw(0, 0, Application->Icon());
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x) EXPECT_EQ(paper.Canvas()->Pixels(x, y), expected.Pixel(x, y));
}

TEST_F(ApplicationTest, TheFirstFormCreatedIsTheMainForm) {
  // The global outlives a test, so a pointer left from an earlier run in the same process is
  // cleared first.
  recordingForm = nullptr;
  Application->CreateForm(recordingForm);
  ASSERT_NE(recordingForm, nullptr);
  EXPECT_TRUE(recordingForm->referenceSetFirst);  // handlers of its creation may use it
  EXPECT_EQ(recordingForm->Owner(), Application);
  EXPECT_EQ(Application->MainForm(), recordingForm);

  TForm* second = nullptr;
  Application->CreateForm(second);
  EXPECT_EQ(Application->MainForm(), recordingForm);
  EXPECT_FALSE(recordingForm->Visible());  // shown by Run, not by creation

  // Deleting the main form has to clear the application's pointer to it; the second form does not
  // move up in its place.
  delete recordingForm;
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndEndsWhenItCloses) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetBounds(100, 100, 300, 200);
  TButton* button = AddButton(*form, Bounds(20, 20, 80, 25), "Count");
  int clicks = 0;
  button->SetOnClick(TNotifyEvent([&](TObject*) { ++clicks; }));

  int step = 0;
  bool shownWhileRunning = false;
  // Each idle call plays one step, once the input of the step before has been handled. Returning
  // true keeps the loop going and false ends it.
  WhileIdle([&] {
    switch (step++) {
      case 0:
        shownWhileRunning = IsWindowVisible(form->Handle());
        InjectClick(CentreOf(*button));
        return true;
      case 1: InjectClick(CloseBoxOf(*form)); return true;
      default: return step < 10;  // the close ends the loop before this gives up
    }
  });
  Application->Run();
  EXPECT_TRUE(shownWhileRunning);
  EXPECT_EQ(clicks, 1);
  // Had the close been ignored, the default branch would have counted step up to 10 and ended the
  // loop itself. A lower count shows that the click on the close box did it.
  EXPECT_LT(step, 10);
  EXPECT_TRUE(Application->Terminated());
  // The main form is left as it was; it goes with the application.
  EXPECT_EQ(Application->MainForm(), form);
}

TEST_F(ApplicationTest, RunEndsOnTerminateAndCanRunAgain) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  int idles = 0;
  // The first two idle calls return true and the third returns false, which ends the run with
  // idles at 3.
  WhileIdle([&] { return ++idles < 3; });
  Application->Run();
  EXPECT_EQ(idles, 3);
  EXPECT_TRUE(Application->Terminated());
  EXPECT_TRUE(form->Visible());

  // A Terminate before Run ends it as soon as the loop meets the quit.
  Application->Terminate();
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(ApplicationTest, ProcessMessagesRunsPostedMessagesAndPaintsThenReturns) {
  // Placed at x 400, clear of the form, so that it covers none of the pixels read below.
  const HWND recorder = CreateTop({400, 0, 440, 40});
  TForm* form = NewForm(Bounds(0, 0, 200, 150));
  auto* probe = Put<TProbeGraphic>(*form, Bounds(10, 10, 40, 40));
  probe->SetColor(clBlue);
  form->Show();
  ui_.RunUntilIdle();
  const TPoint inside = CentreOf(*probe);
  // Makes sure that the probe was on the screen in blue, so that the red found later can only come
  // from a new paint.
  ASSERT_EQ(ScreenPixel(inside.X, inside.Y), clBlue);

  ClearLog();
  PostMessage(recorder, WM_USER, 1, 0);
  PostMessage(recorder, WM_USER, 2, 0);
  probe->SetColor(clRed);
  Application->ProcessMessages();
  // Both posted messages must arrive, in the order they were posted.
  ExpectSequence(Take({WM_USER}), {{recorder, WM_USER, 1}, {recorder, WM_USER, 2}});
  EXPECT_EQ(ScreenPixel(inside.X, inside.Y), clRed);
  MSG msg;
  // Looks without removing: ProcessMessages has to leave the queue empty.
  EXPECT_FALSE(PeekMessage(msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(ApplicationTest, ProcessMessagesLeavesAQuitForTheLoopThatOwnsTheProgram) {
  const HWND recorder = CreateTop({400, 0, 440, 40});
  ui_.RunUntilIdle();
  ClearLog();
  PostMessage(recorder, WM_USER, 0, 0);
  // The quit carries 3 as its exit code, which is how the test recognizes it further down.
  PostQuitMessage(3);
  Application->ProcessMessages();
  ExpectSequence(Take({WM_USER}), {{recorder, WM_USER}});
  EXPECT_TRUE(Application->Terminated());
  MSG msg;
  // ProcessMessages notes the quit in Terminated but must leave it in the queue with its exit
  // code, or an outer loop would never learn that it should end.
  ASSERT_TRUE(PeekMessage(msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(ApplicationTest, HandleMessageTakesOneMessageOrIsIdle) {
  const HWND recorder = CreateTop({400, 0, 440, 40});
  ui_.RunUntilIdle();
  int idles = 0;
  Application->SetOnIdle(TIdleEvent([&](TObject*, bool& done) {
    ++idles;
    // Leaving done false says that the handler wants more idle time, so HandleMessage has no cause
    // to wait for a message.
    done = false;
  }));
  ClearLog();
  PostMessage(recorder, WM_USER, 1, 0);
  PostMessage(recorder, WM_USER, 2, 0);
  Application->HandleMessage();
  ExpectSequence(Take({WM_USER}), {{recorder, WM_USER, 1}});
  Application->HandleMessage();
  ExpectSequence(Take({WM_USER}), {{recorder, WM_USER, 2}});
  EXPECT_EQ(idles, 0);
  // The queue is empty by now, so this third call is the first to reach OnIdle.
  Application->HandleMessage();
  EXPECT_EQ(idles, 1);
}

TEST_F(ApplicationTest, TheLoopRunsMenuShortcutsBeforeTheKeyReachesTheControl) {
  TForm* form = NewForm(Bounds(0, 0, 300, 200));
  auto* menu = new TMainMenu(form);
  auto* item = new TMenuItem(form);
  item->SetCaption("&New");
  item->SetShortCut(TextToShortCut("Ctrl+N"));
  int runs = 0;
  item->SetOnClick(TNotifyEvent([&](TObject*) { ++runs; }));
  menu->Items()->Add(item);
  form->SetMenu(menu);
  auto* keys = Put<TKeyProbe>(*form, Bounds(10, 10, 50, 50));
  form->Show();
  // The probe needs the focus, since it is the control that would log the N if the shortcut let it
  // through.
  keys->SetFocus();
  ui_.RunUntilIdle();

  // Ctrl is held around the whole press of N, so that the loop sees Ctrl+N when the key arrives.
  ui_.KeyDown(VK_CONTROL);
  InjectKey('N');
  ui_.KeyUp(VK_CONTROL);
  Application->ProcessMessages();
  EXPECT_EQ(runs, 1);
  // The shortcut is used up: the focused control sees Ctrl go down, but neither N nor a character.
  for (const std::string& entry : keys->log) EXPECT_EQ(entry, "down " + std::to_string(VK_CONTROL));
}

TEST_F(ApplicationTest, AnExceptionInAClickIsShownAndTheProgramGoesOn) {
  Application->SetTitle("Accounts");
  TForm* form = nullptr;
  Application->CreateForm(form);
  form->SetBounds(100, 100, 300, 200);
  TButton* failing = AddButton(*form, Bounds(20, 20, 80, 25), "Fail");
  failing->SetOnClick(TNotifyEvent([](TObject*) { throw TFailingError("The disk is full"); }));
  TButton* counting = AddButton(*form, Bounds(120, 20, 80, 25), "Count");
  int counted = 0;
  counting->SetOnClick(TNotifyEvent([&](TObject*) { ++counted; }));

  ShownBox box;
  int step = 0;
  WhileIdle([&] {
    switch (step++) {
      case 0:
        // The box must be expected before the click, because it runs its own loop inside the
        // click's handling and has to be answered from there.
        OnNextBox(box, [this](TCustomForm&) { InjectKey(VK_RETURN); });
        InjectClick(CentreOf(*failing));
        return true;
      // This click counts only if the loop survived the exception and the box no longer blocks the
      // form.
      case 1: InjectClick(CentreOf(*counting)); return true;
      // Step has already been raised here: the third idle call sees 3 and goes on, the fourth sees
      // 4 and ends the run.
      default: return step < 4;
    }
  });
  Application->Run();
  EXPECT_TRUE(box.shown);
  // The box takes its caption from the application's title, set at the start of the test.
  EXPECT_EQ(box.caption, "Accounts");
  EXPECT_EQ(box.text, "The disk is full");
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(Screen->FormCount(), 1);  // the box is gone
}

TEST_F(ApplicationTest, OnExceptionReplacesTheMessageBox) {
  TForm* form = NewForm(Bounds(0, 0, 300, 200));
  TButton* failing = AddButton(*form, Bounds(20, 20, 80, 25), "Fail");
  failing->SetOnClick(TNotifyEvent([](TObject*) { throw TFailingError("Not now"); }));
  form->Show();
  ui_.RunUntilIdle();

  std::vector<std::string> handled;
  Application->SetOnException(TExceptionEvent([&](TObject* sender, const Exception& e) {
    EXPECT_EQ(sender, Application);
    handled.push_back(e.Message());
  }));
  bool boxShown = false;
  // Any modal window would set the flag, so the check at the end covers more than the message box.
  OnNextModalWindow([&](HWND) { boxShown = true; });
  ui_.Click(CentreOf(*failing));
  // The second click shows that the handler stays assigned and that the form still takes input
  // after an exception.
  ui_.Click(CentreOf(*failing));
  EXPECT_EQ(handled, (std::vector<std::string>{"Not now", "Not now"}));
  EXPECT_FALSE(boxShown);
}

TEST_F(ApplicationTest, HelpGoesToOnHelpThenToTheHelpFile) {
  // One row of the table: the help file, what the handler does if there is one, and the addresses
  // that should have been opened.
  struct Case {
    const char* name;
    std::string helpFile;
    bool handlerCallsHelp;  // OnHelp assigned and leaving CallHelp true, or none
    bool assigned;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"file", "manual.html", true, false, {"manual.html#42"}},
      {"handler then file", "manual.html", true, true, {"manual.html#42"}},
      {"handler only", "manual.html", false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Application->SetHelpFile(c.helpFile);
    std::vector<std::pair<WORD, int>> asked;
    Application->SetOnHelp(c.assigned ? THelpEvent([&](WORD command, int data, bool& callHelp) {
      asked.emplace_back(command, data);
      // CallHelp decides whether the help file is still opened after the handler has run; the
      // handler's own result is true either way.
      callHelp = c.handlerCallsHelp;
      return true;
    })
                                      : THelpEvent());
    // The display keeps adding to one list over all the cases, so only the entries after this
    // count belong to the current one.
    const std::size_t before = display_->OpenedURLs().size();
    Application->HelpContext(42);
    const std::vector<std::string> opened(display_->OpenedURLs().begin() + static_cast<long>(before),
                                          display_->OpenedURLs().end());
    // The topic number follows the file name as a fragment, so topic 42 of manual.html opens as
    // manual.html#42.
    EXPECT_EQ(opened, c.opened);
    if (c.assigned) {
      EXPECT_EQ(asked, (std::vector<std::pair<WORD, int>>{{HELP_CONTEXT, 42}}));
    }
  }
}

TEST_F(ApplicationTest, WithoutAHelpFileABoxSaysThereIsNoHelp) {
  struct Case {
    const char* name;
    std::function<void()> ask;
    std::string text;
  };
  const Case cases[] = {
      {"context", [] { Application->HelpContext(17); }, "No help is available for topic 17."},
      {"keyword", [] { Application->HelpKeyword("Margins"); }, "No help is available for \"Margins\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShownBox box;
    // Set up before asking, as the help call returns only after the box has been closed by this
    // Enter.
    OnNextBox(box, [this](TCustomForm&) { InjectKey(VK_RETURN); });
    c.ask();
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.text, c.text);
  }
}

TEST_F(ApplicationTest, OnHelpSeesTheKeywordAskedFor) {
  std::string seen;
  Application->SetOnHelp(THelpEvent([&](WORD command, int, bool& callHelp) {
    EXPECT_EQ(command, HELP_KEY);
    // The event's arguments are not used for the keyword; the handler reads it from the
    // application while the call is running.
    seen = Application->CurrentHelpKeyword();
    callHelp = false;
    return true;
  }));
  EXPECT_TRUE(Application->HelpKeyword("Printing"));
  EXPECT_EQ(seen, "Printing");
  // The keyword lasts only as long as the request, so it is empty again once HelpKeyword has
  // returned.
  EXPECT_EQ(Application->CurrentHelpKeyword(), "");
}

}  // namespace

namespace {

TEST_F(ApplicationTest, AnErrorAgainWhileOneIsShownOnlyBeeps) {
  TForm* form = NewForm(Bounds(0, 0, 200, 150));
  form->Show();
  auto* timer = new TTimer(form);
  timer->SetInterval(100);
  timer->SetOnTimer(TNotifyEvent([](TObject*) { throw TFailingError("The clock failed"); }));
  ui_.RunUntilIdle();

  ShownBox box;
  int formsWhileShown = 0;
  std::size_t beepsWhileShown = 0;
  OnNextBox(box, [&](TCustomForm&) {
    // Counted from inside the box, so that a beep made while it opened is left out.
    const std::size_t before = display_->Beeps().size();
    // With an interval of 100, 350 holds three ticks and stops halfway to a fourth. They fire
    // while the box is still up, and their errors must not open more boxes.
    ui_.AdvanceClock(350);  // three more ticks, each failing
    formsWhileShown = Screen->FormCount();
    beepsWhileShown = display_->Beeps().size() - before;
    // Stopped before Enter closes the box, or a later tick could fail again and open a new one.
    timer->SetEnabled(false);
    InjectKey(VK_RETURN);
  });
  // The first tick fails and opens the box. This call does not return until the steps above have
  // run and the box is closed.
  ui_.AdvanceClock(100);
  EXPECT_TRUE(box.shown);
  EXPECT_EQ(box.text, "The clock failed");
  EXPECT_EQ(formsWhileShown, 2);  // the form and one box
  EXPECT_EQ(beepsWhileShown, 3u);
  EXPECT_EQ(Screen->FormCount(), 1);
}

}  // namespace
