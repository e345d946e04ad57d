#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/user/Activation.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/controls/InvalidOperation.h"

namespace {

using WinControl = ControlTest;

TEST_F(WinControl, TheWindowIsMadeOnDemandWithTheControlsState) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 200, 100));
  auto* child = new TProbeControl(&root);
  child->SetBounds(5, 6, 70, 20);
  child->SetCaption("Child");
  child->SetEnabled(false);
  child->SetParent(&root);  // the parent has a window, so the child gets one now
  ASSERT_TRUE(child->HandleAllocated());
  EXPECT_EQ(GetParent(child->Handle()), root.Handle());
  EXPECT_EQ(GetWindowText(child->Handle()), "Child");
  EXPECT_FALSE(IsWindowEnabled(child->Handle()));
  EXPECT_EQ(WindowRect(child->Handle()), Bounds(5, 6, 70, 20));

  // Having root as its owner is not enough: without a parent there is nowhere to create the
  // window, so HandleNeeded throws and leaves the control without a handle.
  auto* loose = new TProbeControl(&root);
  EXPECT_FALSE(loose->HandleAllocated());
  EXPECT_THROW(loose->HandleNeeded(), EInvalidOperation);
  EXPECT_FALSE(loose->HandleAllocated());
}

TEST_F(WinControl, RecreateWndGivesANewHandleAndKeepsChildrenCaptionAndBounds) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& panel = Make<TProbeControl>(root, Bounds(10, 20, 150, 100));
  auto& inner = Make<TProbeControl>(panel, Bounds(5, 5, 40, 30));
  auto& graphic = Make<TProbeGraphic>(panel, Bounds(60, 5, 20, 20));
  panel.SetCaption("Panel");
  graphic.SetColor(clRed);
  ui_.RunUntilIdle();
  // Handles are saved because destroying the panel's window also destroys the windows inside it.
  // The control objects survive, and inner must come back with a new window under the new panel.
  const HWND oldPanel = panel.Handle();
  const HWND oldInner = inner.Handle();

  panel.RecreateWnd();
  ui_.RunUntilIdle();
  ASSERT_TRUE(panel.HandleAllocated());
  EXPECT_NE(panel.Handle(), oldPanel);
  EXPECT_FALSE(IsWindow(oldPanel));
  EXPECT_FALSE(IsWindow(oldInner));
  EXPECT_TRUE(IsWindow(inner.Handle()));
  EXPECT_EQ(GetParent(inner.Handle()), panel.Handle());
  EXPECT_EQ(panel.ControlCount(), 2);
  EXPECT_EQ(panel.Caption(), "Panel");
  EXPECT_EQ(GetWindowText(panel.Handle()), "Panel");
  EXPECT_EQ(panel.BoundsRect(), Bounds(10, 20, 150, 100));
  EXPECT_EQ(inner.BoundsRect(), Bounds(5, 5, 40, 30));
  // The graphic child has no window of its own, so it is looked for on the screen: panel at (10,
  // 20) plus child at (60, 5) gives its top left pixel, (70, 25).
  EXPECT_EQ(ScreenPixel(10 + 60, 20 + 5), clRed);  // the graphic child is painted again
}

TEST_F(WinControl, MovingTheWindowUpdatesTheBounds) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& panel = Make<TProbeControl>(root, Bounds(10, 20, 150, 100));
  // Moves the window directly, bypassing the control's own setters, so the control has to learn
  // its new bounds from the window. The root's bounds must not be touched by a child's move.
  MoveWindow(panel.Handle(), 30, 40, 50, 60, true);
  EXPECT_EQ(panel.BoundsRect(), Bounds(30, 40, 50, 60));
  EXPECT_EQ(root.BoundsRect(), Bounds(0, 0, 300, 200));
}

TEST_F(WinControl, AControlCannotBeItsOwnAncestor) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& panel = Make<TProbeControl>(root, Bounds(0, 0, 100, 100));
  auto& inner = Make<TProbeControl>(panel, Bounds(0, 0, 10, 10));
  // Covers an indirect cycle, through a child, and then a direct one. The check has to come before
  // any relinking, as both parents must be unchanged after the exceptions.
  EXPECT_THROW(panel.SetParent(&inner), EInvalidOperation);
  EXPECT_THROW(panel.SetParent(&panel), EInvalidOperation);
  EXPECT_EQ(panel.Parent(), &root);
  EXPECT_EQ(inner.Parent(), &panel);
}

TEST_F(WinControl, DestroyingAParentDestroysItsChildren) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  // Both controls are made without an owner, so the parent link is the one thing tying inner to
  // panel. Deleting panel must also take it off root's list, or root would keep a dangling
  // pointer.
  auto* panel = new TProbeControl(nullptr);
  panel->SetBounds(0, 0, 100, 100);
  panel->SetParent(&root);
  auto* inner = new TProbeGraphic(nullptr);
  inner->SetParent(panel);
  const HWND window = panel->Handle();
  delete panel;
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(root.ControlCount(), 0);
}

// Three focusable controls, one nested in a panel, and one without a tab stop.
class TabOrder : public ControlTest {
protected:
  TabOrder() : root(MakeRoot(Bounds(0, 0, 300, 200))) {
    first = &Make<TProbeControl>(root, Bounds(0, 0, 20, 20), "First");
    panel = &Make<TProbeControl>(root, Bounds(50, 0, 100, 100), "Panel");
    nested = &Make<TProbeControl>(*panel, Bounds(0, 0, 20, 20), "Nested");
    skipped = &Make<TProbeControl>(root, Bounds(200, 0, 20, 20), "Skipped");
    last = &Make<TProbeControl>(root, Bounds(250, 0, 20, 20), "Last");
    // The panel and skipped are left out, so the tab stops are first, nested and last.
    for (TWinControl* c : {first, nested, last}) c->SetTabStop(true);
    // Tab order differs from creation order.
    last->SetTabOrder(0);
  }

  // Looks at the five controls below root and gives null when none of them has the focus, even if
  // root itself has it.
  TWinControl* FocusedControl() {
    for (TWinControl* c : {first, panel, nested, skipped, last})
      if (c->Focused()) return c;
    return nullptr;
  }
  std::string FocusedName() { return FocusedControl() ? FocusedControl()->Name() : "none"; }

  TTestRoot& root;
  TProbeControl *first, *panel, *nested, *skipped, *last;
};

TEST_F(TabOrder, TabOrderIsThePlaceAmongTheSiblings) {
  // Moving last to place 0 pushed the others back by one: last, first, panel, skipped. Places are
  // counted per parent, so nested is 0 within panel, and root, which has no parent, reports -1.
  EXPECT_EQ(last->TabOrder(), 0);
  EXPECT_EQ(first->TabOrder(), 1);
  EXPECT_EQ(panel->TabOrder(), 2);
  EXPECT_EQ(skipped->TabOrder(), 3);
  EXPECT_EQ(nested->TabOrder(), 0);
  EXPECT_EQ(root.TabOrder(), -1);
  // Four siblings have places 0 to 3, so 99 becomes 3.
  first->SetTabOrder(99);  // clamped to the end
  EXPECT_EQ(first->TabOrder(), 3);
}

TEST_F(TabOrder, SelectNextWalksTheTabStopsDepthFirstAndWrapsAround) {
  ui_.Click({255, 5});  // the click activates the window; the focus goes where SetFocus puts it
  last->SetFocus();
  std::vector<std::string> forward;
  for (int i = 0; i < 4; ++i) {
    // Each round starts from the control focused by the round before. From last the walk goes to
    // first, into panel to reach nested, past skipped, and round to last again.
    root.SelectNext(FocusedControl(), true, true);
    ui_.RunUntilIdle();
    forward.push_back(FocusedName());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"First", "Nested", "Last", "First"}));

  // The loop ended on first, the second tab stop in order, so one step backward gives last.
  root.SelectNext(first, false, true);
  EXPECT_EQ(FocusedName(), "Last");
}

TEST_F(TabOrder, ControlsThatCannotTakeTheFocusAreSkipped) {
  first->SetEnabled(false);
  panel->SetVisible(false);
  // With first disabled and nested inside a hidden panel, last is the one tab stop left; the
  // search wraps round and returns its own starting point.
  EXPECT_EQ(root.FindNextControl(last, true, true, false), last);
  EXPECT_FALSE(nested->CanFocus());
  EXPECT_THROW(nested->SetFocus(), EInvalidOperation);
  last->SetEnabled(false);
  // Skipped can still take the focus, but it has no tab stop and does not count here, so the
  // result is null.
  EXPECT_EQ(root.FindNextControl(nullptr, true, true, false), nullptr);
  // Without the tab-stop check, the next direct child that can take the focus.
  EXPECT_EQ(root.FindNextControl(last, true, false, true), skipped);
}

TEST_F(TabOrder, KeyMessagesBecomeKeyDownAndKeyPressOfTheFocusedControl) {
  struct Keys {
    std::vector<std::string> log;
    // Down receives a virtual-key code, which for a letter is its capital's code, 65 for A. Press
    // receives the translated character, a small a because Shift is not held.
    void Down(TObject* sender, WORD& key, TShiftState) { log.push_back(static_cast<TComponent*>(sender)->Name() + " down " + std::to_string(key)); }
    void Press(TObject*, char32_t& key) { log.push_back(std::string("press ") + static_cast<char>(key)); }
  } keys;
  first->SetOnKeyDown(TKeyEvent(&keys, &Keys::Down));
  first->SetOnKeyPress(TKeyPressEvent(&keys, &Keys::Press));
  ui_.Click({5, 5});
  first->SetFocus();
  ui_.PressKey('A');
  ui_.RunUntilIdle();
  EXPECT_EQ(keys.log, (std::vector<std::string>{"First down 65", "press a"}));
}

// A control that takes the dialog keys its children see.
class TDialogKeyTaker : public TProbeControl {
public:
  using TProbeControl::TProbeControl;
  std::vector<WPARAM> keys;
  // Return is kept here and not passed to the base class; every other message goes on as usual.
  // The nonzero Result reports the key as handled, which stops it from becoming a key-down.
  void Dispatch(TMessage& message) override {
    if (message.Msg == CM_DIALOGKEY && message.WParam == VK_RETURN) {
      keys.push_back(message.WParam);
      message.Result = 1;
      return;
    }
    TProbeControl::Dispatch(message);
  }
};

TEST_F(WinControl, DialogKeysAreOfferedToTheTopLevelsControlsBeforeKeyDown) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& focused = Make<TProbeControl>(root, Bounds(0, 0, 20, 20));
  auto& taker = Make<TDialogKeyTaker>(root, Bounds(50, 0, 20, 20));
  std::vector<WORD> downs;
  struct Keys {
    // A local struct cannot use the enclosing function's local variables, so it is handed a
    // pointer to the list.
    std::vector<WORD>* downs;
    void Down(TObject*, WORD& key, TShiftState) { downs->push_back(key); }
  } keys{&downs};
  focused.SetOnKeyDown(TKeyEvent(&keys, &Keys::Down));
  ui_.Click({5, 5});
  focused.SetFocus();
  // The taker sees Return without having the focus, and the focused control gets no OnKeyDown for
  // it. F2 is turned down by the taker and therefore arrives at that handler.
  ui_.PressKey(VK_RETURN);
  ui_.PressKey(VK_F2);
  ui_.RunUntilIdle();
  EXPECT_EQ(taker.keys, std::vector<WPARAM>{VK_RETURN});
  EXPECT_EQ(downs, std::vector<WORD>{VK_F2});
}

}  // namespace
