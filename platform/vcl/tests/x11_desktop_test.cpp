// Forms on the real desktop, on a bare X server and under a real window manager: menus leave
// their owner active, modal dialogs stay above their owner, minimising, restoring and maximising
// go as a person expects, closes from outside reach the form.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "RunUntil.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/tests/XClient.h"
#include "platform/backend/tests/XDesktops.h"
#include "platform/backend/tests/XdndSource.h"
#include "platform/user/Activation.h"
#include "platform/user/Automation.h"
#include "platform/user/Capture.h"
#include "platform/user/Desktop.h"
#include "platform/user/DropFiles.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/QueueSources.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/menus/Menus.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

class X11Forms : public testing::TestWithParam<XDesktop> {
protected:
  void SetUp() override {
    REQUIRE_X_DESKTOP(GetParam(), display_);
    X11Options options;
    options.display = display_.c_str();
    auto owned = std::make_unique<X11Backend>(options);
    backend_ = owned.get();
    desktop_ = std::make_unique<Desktop>(std::move(owned));
    client_ = std::make_unique<XClient>(display_);
  }
  void TearDown() override {
    forms_.clear();  // before their desktop
    desktop_.reset();
  }
  bool Managed() const { return GetParam() == XDesktop::WindowManager; }

  TForm& NewForm(const TRect& bounds, TFormBorderStyle border = bsSizeable) {
    forms_.emplace_back(TCustomForm::CreateNew<TForm>(nullptr));
    TForm& form = *forms_.back();
    form.SetBorderStyle(border);
    form.SetBoundsRect(bounds);
    return form;
  }
  xcb_window_t Native(TCustomForm& form) {
    return backend_->NativeWindow(desktop_->DisplayWindowOf(form.Handle()));
  }
  // Until the server, the window manager and our queue have handled all there is.
  void Settle() {
    backend_->Sync();
    client_->WaitForWindowManager();
    backend_->Sync();
    Application->ProcessMessages();
  }
  // Routes what the display reported, from inside a modal loop that has not turned yet.
  void RouteDisplayEvents() {
    backend_->Sync();
    client_->WaitForWindowManager();
    backend_->Sync();
    PullDisplayEvents(0);
    while (ProcessNextInput()) {
    }
  }
  void Click(TPoint screen) {
    client_->MovePointer(screen);
    client_->Button(1, true);
    client_->Button(1, false);
    client_->Sync();
  }
  // What the program answered a drag from another program: the status of its last position, or
  // the end of its drop (`answer`); none when it did not answer.
  std::optional<bool> Await(XdndSource& source, std::optional<bool> XdndSource::*answer) {
    RunUntil([&] {
      source.Serve();
      return (source.*answer).has_value();
    });
    return source.*answer;
  }
  // The window's place from the bottom among the windows on the screen.
  int StackPosition(xcb_window_t native) {
    const std::vector<std::uint32_t> order =
        Managed() ? client_->Values(client_->Root(), "_NET_CLIENT_LIST_STACKING") : client_->Children();
    return static_cast<int>(std::find(order.begin(), order.end(), native) - order.begin());
  }

  std::string display_;
  X11Backend* backend_ = nullptr;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<XClient> client_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

TEST_P(X11Forms, AMenuOpenedFromTheMenuBarLeavesTheOwnerActiveAndTheFocusWhereItWas) {
  TForm& form = NewForm(Bounds(80, 80, 360, 240));
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(&form);
  file->SetCaption("&File");
  auto* open = new TMenuItem(&form);
  open->SetCaption("&Open");
  file->Add(open);
  menu->Items()->Add(file);
  form.SetMenu(menu);
  form.Show();
  const xcb_window_t native = Native(form);
  ASSERT_TRUE(RunUntil([&] { return client_->InputFocus() == native; })) << "the form never had the focus";
  ASSERT_EQ(GetActiveWindow(), form.Handle());

  bool opened = false;
  OnNextModalWindow([&](HWND) {
    opened = true;
    // The drop-down is up; whatever the window manager does about it has been reported.
    RouteDisplayEvents();
    HWND popup = GetCapture();
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
      if (w != form.Handle() && IsWindowVisible(w)) popup = w;
    const xcb_window_t popupNative = backend_->NativeWindow(desktop_->DisplayWindowOf(popup));
    EXPECT_TRUE(client_->OverrideRedirect(popupNative)) << "the menu is a managed window";
    EXPECT_EQ(GetActiveWindow(), form.Handle()) << "the menu took the activation";
    EXPECT_EQ(client_->InputFocus(), native) << "the menu took the focus";
    // Taking the mouse away ends the menu at its next message.
    ReleaseCapture();
    PostMessage(form.Handle(), WM_NULL, 0, 0);
  });
  const TPoint bar = form.ClientToScreen({12, -GetSystemMetrics(SM_CYMENU) / 2});
  Click(bar);
  ASSERT_TRUE(RunUntil([&] { return opened; })) << "the click on the menu bar opened no menu";
  Settle();
  EXPECT_EQ(GetActiveWindow(), form.Handle());
  EXPECT_EQ(client_->InputFocus(), native);
}

TEST_P(X11Forms, AModalDialogStaysAboveItsOwnerWhenTheOwnerIsClicked) {
  TForm& owner = NewForm(Bounds(40, 40, 420, 300));
  owner.Show();
  ASSERT_TRUE(RunUntil([&] { return GetActiveWindow() == owner.Handle(); }));
  Settle();
  TForm& dialog = NewForm(Bounds(120, 100, 220, 140), bsDialog);
  bool shown = false;
  const auto whileModal = [&](HWND) {
    shown = true;
    RouteDisplayEvents();
    const xcb_window_t dialogNative = Native(dialog);
    EXPECT_EQ(client_->Values(dialogNative, "WM_TRANSIENT_FOR"), std::vector<std::uint32_t>{Native(owner)});
    const std::vector<std::uint32_t> states = client_->Values(dialogNative, "_NET_WM_STATE");
    EXPECT_NE(std::find(states.begin(), states.end(), client_->Atom("_NET_WM_STATE_MODAL")), states.end());
    Click({60, 320});  // the owner, beside the dialog
    RouteDisplayEvents();
    EXPECT_GT(StackPosition(dialogNative), StackPosition(Native(owner)));
    EXPECT_EQ(GetActiveWindow(), dialog.Handle());
    dialog.SetModalResult(mrOk);
  };
  // The dialog becomes active as it is shown, before the program waits for it.
  OnNextModalWindow([&](HWND) { OnNextModalWindow(whileModal); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_TRUE(shown);
}

TEST_P(X11Forms, MinimisingAndRestoringKeepTheFormsBounds) {
  const TRect bounds = Bounds(90, 70, 300, 200);
  TForm& form = NewForm(bounds);
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  form.SetWindowState(wsMinimized);
  Settle();
  EXPECT_TRUE(IsIconic(form.Handle()));
  constexpr std::uint32_t kNormal = 1, kIconic = 3;
  if (Managed()) {
    // The window manager hides it where it is; a task bar shows it.
    EXPECT_EQ(client_->Values(native, "WM_STATE").at(0), kIconic);
    EXPECT_EQ(WindowRect(form.Handle()), bounds);
    // A task bar brings it back.
    client_->SendToRoot(native, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !IsIconic(form.Handle()); })) << "the form stayed minimised";
    EXPECT_EQ(form.WindowState(), wsNormal);
    EXPECT_EQ(client_->Values(native, "WM_STATE").at(0), kNormal);
    // The window manager minimises it (a key of its own, a task bar).
    client_->SendToRoot(native, "WM_CHANGE_STATE", {kIconic, 0, 0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return IsIconic(form.Handle()); })) << "the form missed its minimising";
    EXPECT_EQ(form.WindowState(), wsMinimized);
  } else {
    // Without one it leaves the screen.
    EXPECT_TRUE(WindowRect(form.Handle()).Intersect({0, 0, ScreenSize().cx, ScreenSize().cy}).IsEmpty());
  }
  form.SetWindowState(wsNormal);
  Settle();
  EXPECT_FALSE(IsIconic(form.Handle()));
  EXPECT_EQ(WindowRect(form.Handle()), bounds);
  EXPECT_EQ(client_->Geometry(native), bounds);
  if (Managed()) {
    EXPECT_EQ(client_->Values(native, "WM_STATE").at(0), kNormal);
  }
}

TEST_P(X11Forms, MaximisingFillsTheWorkAreaAndRestoringGivesTheOldBounds) {
  const TSize screen = ScreenSize();
  const xcb_window_t panel = client_->CreatePanel(screen, 40);
  client_->WaitForWindowManager();
  const TRect workArea{0, 0, screen.cx, Managed() ? screen.cy - 40 : screen.cy};
  EXPECT_TRUE(RunUntil([&] { return WorkArea() == workArea; })) << "the work area leaves out no panel";

  const TRect bounds = Bounds(100, 100, 300, 200);
  TForm& form = NewForm(bounds);
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  form.SetWindowState(wsMaximized);
  Settle();
  // A window manager gives the window the work area and our frame is drawn inside it; without
  // one the frame goes beyond the work area's edges.
  const int fx = Managed() ? 0 : GetSystemMetrics(SM_CXFRAME);
  const int fy = Managed() ? 0 : GetSystemMetrics(SM_CYFRAME);
  const TRect maximized{workArea.Left - fx, workArea.Top - fy, workArea.Right + fx, workArea.Bottom + fy};
  EXPECT_EQ(WindowRect(form.Handle()), maximized);
  EXPECT_EQ(client_->Geometry(native), maximized);
  const auto maximizedForTheWindowManager = [&] {
    const std::vector<std::uint32_t> states = client_->Values(native, "_NET_WM_STATE");
    return std::count(states.begin(), states.end(), client_->Atom("_NET_WM_STATE_MAXIMIZED_VERT")) +
           std::count(states.begin(), states.end(), client_->Atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
  };
  EXPECT_EQ(maximizedForTheWindowManager(), 2);

  form.SetWindowState(wsNormal);
  Settle();
  EXPECT_EQ(WindowRect(form.Handle()), bounds);
  EXPECT_EQ(client_->Geometry(native), bounds);
  EXPECT_EQ(maximizedForTheWindowManager(), 0);

  if (Managed()) {
    // A task bar asks the window manager to maximise it, later to restore it (EWMH).
    constexpr std::uint32_t kRemove = 0, kAdd = 1, kFromPager = 2;
    const auto ask = [&](std::uint32_t action) {
      client_->SendToRoot(native, "_NET_WM_STATE",
                          {action, client_->Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                           client_->Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromPager, 0});
    };
    ask(kAdd);
    ASSERT_TRUE(RunUntil([&] { return form.WindowState() == wsMaximized; })) << "the form missed its maximising";
    Settle();
    EXPECT_EQ(WindowRect(form.Handle()), workArea);
    EXPECT_EQ(client_->Geometry(native), workArea);
    ask(kRemove);
    ASSERT_TRUE(RunUntil([&] { return form.WindowState() == wsNormal; })) << "the form missed its restoring";
    Settle();
    EXPECT_EQ(WindowRect(form.Handle()), bounds);
    EXPECT_EQ(client_->Geometry(native), bounds);
  }
  client_->DestroyWindow(panel);
  client_->WaitForWindowManager();
}

TEST_P(X11Forms, ACloseFromOutsideAsksTheFormAndClosesIt) {
  TForm& form = NewForm(Bounds(60, 60, 300, 200));
  int queries = 0, closes = 0;
  bool allow = false;
  form.SetOnCloseQuery(TCloseQueryEvent([&](TObject*, bool& canClose) {
    ++queries;
    canClose = allow;
  }));
  form.SetOnClose(TCloseEvent([&](TObject*, TCloseAction&) { ++closes; }));
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  // A pager asks the window manager, which asks the window; on a bare server a program asks it.
  const auto close = [&] {
    if (Managed())
      client_->SendToRoot(native, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
    else
      client_->SendTo(native, "WM_PROTOCOLS", {client_->Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME, 0, 0, 0});
  };
  close();
  ASSERT_TRUE(RunUntil([&] { return queries == 1; })) << "the close never reached the form";
  EXPECT_EQ(closes, 0);
  EXPECT_TRUE(form.Visible());
  allow = true;
  close();
  ASSERT_TRUE(RunUntil([&] { return closes == 1; }));
  EXPECT_FALSE(form.Visible());
}

TEST_P(X11Forms, AnOutsideDestroyEndsTheFormAsAClose) {
  TForm& form = NewForm(Bounds(60, 60, 300, 200));
  int closes = 0;
  form.SetOnClose(TCloseEvent([&](TObject*, TCloseAction&) { ++closes; }));
  form.Show();
  Settle();
  client_->DestroyWindow(Native(form));
  ASSERT_TRUE(RunUntil([&] { return closes == 1; })) << "the program kept a form without a window";
  EXPECT_FALSE(form.Visible());
}

TEST_P(X11Forms, AFormThatRefusesToCloseKeepsAWindowAfterAnOutsideDestroy) {
  const TRect bounds = Bounds(70, 80, 300, 200);
  TForm& form = NewForm(bounds);
  form.SetColor(clRed);
  int queries = 0;
  form.SetOnCloseQuery(TCloseQueryEvent([&](TObject*, bool& canClose) {
    ++queries;
    canClose = false;
  }));
  form.Show();
  Settle();
  const xcb_window_t first = Native(form);
  client_->DestroyWindow(first);
  ASSERT_TRUE(RunUntil([&] { return queries == 1; })) << "the destroy never reached the form";
  Settle();
  EXPECT_TRUE(form.Visible());
  const xcb_window_t second = Native(form);
  EXPECT_NE(second, first);
  EXPECT_EQ(client_->Geometry(second), bounds);
  // The new window shows the form.
  const TPoint inside = form.ClientToScreen({50, 50});
  EXPECT_TRUE(RunUntil([&] {
    return backend_->CaptureScreen(Bounds(inside.X, inside.Y, 1, 1)).Pixel(0, 0) == ColorToRGB(clRed);
  })) << "the new window was not drawn";
}

TEST_P(X11Forms, DraggingTheCaptionMovesTheFormWhereThePointerWent) {
  const TRect bounds = Bounds(100, 100, 300, 200);
  TForm& form = NewForm(bounds);
  form.Show();
  Settle();
  const TPoint grip{bounds.Left + 60, bounds.Top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
  client_->MovePointer(grip);
  client_->Button(1, true);
  for (int step = 1; step <= 4; ++step) client_->MovePointer({grip.X + 10 * step, grip.Y + 8 * step});
  client_->Button(1, false);
  client_->Sync();
  const TRect moved = bounds.Offset(40, 32);
  EXPECT_TRUE(RunUntil([&] { return WindowRect(form.Handle()) == moved; })) << "the form is not where it was dragged";
  Settle();
  EXPECT_EQ(client_->Geometry(Native(form)), moved);
}

// A form without a frame, dragged by a caption of its own drawing (as shaped forms are): the
// window manager moves it where it offers that, the program's own loop elsewhere; either way the
// form's bounds and messages follow the window.
TEST_P(X11Forms, AFramelessFormDraggedByItsOwnCaptionEndsWhereTheWindowIs) {
  const TRect bounds = Bounds(100, 100, 300, 200);
  TForm& form = NewForm(bounds, bsNone);
  // The form outlives this body: its procedure keeps the counts alive.
  struct Counts {
    int entered = 0, exited = 0, moves = 0;
  };
  auto counts = std::make_shared<Counts>();
  const TWndMethod inherited = form.WindowProc();
  const HWND handle = form.Handle();
  form.SetWindowProc([counts, inherited, handle](TMessage& m) {
    inherited(m);
    // The top 20 pixels are its caption.
    if (m.Msg == WM_NCHITTEST && m.Result == HTCLIENT && LParamToPoint(m.LParam).Y < WindowRect(handle).Top + 20)
      m.Result = HTCAPTION;
    if (m.Msg == WM_ENTERSIZEMOVE) ++counts->entered;
    if (m.Msg == WM_EXITSIZEMOVE) ++counts->exited;
    if (m.Msg == WM_MOVE) ++counts->moves;
  });
  form.Show();
  Settle();
  const TPoint grip{bounds.Left + 80, bounds.Top + 10};
  client_->MovePointer(grip);
  client_->Button(1, true);
  client_->Sync();
  ASSERT_TRUE(RunUntil([&] { return counts->entered == 1; })) << "the press on the caption started no drag";
  // The window manager has the drag before the pointer moves.
  backend_->Sync();
  client_->WaitForWindowManager();
  for (int step = 1; step <= 5; ++step) {
    client_->MovePointer({grip.X + 12 * step, grip.Y + 9 * step});
    client_->Sync();
  }
  client_->Button(1, false);
  client_->Sync();
  const TRect moved = bounds.Offset(60, 45);
  ASSERT_TRUE(RunUntil([&] { return counts->exited == 1; })) << "the drag never ended";
  Settle();
  EXPECT_EQ(client_->Geometry(Native(form)), moved);
  EXPECT_EQ(WindowRect(form.Handle()), moved);
  EXPECT_EQ(form.Left(), moved.Left);
  EXPECT_EQ(form.Top(), moved.Top);
  EXPECT_GT(counts->moves, 0);
  EXPECT_EQ(counts->entered, 1);
}

// A form's size limits reach the window manager: the constraints, and for a form whose border
// does not size, its size. Dragging the border (the window manager's drag where it offers it)
// keeps within them, and a request from another program cannot size a fixed form.
TEST_P(X11Forms, AFormsSizeLimitsHoldWhenTheDisplaySizesIt) {
  TForm& sizeable = NewForm(Bounds(60, 60, 400, 300));
  sizeable.Constraints()->SetMinWidth(250);
  sizeable.Constraints()->SetMinHeight(150);
  sizeable.Constraints()->SetMaxWidth(500);
  sizeable.Constraints()->SetMaxHeight(350);
  TForm& single = NewForm(Bounds(200, 420, 320, 200), bsSingle);
  sizeable.Show();
  single.Show();
  Settle();
  // WM_SIZE_HINTS: flags, 4 obsolete fields, then the minimum and the maximum size.
  const auto limits = [this](TForm& form) -> std::optional<SizeLimits> {
    constexpr std::uint32_t kMinSize = 16, kMaxSize = 32;
    const std::vector<std::uint32_t> h = client_->Values(Native(form), "WM_NORMAL_HINTS");
    if (h.size() < 9 || (h[0] & (kMinSize | kMaxSize)) != (kMinSize | kMaxSize)) return std::nullopt;
    const auto size = [](std::uint32_t w, std::uint32_t h) { return TSize{static_cast<int>(w), static_cast<int>(h)}; };
    return SizeLimits{size(h[5], h[6]), size(h[7], h[8])};
  };
  EXPECT_EQ(limits(sizeable), (SizeLimits{{250, 150}, {500, 350}}));
  EXPECT_EQ(limits(single), (SizeLimits{{320, 200}, {320, 200}}));

  struct Case {
    const char* name;
    TPoint by;  // how far the pointer drags the bottom-right corner
  };
  const Case cases[] = {{"out", {+300, +200}}, {"in", {-350, -250}}, {"within", {+50, -20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sizeable.SetBounds(60, 60, 400, 300);
    Settle();
    // Each press is on the same spot: one soon after the last would be a double click.
    std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    const TPoint grip{sizeable.Left() + sizeable.Width() - 2, sizeable.Top() + sizeable.Height() - 2};
    client_->MovePointer(grip);
    client_->Button(1, true);
    client_->Sync();
    Settle();
    // The program has handed the drag over: the window manager has it before the pointer moves.
    backend_->Sync();
    client_->WaitForWindowManager();
    for (int step = 1; step <= 4; ++step) {
      client_->MovePointer({grip.X + c.by.X * step / 4, grip.Y + c.by.Y * step / 4});
      client_->Sync();
    }
    client_->Button(1, false);
    client_->Sync();
    const TSize expected{std::clamp(400 + c.by.X, 250, 500), std::clamp(300 + c.by.Y, 150, 350)};
    EXPECT_TRUE(RunUntil([&] { return sizeable.Width() == expected.cx && sizeable.Height() == expected.cy; }))
        << "the form is " << sizeable.Width() << "x" << sizeable.Height();
    Settle();
    const TRect window = client_->Geometry(Native(sizeable));
    EXPECT_EQ((TSize{window.Width(), window.Height()}), expected);
  }
  if (!Managed()) return;
  // As a pager asks it: the width and height only, from the top-left corner.
  constexpr std::uint32_t kNorthWest = 1, kWidth = 1u << 10, kHeight = 1u << 11, kFromPager = 2u << 12;
  client_->SendToRoot(Native(single), "_NET_MOVERESIZE_WINDOW", {kNorthWest | kWidth | kHeight | kFromPager, 0, 0, 450, 260});
  Settle();
  EXPECT_EQ(client_->Geometry(Native(single)), Bounds(200, 420, 320, 200));
  const auto allows = [this](TForm& form, const char* action) {
    const std::vector<std::uint32_t> actions = client_->Values(Native(form), "_NET_WM_ALLOWED_ACTIONS");
    return std::find(actions.begin(), actions.end(), client_->Atom(action)) != actions.end();
  };
  EXPECT_TRUE(allows(sizeable, "_NET_WM_ACTION_RESIZE"));
  EXPECT_TRUE(allows(sizeable, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(allows(single, "_NET_WM_ACTION_RESIZE"));
  EXPECT_FALSE(allows(single, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_TRUE(allows(single, "_NET_WM_ACTION_MOVE"));
  EXPECT_TRUE(allows(single, "_NET_WM_ACTION_CLOSE"));
}

TEST_P(X11Forms, FilesDraggedFromAnotherProgramReachAFormThatAcceptsThem) {
  TForm& form = NewForm(Bounds(120, 90, 300, 200));
  std::vector<std::string> dropped;
  TPoint at;
  const TWndMethod inherited = form.WindowProc();
  // The form outlives this body: the procedure keeps its own copy of what it calls.
  form.SetWindowProc([&dropped, &at, inherited](TMessage& m) {
    if (m.Msg != WM_DROPFILES) return inherited(m);
    dropped = DropOfMessage(m.WParam)->files;
    at = DropOfMessage(m.WParam)->point;
  });
  form.Show();
  DragAcceptFiles(form.Handle(), true);
  Settle();
  const xcb_window_t native = Native(form);
  EXPECT_EQ(client_->Values(native, "XdndAware"), std::vector<std::uint32_t>{5});

  XdndSource source(display_, "file:///srv/shared/My%20Notes.txt\r\nhttp://example.org/page\r\n");
  source.DragOver(native, form.ClientToScreen({30, 40}));
  EXPECT_EQ(Await(source, &XdndSource::accepted), true);
  source.Drop();
  EXPECT_EQ(Await(source, &XdndSource::finished), true);
  EXPECT_EQ(dropped, std::vector<std::string>{"/srv/shared/My Notes.txt"});
  EXPECT_EQ(at, (TPoint{30, 40}));
}

TEST_P(X11Forms, TextDraggedFromAnotherProgramReachesTheControlThatTakesIt) {
  TForm& form = NewForm(Bounds(120, 90, 300, 200));
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 200, 100);
  panel->SetParent(&form);
  // The panel takes text in its left half; the form outlives this body, so the handlers keep
  // what they write to.
  auto dropped = std::make_shared<std::vector<std::string>>();
  panel->SetOnDragOver(TDragOverEvent([](TObject*, TObject* source, int x, int, TDragState, bool& accept) {
    accept = dynamic_cast<TTextDragObject*>(source) && x < 100;
  }));
  panel->SetOnDragDrop(TDragDropEvent([dropped](TObject*, TObject* source, int, int) {
    dropped->push_back(static_cast<TTextDragObject*>(source)->Text());
  }));
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  const struct {
    const char* type;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"text/plain;charset=utf-8", "Gr\xC3\xBC\xC3\x9F""e aus der Ferne", "Gr\xC3\xBC\xC3\x9F""e aus der Ferne"},
      {"UTF8_STRING", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
      {"text/plain", "Gr\xFC\xDF""e", "Gr\xC3\xBC\xC3\x9F""e"},  // Latin-1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    XdndSource source(display_, c.bytes, c.type);
    const auto statusAt = [&](TPoint client) {
      source.DragOver(native, panel->ClientToScreen(client));
      return Await(source, &XdndSource::accepted);
    };
    EXPECT_EQ(statusAt({20, 30}), true);
    EXPECT_EQ(statusAt({150, 30}), false) << "the right half takes it";
    EXPECT_EQ(statusAt({40, 50}), true);
    dropped->clear();
    source.Drop();
    EXPECT_EQ(Await(source, &XdndSource::finished), true);
    EXPECT_TRUE(RunUntil([&] { return !dropped->empty(); })) << "the text never reached the panel";
    EXPECT_EQ(*dropped, std::vector<std::string>{c.text});
  }
}

TEST_P(X11Forms, TextDraggedFromAnotherProgramGoesIntoAnEditWhereItIsDropped) {
  TForm& form = NewForm(Bounds(120, 90, 300, 200));
  auto* edit = new TEdit(&form);
  edit->SetBounds(10, 10, 200, 24);
  edit->SetParent(&form);
  edit->SetText("Hello");
  auto* readOnly = new TEdit(&form);
  readOnly->SetBounds(10, 50, 200, 24);
  readOnly->SetParent(&form);
  readOnly->SetReadOnly(true);
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  XdndSource source(display_, " from afar", "text/plain;charset=utf-8");
  source.DragOver(native, readOnly->ClientToScreen({150, 12}));
  EXPECT_EQ(Await(source, &XdndSource::accepted), false);
  // Past the end of the text.
  source.DragOver(native, edit->ClientToScreen({150, 12}));
  EXPECT_EQ(Await(source, &XdndSource::accepted), true);
  EXPECT_EQ(edit->SelStart(), 5);
  source.Drop();
  EXPECT_EQ(Await(source, &XdndSource::finished), true);
  EXPECT_TRUE(RunUntil([&] { return edit->Text() == "Hello from afar"; })) << edit->Text();
  EXPECT_EQ(readOnly->Text(), "");
}

// Another program moves and sizes the window: through the window manager when one runs (as a
// pager does, EWMH), else by a plain request of its own.
void MoveFromOutside(XClient& client, bool managed, xcb_window_t native, const TRect& to) {
  if (!managed) return client.Configure(native, to);
  constexpr std::uint32_t kPosition = 3u << 8, kSize = 3u << 10, kFromPager = 2u << 12;
  client.SendToRoot(native, "_NET_MOVERESIZE_WINDOW",
                    {kPosition | kSize | kFromPager, static_cast<std::uint32_t>(to.Left),
                     static_cast<std::uint32_t>(to.Top), static_cast<std::uint32_t>(to.Width()),
                     static_cast<std::uint32_t>(to.Height())});
}

TEST_P(X11Forms, AFormFollowsAMoveAndSizeAnotherProgramMakes) {
  TForm& form = NewForm(Bounds(100, 90, 300, 200));
  TSize resizedTo;
  form.SetOnResize(TNotifyEvent([&](TObject*) { resizedTo = {form.Width(), form.Height()}; }));
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  const TRect to = Bounds(160, 120, 380, 260);
  MoveFromOutside(*client_, Managed(), native, to);
  EXPECT_TRUE(RunUntil([&] { return form.BoundsRect() == to; })) << "the form stayed where it was";
  Settle();
  EXPECT_EQ(form.BoundsRect(), to);
  EXPECT_EQ(WindowRect(form.Handle()), to);
  EXPECT_EQ(resizedTo, (TSize{to.Width(), to.Height()}));
  EXPECT_EQ(client_->Geometry(native), to);
}

TEST_P(X11Forms, QuickBoundsChangesOfTheProgramEndWhereItLastPutTheForm) {
  TForm& form = NewForm(Bounds(100, 90, 300, 200));
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  // The answers to the earlier ones arrive while the later ones are on their way.
  TRect last;
  for (int step = 1; step <= 12; ++step) {
    last = Bounds(100 + 7 * step, 90 + 5 * step, 300 + 9 * step, 200 + 4 * step);
    form.SetBoundsRect(last);
    if (step % 5 == 0) Application->ProcessMessages();
  }
  // Not even for a moment does it go back to an earlier size.
  std::vector<TSize> resizedTo;
  form.SetOnResize(TNotifyEvent([&](TObject*) { resizedTo.push_back({form.Width(), form.Height()}); }));
  Settle();
  Settle();
  EXPECT_EQ(resizedTo, std::vector<TSize>{}) << "the form went back to " << resizedTo.front().cx << "x" << resizedTo.front().cy;
  EXPECT_EQ(form.BoundsRect(), last);
  EXPECT_EQ(client_->Geometry(native), last);
}

TEST_P(X11Forms, AFormAskedFromOutsideToGrowBeyondItsLimitsStaysWithinThem) {
  TForm& form = NewForm(Bounds(100, 90, 300, 200));
  form.Constraints()->SetMaxWidth(340);
  form.Constraints()->SetMaxHeight(230);
  form.Show();
  Settle();
  const xcb_window_t native = Native(form);
  MoveFromOutside(*client_, Managed(), native, Bounds(100, 90, 520, 400));
  // Without a window manager the window grows for a moment and the form puts it back.
  EXPECT_TRUE(RunUntil([&] { return client_->Geometry(native) == form.BoundsRect(); }));
  Settle();
  EXPECT_LE(form.Width(), 340);
  EXPECT_LE(form.Height(), 230);
  EXPECT_EQ(client_->Geometry(native), form.BoundsRect());
}

INSTANTIATE_TEST_SUITE_P(X11, X11Forms, testing::Values(XDesktop::Bare, XDesktop::WindowManager), XDesktopName);

}  // namespace
