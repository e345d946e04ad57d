// A form's window: the frame each border style gives, its client area before and after the
// window exists, showing, placing, the menu bar and the form style.
#include "FormFixture.h"

#include "platform/user/SystemMetrics.h"

namespace {

// One row of the style table. Each bit in styleOn and exOn must be present in the window's styles,
// and each bit in styleOff and exOff must be absent. A 0 in a column asks for nothing, since
// masking with 0 gives 0 whatever the style is.
struct BorderCase {
  TFormBorderStyle border;
  TBorderIcons icons;
  DWORD styleOn, styleOff, exOn, exOff;
  int left, top;  // the client area's offset in the window
};

TPoint TopLeft(const TRect& r) { return {r.Left, r.Top}; }

// Named once because the table uses the pair in both directions: wanted for bsSingle and
// bsSizeable with all icons, unwanted for dialogs and tool windows.
constexpr DWORD kMinMax = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
const TBorderIcons kAllIcons{biSystemMenu, biMinimize, biMaximize};

}  // namespace

class FormBorderStyles : public FormTest, public testing::WithParamInterface<BorderCase> {};

// Compares two computations of the same frame: the form's own while it has no window, and the one
// the window system makes from the styles. If they disagreed, a form would change its client size
// or place on being shown.
TEST_P(FormBorderStyles, StylesAndClientAreaBeforeAndAfterTheWindowIsMade) {
  const BorderCase& c = GetParam();
  // The braces give edges, not a size: left 40, top 30, right 300, bottom 200. The two client size
  // calls below then replace the extent, while the corner stays at 40,30.
  TForm* form = NewForm({40, 30, 300, 200});
  form->SetBorderStyle(c.border);
  form->SetBorderIcons(c.icons);
  // Set after the border and icons, so that the outer size is worked out for the frame under test.
  // For bsSizeable the client area then starts at 40 + 4 across and 30 + 4 + 19 down, that is at
  // 44,53.
  form->SetClientWidth(200);
  form->SetClientHeight(120);
  // Without a window the frame is worked out from the styles ...
  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(form->ClientHeight(), 120);
  EXPECT_EQ(form->ClientOrigin(), (TPoint{40 + c.left, 30 + c.top}));
  // Taken before Show, so that the window rectangle further down is held against the size computed
  // without a window.
  const int width = form->Width(), height = form->Height();
  // ... and the window made from them agrees.
  form->Show();
  const HWND h = form->Handle();
  const auto style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  const auto ex = static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE));
  EXPECT_EQ(style & WS_CHILD, 0u);
  // Comparing with the whole mask matters where a style has several bits: WS_CAPTION is WS_BORDER
  // and WS_DLGFRAME together, and both must be set. The check on styleOff below fails if even one
  // of its bits is set.
  EXPECT_EQ(style & c.styleOn, c.styleOn);
  EXPECT_EQ(style & c.styleOff, 0u);
  EXPECT_EQ(ex & c.exOn, c.exOn);
  EXPECT_EQ(ex & c.exOff, 0u);
  EXPECT_EQ(WindowRect(h), (TRect{40, 30, 40 + width, 30 + height}));
  EXPECT_EQ(ClientRect(h), (TRect{0, 0, 200, 120}));
  EXPECT_EQ(form->ClientOrigin(), (TPoint{40 + c.left, 30 + c.top}));
}

// Classic metrics: sizeable frame 4, dialog frame 3, caption 19 (tool windows 16), a line under it.
INSTANTIATE_TEST_SUITE_P(
    Table, FormBorderStyles,
    testing::Values(
        // Borderless: no frame, but the window menu and what it may minimise or maximise.
        BorderCase{bsNone, kAllIcons, WS_POPUP | WS_SYSMENU | kMinMax, WS_CAPTION | WS_THICKFRAME, 0, WS_EX_TOOLWINDOW, 0, 0},
        BorderCase{bsNone, {biMinimize}, WS_POPUP, WS_SYSMENU | kMinMax, 0, 0, 0, 0},
        BorderCase{bsSingle, kAllIcons, WS_CAPTION | WS_SYSMENU | kMinMax, WS_THICKFRAME, 0, WS_EX_TOOLWINDOW, 3, 22},
        BorderCase{bsSizeable, kAllIcons, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | kMinMax, 0, 0, WS_EX_TOOLWINDOW, 4, 23},
        BorderCase{bsDialog, kAllIcons, WS_POPUP | WS_CAPTION | WS_SYSMENU, kMinMax | WS_THICKFRAME,
                   WS_EX_DLGMODALFRAME, WS_EX_TOOLWINDOW, 3, 22},
        BorderCase{bsToolWindow, kAllIcons, WS_CAPTION | WS_SYSMENU, kMinMax | WS_THICKFRAME, WS_EX_TOOLWINDOW, 0, 3, 19},
        BorderCase{bsSizeToolWin, kAllIcons, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, kMinMax, WS_EX_TOOLWINDOW, 0, 4, 20},
        // Icons: none without the system menu; help only where minimise and maximise are not.
        BorderCase{bsSizeable, {biMinimize, biMaximize}, WS_CAPTION, WS_SYSMENU | kMinMax, 0, 0, 4, 23},
        BorderCase{bsSizeable, {biSystemMenu, biMaximize}, WS_SYSMENU | WS_MAXIMIZEBOX, WS_MINIMIZEBOX, 0, 0, 4, 23},
        BorderCase{bsSizeable, {biSystemMenu, biMinimize, biHelp}, WS_MINIMIZEBOX, 0, 0, WS_EX_CONTEXTHELP, 4, 23},
        BorderCase{bsDialog, {biSystemMenu, biMinimize, biHelp}, WS_SYSMENU, kMinMax, WS_EX_CONTEXTHELP, 0, 3, 22},
        BorderCase{bsSingle, {biSystemMenu, biHelp}, WS_SYSMENU, kMinMax, WS_EX_CONTEXTHELP, 0, 3, 22}));

// Each handler logs whether the window was visible at the time it ran, so the final log fixes the
// order of events and also on which side of the visibility change they fall.
TEST_F(FormTest, ShowAndHideTheWindowRunOnShowAndOnHideAndActivate) {
  TForm* form = NewForm({10, 10, 200, 150});
  std::vector<std::string> log;
  // HandleAllocated is asked first, so the handler does not ask for the handle while the form has
  // no window.
  form->SetOnShow(TNotifyEvent([&](TObject*) { log.push_back(form->HandleAllocated() && IsWindowVisible(form->Handle()) ? "show after" : "show before"); }));
  form->SetOnHide(TNotifyEvent([&](TObject*) { log.push_back(IsWindowVisible(form->Handle()) ? "hide before" : "hide after"); }));
  form->SetOnActivate(TNotifyEvent([&](TObject*) { log.push_back("activate"); }));
  form->SetOnDeactivate(TNotifyEvent([&](TObject*) { log.push_back("deactivate"); }));
  EXPECT_FALSE(form->Visible());
  EXPECT_FALSE(form->HandleAllocated());

  form->Show();
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(form->Active());
  EXPECT_EQ(ActiveCustomForm(), form);
  EXPECT_EQ(GetActiveWindow(), form->Handle());

  form->Hide();
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  EXPECT_FALSE(form->Active());
  // No other form is there to take over the activation, so the active form becomes null.
  EXPECT_EQ(ActiveCustomForm(), nullptr);
  // OnShow runs while the window is still invisible, OnHide once it is already hidden. The
  // deactivation comes in between, before OnHide.
  EXPECT_EQ(log, (std::vector<std::string>{"show before", "activate", "deactivate", "hide after"}));
}

TEST_F(FormTest, LiveFormsListTheMostRecentlyActiveFirst) {
  std::vector<TCustomForm*> changes;
  // The handler refers to the local list, so the previous one is put back before the test ends.
  std::function<void()> previous = SetActiveFormChangeHandler([&] { changes.push_back(ActiveCustomForm()); });
  TForm* a = NewForm({0, 0, 100, 100});
  TForm* b = NewForm({200, 0, 100, 100});
  // Neither form has been active yet, so they stand in the order they were made.
  EXPECT_EQ(LiveForms(), (std::vector<TCustomForm*>{a, b}));
  b->Show();
  a->Show();
  EXPECT_EQ(LiveForms(), (std::vector<TCustomForm*>{a, b}));
  b->Show();
  EXPECT_EQ(LiveForms(), (std::vector<TCustomForm*>{b, a}));
  EXPECT_EQ(ActiveCustomForm(), b);
  delete b;
  EXPECT_EQ(LiveForms(), (std::vector<TCustomForm*>{a}));
  EXPECT_EQ(ActiveCustomForm(), a);  // activation moved on to the form left
  SetActiveFormChangeHandler(previous);
  // One entry for each change: b, a and b from the three Show calls, then null as b is destroyed,
  // and a when it takes over.
  EXPECT_EQ(changes, (std::vector<TCustomForm*>{b, a, b, nullptr, a}));
}

TEST_F(FormTest, PositionPlacesTheFormWhenShown) {
  display_->SetScreenSize({800, 600});
  // This form serves as the owner and, being the first one made, as the main form too. It is not
  // shown, so centring on it has to work from its bounds alone.
  TForm* owner = NewForm(Bounds(100, 100, 400, 300));
  struct Case {
    TPosition position;
    TPoint expected;
  };
  // With a form of 200 by 100, centring on the screen gives 300,250 and centring on the owner
  // gives 100 + 100, 100 + 100, that is 200,200. poDesigned keeps the 10,20 set below.
  const Case cases[] = {
      {poDesigned, {10, 20}},
      {poScreenCenter, {(800 - 200) / 2, (600 - 100) / 2}},
      {poDesktopCenter, {(800 - 200) / 2, (600 - 100) / 2}},
      {poOwnerFormCenter, {100 + (400 - 200) / 2, 100 + (300 - 100) / 2}},
      {poMainFormCenter, {100 + (400 - 200) / 2, 100 + (300 - 100) / 2}},  // the first form made
  };
  for (const Case& c : cases) {
    auto* form = TCustomForm::CreateNew<TForm>(owner);
    form->SetBounds(10, 20, 200, 100);
    form->SetPosition(c.position);
    form->Show();
    EXPECT_EQ(TopLeft(WindowRect(form->Handle())), c.expected) << GetEnumName(c.position);
    // The place chosen must also reach the form's own properties, not just its window.
    EXPECT_EQ((TPoint{form->Left(), form->Top()}), c.expected) << GetEnumName(c.position);
    delete form;
  }
}

TEST_F(FormTest, AScreenCentredFormLargerThanTheScreenStartsAtItsCorner) {
  display_->SetScreenSize({300, 200});
  // Edges again, so the form is 450 by 350. Plain centring would give (300 - 450) / 2 = -75 on
  // both axes and put the caption off the screen, so the result is held at 0.
  TForm* form = NewForm({50, 50, 500, 400});
  form->SetPosition(poScreenCenter);
  form->Show();
  EXPECT_EQ(TopLeft(WindowRect(form->Handle())), (TPoint{0, 0}));
}

TEST_F(FormTest, AMainMenuTakesItsBarFromTheClientArea) {
  TForm* form = NewForm({0, 0, 300, 200});
  auto* menu = new TMainMenu(form);
  auto* file = new TMenuItem(form);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  form->SetMenu(menu);
  // No window exists yet, so the form has to add the menu bar itself when it turns the client
  // height into its own height.
  form->SetClientHeight(100);
  const int height = form->Height();
  // The client height, then the sizeable frame's top edge, the caption, the bar and the bottom
  // edge.
  EXPECT_EQ(height, 100 + 4 + 19 + GetSystemMetrics(SM_CYMENU) + 4);
  form->Show();
  EXPECT_EQ(menu->WindowHandle(), form->Handle());
  EXPECT_EQ(GetMenuBarHeight(form->Handle()), GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(form->ClientHeight(), 100);
  EXPECT_EQ(form->Height(), height);
  // A menu destroyed leaves the form without one.
  delete menu;
  // The form must drop its pointer when the menu is destroyed, or it would go on using a deleted
  // object.
  EXPECT_EQ(form->Menu(), nullptr);
  EXPECT_EQ(GetMenuBarHeight(form->Handle()), 0);
}

// Changing the form style replaces the form's window and those of its controls, while the control
// objects live on. Whatever the old windows held must therefore be carried over: caption, bounds,
// visibility, activation and focus.
TEST_F(FormTest, AFormStyleChangeMakesANewWindowKeepingControlsCaptionAndBounds) {
  TForm* form = NewForm({30, 40, 300, 200});
  form->SetCaption("Tools");
  auto* probe = Put<TKeyProbe>(*form, {10, 10, 50, 20});
  form->Show();
  probe->SetFocus();
  // Kept for comparison only: both handles are stale once the style has changed.
  const HWND before = form->Handle();
  const HWND probeBefore = probe->Handle();

  form->SetFormStyle(fsStayOnTop);
  const HWND after = form->Handle();
  EXPECT_NE(after, before);
  EXPECT_FALSE(IsWindow(before));
  EXPECT_NE(GetWindowLongPtr(after, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindowText(after), "Tools");
  EXPECT_EQ(WindowRect(after), (TRect{30, 40, 300, 200}));
  EXPECT_TRUE(IsWindowVisible(after));
  ASSERT_EQ(form->ControlCount(), 1);
  EXPECT_EQ(form->Controls(0), probe);
  // The control is the same object with a new window, made as a child of the form's new one.
  EXPECT_NE(probe->Handle(), probeBefore);
  EXPECT_EQ(GetParent(probe->Handle()), after);
  EXPECT_EQ(TopLeft(WindowRect(probe->Handle())), form->ClientToScreen({10, 10}));
  // Still the active form, with the focus back where it was.
  EXPECT_EQ(GetActiveWindow(), after);
  EXPECT_EQ(GetFocus(), probe->Handle());

  form->SetFormStyle(fsNormal);
  // The handle is asked for again because a style change can replace the window, which would leave
  // the saved one stale.
  EXPECT_EQ(GetWindowLongPtr(form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(FormTest, AStayOnTopFormStaysInFrontOfNormalOnes) {
  TForm* top = NewForm({0, 0, 100, 100});
  top->SetFormStyle(fsStayOnTop);
  TForm* normal = NewForm({50, 50, 100, 100});
  top->Show();
  normal->Show();
  // Order and activation are separate: the normal form, shown last, becomes active but still lies
  // behind the topmost one.
  EXPECT_EQ(GetTopWindow(nullptr), top->Handle());
  EXPECT_EQ(GetActiveWindow(), normal->Handle());
}

TEST_F(FormTest, WindowStateIsAppliedWhenShownAndFollowsTheWindow) {
  TForm* form = NewForm({10, 10, 200, 150});
  // There is no window to maximise yet, so the state has to be remembered until Show.
  form->SetWindowState(wsMaximized);
  form->Show();
  EXPECT_TRUE(IsZoomed(form->Handle()));
  form->SetWindowState(wsNormal);
  EXPECT_FALSE(IsZoomed(form->Handle()));
  // The bounds from before maximising come back.
  EXPECT_EQ(WindowRect(form->Handle()), (TRect{10, 10, 200, 150}));
  // Minimised through the window directly, not through the form, so the property has to follow
  // what happened to the window.
  ShowWindow(form->Handle(), SW_MINIMIZE);
  EXPECT_EQ(form->WindowState(), wsMinimized);
}

TEST_F(FormTest, CreateNewMakesAFormWithoutItsDesign) {
  // TForm has no stored design, so a design read would fail; CreateNew reads none.
  struct TUndesigned : TForm {
    // Both ways of making the form go through this constructor, so under CreateNew the ReadDesign
    // call has to return without looking for a design.
    explicit TUndesigned(TComponent* owner) : TForm(owner) { ReadDesign(); }
  };
  EXPECT_THROW(TUndesigned{nullptr}, EResNotFound);
  // The form has no owner to delete it, so the pointer does.
  std::unique_ptr<TUndesigned> form(TCustomForm::CreateNew<TUndesigned>(nullptr));
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(form->BorderStyle(), bsSizeable);
  EXPECT_FALSE(form->Visible());
}

TEST_F(FormTest, ADefaultPositionIsTakenFromTheWindowSystemAndKept) {
  TForm* form = NewForm(Bounds(10, 20, 200, 100));
  form->SetPosition(poDefaultPosOnly);
  form->Show();
  const TRect placed = WindowRect(form->Handle());
  // The system picks the place, so no fixed coordinates can be expected. The form must have taken
  // over the window's rectangle, with its width still 200.
  EXPECT_EQ(form->BoundsRect(), placed);
  EXPECT_EQ(placed.Width(), 200);
  // Making the window again keeps the place it was given.
  form->SetFormStyle(fsStayOnTop);
  // Asking the system for a default position a second time could move the form, so the first
  // answer has to be kept as its bounds.
  EXPECT_EQ(WindowRect(form->Handle()), placed);
}

TEST_F(FormTest, ARightClickOnTheFormOpensItsPopupMenu) {
  TForm* form = NewForm(Bounds(10, 20, 300, 200));
  auto* popup = new TPopupMenu(form);
  std::vector<std::string> chosen;
  for (const char* caption : {"One", "Two"}) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    // The item is captured by value because the loop variable is gone by the time the handler
    // runs. The list is captured by reference and outlives the clicks.
    item->SetOnClick(TNotifyEvent([&chosen, item](TObject*) { chosen.push_back(item->Caption()); }));
    popup->Items()->Add(item);
  }
  form->SetPopupMenu(popup);
  form->Show();
  Pump();
  // The click opens the menu; its own loop takes the keys that follow.
  ui_.MoveTo(form->ClientToScreen({100, 100}));
  ui_.Press(mbRight);
  ui_.Release(mbRight);
  // The first Down selects One, the second Two, and Enter chooses it. The keys are injected before
  // the Pump below, so that the menu's loop finds the input that ends it.
  for (int vk : {VK_DOWN, VK_DOWN, VK_RETURN}) {
    ui_.KeyDown(vk);
    ui_.KeyUp(vk);
  }
  Pump();
  EXPECT_EQ(chosen, std::vector<std::string>{"Two"});
}
