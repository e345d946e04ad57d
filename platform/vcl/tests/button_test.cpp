#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StdControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"

namespace {

constexpr COLORREF kFrame = 0x000000;  // the window frame colour round an active button

// The outermost corner pixel tells whether a button has the dark frame, and the pixel one step
// further in whether it is raised or pushed.
class ButtonTest : public StdControlTest {
protected:
  ButtonTest() : root(MakeRoot(Bounds(20, 30, 400, 200))) {
    root.SetColor(clBtnFace);
    edit = &Make<TProbeControl>(root, Bounds(10, 10, 100, 20), "Edit");
    ok = &MakeButton(Bounds(10, 150, 75, 25), "OK", "OK");
    cancel = &MakeButton(Bounds(95, 150, 75, 25), "Cancel", "Cancel");
    apply = &MakeButton(Bounds(180, 150, 75, 25), "Apply", "&Apply");
    ok->SetDefault(true);
    cancel->SetCancel(true);
    ui_.Click(ScreenCentre(*edit));
    edit->SetFocus();
    ui_.RunUntilIdle();
  }

  TButton& MakeButton(const TRect& bounds, const std::string& name, const std::string& caption) {
    auto& button = Make<TButton>(root, bounds, name);
    button.SetCaption(caption);
    // The map entry must exist before its event is handed out. A std::map doesn't move its
    // entries, so that event stays tied to the right counter when more buttons are added.
    counters[&button].count = 0;
    button.SetOnClick(counters[&button].Event());
    return button;
  }
  int Clicks(TButton* b) { return counters[b].count; }
  COLORREF Corner(const TButton& b, int inset) {
    const TRect r = ScreenBounds(b);
    return ScreenPixel(r.Left + inset, r.Top + inset);
  }

  TTestRoot& root;
  TProbeControl* edit;
  TButton *ok, *cancel, *apply;
  std::map<TButton*, EventCounter> counters;
};

TEST_F(ButtonTest, AClickIsAPressReleasedInsideAndTheFaceSinksOnlyWhileThePointerIsIn) {
  ui_.MoveTo(ScreenCentre(*apply));
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_TRUE(apply->Focused());
  EXPECT_EQ(Corner(*apply, 0), kFrame);
  EXPECT_EQ(Corner(*apply, 1), ColorToRGB(clBtnShadow));  // pushed: flat and sunken

  // Nothing else lies to the right of this button, so only leaving it can change its look. The
  // press is still held, and coming back below sinks the face again.
  ui_.MoveTo({ScreenBounds(*apply).Right + 30, ScreenCentre(*apply).Y});
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(*apply, 1), ColorToRGB(clBtnHighlight));  // raised again outside

  ui_.MoveTo(ScreenCentre(*apply));
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(*apply, 1), ColorToRGB(clBtnShadow));
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(Clicks(apply), 1);
  EXPECT_EQ(Corner(*apply, 1), ColorToRGB(clBtnHighlight));

  // Released outside: no click.
  ui_.Drag(ScreenCentre(*apply), {ScreenBounds(*apply).Right + 30, ScreenCentre(*apply).Y});
  ui_.RunUntilIdle();
  EXPECT_EQ(Clicks(apply), 1);
  EXPECT_EQ(Corner(*apply, 1), ColorToRGB(clBtnHighlight));
}

TEST_F(ButtonTest, SpaceHeldPushesTheFocusedButtonAndItsReleaseClicks) {
  apply->SetFocus();
  ui_.KeyDown(VK_SPACE);
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(*apply, 1), ColorToRGB(clBtnShadow));
  // The key going down only pushes the button; the click waits for the release.
  EXPECT_EQ(Clicks(apply), 0);
  ui_.KeyUp(VK_SPACE);
  ui_.RunUntilIdle();
  EXPECT_EQ(Clicks(apply), 1);
  EXPECT_EQ(Corner(*apply, 1), ColorToRGB(clBtnHighlight));
}

TEST_F(ButtonTest, EnterAndEscPressTheDefaultTheFocusedAndTheCancelButton) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<int> keys;
    int okClicks, cancelClicks, applyClicks;
  } cases[] = {
      {"Enter in an edit presses the default", [] {}, {VK_RETURN}, 1, 0, 0},
      {"Esc presses the cancel button", [] {}, {VK_ESCAPE}, 0, 1, 0},
      {"Enter on a focused button presses it, not the default",
       [this] { apply->SetFocus(); }, {VK_RETURN}, 0, 0, 1},
      {"Esc on a focused button still presses the cancel button",
       [this] { apply->SetFocus(); }, {VK_ESCAPE}, 0, 1, 0},
      {"a disabled default is not pressed", [this] { ok->SetEnabled(false); }, {VK_RETURN}, 0, 0, 0},
      {"Alt+Enter is not Enter", [] {}, {VK_MENU, VK_RETURN}, 0, 0, 0},
      {"no default: Enter presses nothing", [this] { ok->SetDefault(false); }, {VK_RETURN}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counts are reset in place, since the buttons' events are bound to these very counters.
    for (auto& [button, counter] : counters) counter.count = 0;
    c.setup();
    for (int key : c.keys) ui_.KeyDown(key);
    // Keys are released in reverse order, so a combination stays nested: Alt down, Enter down,
    // Enter up, Alt up.
    for (auto key = c.keys.rbegin(); key != c.keys.rend(); ++key) ui_.KeyUp(*key);
    ui_.RunUntilIdle();
    EXPECT_EQ(Clicks(ok), c.okClicks);
    EXPECT_EQ(Clicks(cancel), c.cancelClicks);
    EXPECT_EQ(Clicks(apply), c.applyClicks);
    // The cases share one fixture, so whatever a setup switched off or focused is put back for the
    // next case.
    ok->SetEnabled(true);
    ok->SetDefault(true);
    edit->SetFocus();
  }
}

TEST_F(ButtonTest, TheAcceleratorPressesTheButton) {
  ui_.KeyCombination({VK_MENU, VK_A});
  ui_.RunUntilIdle();
  EXPECT_EQ(Clicks(apply), 1);
  ui_.KeyCombination({VK_MENU, VK_Q});
  ui_.RunUntilIdle();
  // No caption has Q as its accelerator, so the total stays at the one click from Alt+A.
  EXPECT_EQ(Clicks(ok) + Clicks(cancel) + Clicks(apply), 1);
}

TEST_F(ButtonTest, TheDarkFrameMarksTheButtonEnterWouldPress) {
  ui_.RunUntilIdle();
  EXPECT_TRUE(ok->Active());
  EXPECT_EQ(Corner(*ok, 0), kFrame);
  // Only one button wears the frame at a time: the focused button, or the default one while the
  // focus is on something that isn't a button.
  EXPECT_NE(Corner(*apply, 0), kFrame);

  // Another button with the focus takes the frame from the default one.
  apply->SetFocus();
  ui_.RunUntilIdle();
  EXPECT_FALSE(ok->Active());
  EXPECT_NE(Corner(*ok, 0), kFrame);
  EXPECT_EQ(Corner(*apply, 0), kFrame);

  edit->SetFocus();
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(*ok, 0), kFrame);
  EXPECT_NE(Corner(*apply, 0), kFrame);
}

TEST_F(ButtonTest, TheFocusedButtonShowsADottedRectangleInsideItsFace) {
  // Inverting also sets the top byte, which the mask clears: a face of 0xC0C0C0 would give
  // 0x3F3F3F.
  const COLORREF dot = ~ColorToRGB(clBtnFace) & 0xFFFFFF;  // the focus rectangle inverts
  const TRect b = ScreenBounds(*apply);
  // A strip one pixel high, four pixels in from the edges, where the top side of the focus
  // rectangle runs.
  const TRect focusRow{b.Left + 4, b.Top + 4, b.Right - 4, b.Top + 5};
  EXPECT_EQ(CountPixels(focusRow, dot), 0);
  apply->SetFocus();
  ui_.RunUntilIdle();
  // Every other pixel is a dot. The strip is 75 - 8 = 67 wide, so at least 66 / 2 = 33 dots appear
  // whichever pixel the pattern starts on.
  EXPECT_GE(CountPixels(focusRow, dot), (focusRow.Width() - 1) / 2);
}

TEST_F(ButtonTest, AFormFileSetsDefaultCancelAndModalResult) {
  RegisterStdButtonClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  std::unique_ptr<TComponent> form = ReadComponent(
      "object Form: TTestRoot\n"
      "  object Yes: TButton\n"
      "    Left = 8\n    Top = 8\n"
      "    Caption = '&Yes'\n"
      "    Default = True\n"
      "    ModalResult = 6\n"
      "    TabOrder = 0\n"
      "  end\n"
      "  object No: TButton\n"
      "    Left = 90\n    Top = 8\n"
      "    Caption = '&No'\n"
      "    Cancel = True\n"
      "    ModalResult = 7\n"
      "    TabOrder = 1\n"
      "  end\n"
      "end\n");
  auto* yes = dynamic_cast<TButton*>(form->FindComponent("Yes"));
  auto* no = dynamic_cast<TButton*>(form->FindComponent("No"));
  ASSERT_TRUE(yes && no);
  EXPECT_TRUE(yes->Default());
  EXPECT_FALSE(yes->Cancel());
  // The file gives the result as the number 6; the other button's 7 is mrNo.
  EXPECT_EQ(yes->ModalResult(), mrYes);
  EXPECT_TRUE(no->Cancel());
  EXPECT_EQ(no->ModalResult(), mrNo);
  // Neither the width nor the tab stop is in the file, so these are the values a new button starts
  // with.
  EXPECT_EQ(no->Width(), 75);
  EXPECT_TRUE(no->TabStop());
}

}  // namespace
