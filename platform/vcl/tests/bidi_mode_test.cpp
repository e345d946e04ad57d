// Right-to-left reading: the modes, following the parent, and what the standard controls show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PublishedFixture.h"
#include "StdControlsFixture.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/CheckLst.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/CheckBox.h"
#include "platform/vcl/stdctrls/ComboBox.h"
#include "platform/vcl/stdctrls/Edit.h"
#include "platform/vcl/stdctrls/GroupBox.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/ListBox.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

const std::string kAlef = "\u05D0", kBet = "\u05D1";

class TProbeEdit : public TEdit {
public:
  using TEdit::TEdit;
  int CaretX() { return XOf(static_cast<std::size_t>(SelStart() + SelLength())); }
  int X(std::size_t pos) const { return XOf(pos); }
  TRect Area() const { return TextArea(); }
};

class BiDiModeTest : public StdControlTest {
protected:
  TTestRoot& root_ = MakeRoot(Bounds(0, 0, 500, 400));

  DWORD ExStyle(TWinControl& c) { return static_cast<DWORD>(GetWindowLongPtr(c.Handle(), GWL_EXSTYLE)); }
  Bitmap Shot(const TRect& screen) {
    ui_.RunUntilIdle();
    return display_->CaptureScreen(screen);
  }
  // The pixels inside the dark ink of an area: the text, wherever it stands.
  Bitmap Ink(const TRect& screen) {
    ui_.RunUntilIdle();
    const TRect ink = DarkBounds(screen);
    return display_->CaptureScreen(ink.IsEmpty() ? Bounds(0, 0, 1, 1) : ink);
  }
};

TEST_F(BiDiModeTest, EachModeAsksForItsAlignmentReadingAndScrollBarSide) {
  struct Case {
    TBiDiMode mode;
    bool alignment, reading, scrollBar;
    DWORD exStyle;
    unsigned left, right, centre;  // DrawTextBiDiModeFlags of DT_LEFT, DT_RIGHT, DT_CENTER
  };
  const Case cases[] = {
      {bdLeftToRight, false, false, false, 0, DT_LEFT, DT_RIGHT, DT_CENTER},
      {bdRightToLeft, true, true, true, WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR, DT_RIGHT | DT_RTLREADING,
       DT_LEFT | DT_RTLREADING, DT_CENTER | DT_RTLREADING},
      {bdRightToLeftNoAlign, false, true, true, WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR, DT_RTLREADING,
       DT_RIGHT | DT_RTLREADING, DT_CENTER | DT_RTLREADING},
      {bdRightToLeftReadingOnly, false, true, false, WS_EX_RTLREADING, DT_RTLREADING, DT_RIGHT | DT_RTLREADING,
       DT_CENTER | DT_RTLREADING},
  };
  auto& panel = Make<TPanel>(root_, Bounds(10, 10, 100, 50));
  for (const Case& c : cases) {
    panel.SetBiDiMode(c.mode);
    EXPECT_EQ(panel.UseRightToLeftAlignment(), c.alignment) << c.mode;
    EXPECT_EQ(panel.UseRightToLeftReading(), c.reading) << c.mode;
    EXPECT_EQ(panel.UseRightToLeftScrollBar(), c.scrollBar) << c.mode;
    constexpr DWORD kBiDi = WS_EX_RIGHT | WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR;
    EXPECT_EQ(ExStyle(panel) & kBiDi, c.exStyle) << c.mode;
    EXPECT_EQ(panel.DrawTextBiDiModeFlags(DT_LEFT), c.left) << c.mode;
    EXPECT_EQ(panel.DrawTextBiDiModeFlags(DT_RIGHT), c.right) << c.mode;
    EXPECT_EQ(panel.DrawTextBiDiModeFlags(DT_CENTER), c.centre) << c.mode;
  }
}

TEST_F(BiDiModeTest, ParentBiDiModeFollowsTheParentDownTheTree) {
  auto& panel = Make<TPanel>(root_, Bounds(10, 10, 200, 100));
  auto& edit = Make<TEdit>(panel, Bounds(5, 5, 100, 21));
  auto& label = Make<TLabel>(panel, Bounds(5, 40, 100, 15));
  root_.SetBiDiMode(bdRightToLeft);
  for (TControl* c : std::vector<TControl*>{&panel, &edit, &label}) {
    EXPECT_EQ(c->BiDiMode(), bdRightToLeft) << c->ClassName();
    EXPECT_TRUE(c->ParentBiDiMode()) << c->ClassName();
  }
  EXPECT_TRUE(ExStyle(edit) & WS_EX_RTLREADING);

  // A mode of its own ends the following; the children of that control follow it instead.
  panel.SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_FALSE(panel.ParentBiDiMode());
  root_.SetBiDiMode(bdLeftToRight);
  EXPECT_EQ(panel.BiDiMode(), bdRightToLeftReadingOnly);
  EXPECT_EQ(edit.BiDiMode(), bdRightToLeftReadingOnly);
  EXPECT_EQ(label.BiDiMode(), bdRightToLeftReadingOnly);
  EXPECT_FALSE(ExStyle(edit) & WS_EX_LEFTSCROLLBAR);

  panel.SetParentBiDiMode(true);
  EXPECT_EQ(panel.BiDiMode(), bdLeftToRight);
  EXPECT_EQ(label.BiDiMode(), bdLeftToRight);
  EXPECT_EQ(ExStyle(edit) & WS_EX_RTLREADING, 0u);

  // A control placed on a right-to-left parent takes its mode.
  root_.SetBiDiMode(bdRightToLeftNoAlign);
  auto& later = Make<TButton>(panel, Bounds(5, 70, 80, 25));
  EXPECT_EQ(later.BiDiMode(), bdRightToLeftNoAlign);
}

// Right-to-left reading alone keeps each control's layout: a caption "abc!" reads as "!abc"
// does left to right, pixel for pixel.
TEST_F(BiDiModeTest, CaptionsReadRightToLeft) {
  struct Case {
    const char* what;
    std::function<TControl&(const TRect&)> make;
  };
  const Case cases[] = {
      {"label", [&](const TRect& r) -> TControl& { return Make<TLabel>(root_, r); }},
      {"button", [&](const TRect& r) -> TControl& { return Make<TButton>(root_, r); }},
      {"check box", [&](const TRect& r) -> TControl& { return Make<TCheckBox>(root_, r); }},
      {"radio button", [&](const TRect& r) -> TControl& { return Make<TRadioButton>(root_, r); }},
      {"group box", [&](const TRect& r) -> TControl& { return Make<TGroupBox>(root_, r); }},
      {"panel", [&](const TRect& r) -> TControl& { return Make<TPanel>(root_, r); }},
      {"edit", [&](const TRect& r) -> TControl& { return Make<TEdit>(root_, r); }},
  };
  for (const Case& c : cases) {
    TControl& reversed = c.make(Bounds(10, 10, 120, 40));
    TControl& plain = c.make(Bounds(10, 60, 120, 40));
    TControl& unread = c.make(Bounds(10, 110, 120, 40));
    reversed.SetText("abc!");
    reversed.SetBiDiMode(bdRightToLeftReadingOnly);
    plain.SetText("!abc");
    unread.SetText("abc!");
    const Bitmap shown = Shot(ScreenBounds(reversed));
    EXPECT_TRUE(SamePixels(shown, Shot(ScreenBounds(plain)))) << c.what;
    EXPECT_FALSE(SamePixels(shown, Shot(ScreenBounds(unread)))) << c.what;
    delete &reversed;
    delete &plain;
    delete &unread;
  }
}

// Right-to-left alignment sets left-aligned text against the right side, and the check marks on
// the other side of their captions.
TEST_F(BiDiModeTest, AlignmentMirrorsToTheRight) {
  struct Case {
    const char* what;
    std::function<TControl&(const TRect&)> make;
    int band;  // the rows from the top that hold the text; 0 for all
    bool textOnly = true;  // the dark pixels are the text's alone (not a check mark's frame)
  };
  const Case cases[] = {
      {"label", [&](const TRect& r) -> TControl& {
         auto& l = Make<TLabel>(root_, r);
         l.SetAutoSize(false);
         return l;
       }, 0},
      {"panel", [&](const TRect& r) -> TControl& {
         auto& p = Make<TPanel>(root_, r);
         p.SetAlignment(taLeftJustify);
         return p;
       }, 0},
      {"group box", [&](const TRect& r) -> TControl& { return Make<TGroupBox>(root_, r); }, 14},
      {"check box", [&](const TRect& r) -> TControl& { return Make<TCheckBox>(root_, r); }, 0, false},
      {"radio button", [&](const TRect& r) -> TControl& { return Make<TRadioButton>(root_, r); }, 0, false},
      {"edit", [&](const TRect& r) -> TControl& { return Make<TEdit>(root_, r); }, 0},
  };
  for (const Case& c : cases) {
    TControl& ltr = c.make(Bounds(10, 10, 200, 40));
    TControl& rtl = c.make(Bounds(10, 60, 200, 40));
    ltr.SetText("Wide text");
    rtl.SetText("Wide text");
    rtl.SetBiDiMode(bdRightToLeft);
    ui_.RunUntilIdle();
    const auto band = [&](const TControl& ctl) {
      TRect r = ScreenBounds(ctl);
      if (c.band) r.Bottom = r.Top + c.band;
      return r;
    };
    const TRect left = DarkBounds(band(ltr)), right = DarkBounds(band(rtl));
    ASSERT_FALSE(left.IsEmpty()) << c.what;
    EXPECT_LT(left.Left - 10, 30) << c.what;
    EXPECT_GT(right.Right - 10, 170) << c.what;
    // The text is the same, set mirrored: its distance from the near side is kept.
    EXPECT_NEAR(right.Right - 10, 200 - (left.Left - 10), 3) << c.what;
    if (c.textOnly) {
      EXPECT_TRUE(SamePixels(Ink(band(ltr)), Ink(band(rtl)))) << c.what;
    }
    delete &ltr;
    delete &rtl;
  }
}

TEST_F(BiDiModeTest, CheckMarksStandRightOfTheirCaptionsRightToLeft) {
  for (const bool radio : {false, true}) {
    TControl& ltr = radio ? static_cast<TControl&>(Make<TRadioButton>(root_, Bounds(10, 10, 200, 20)))
                          : Make<TCheckBox>(root_, Bounds(10, 10, 200, 20));
    TControl& rtl = radio ? static_cast<TControl&>(Make<TRadioButton>(root_, Bounds(10, 40, 200, 20)))
                          : Make<TCheckBox>(root_, Bounds(10, 40, 200, 20));
    ltr.SetText("Option");
    rtl.SetText("Option");
    rtl.SetBiDiMode(bdRightToLeft);
    ui_.RunUntilIdle();
    // The mark's frame is drawn in the shadow colour; the caption's text is dark.
    const TRect markL = ColorBounds(ScreenBounds(ltr), ColorToRGB(clBtnShadow));
    const TRect markR = ColorBounds(ScreenBounds(rtl), ColorToRGB(clBtnShadow));
    EXPECT_LT(markL.Left, 14) << radio;
    EXPECT_GT(markR.Right, 205) << radio;
    const TRect textR = DarkBounds(Bounds(10, 40, markR.Left - 10, 20));
    EXPECT_GT(textR.Right, markR.Left - 10) << radio;  // against the mark
    delete &ltr;
    delete &rtl;
  }
}

// A bit button's glyph at the left shows at the right, as one laid out glyph-right does.
TEST_F(BiDiModeTest, ButtonGlyphsChangeSides) {
  auto& mirrored = Make<TBitBtn>(root_, Bounds(10, 10, 100, 30));
  auto& right = Make<TBitBtn>(root_, Bounds(10, 50, 100, 30));
  for (TBitBtn* b : {&mirrored, &right}) b->SetKind(bkOK);
  right.SetLayout(blGlyphRight);
  mirrored.SetBiDiMode(bdRightToLeft);
  EXPECT_TRUE(SamePixels(Shot(ScreenBounds(mirrored)), Shot(ScreenBounds(right))));
  mirrored.SetBiDiMode(bdLeftToRight);
  EXPECT_FALSE(SamePixels(Shot(ScreenBounds(mirrored)), Shot(ScreenBounds(right))));
}

TEST_F(BiDiModeTest, ACheckListBoxHasItsBoxesAtTheRightRightToLeft) {
  auto& box = Make<TCheckListBox>(root_, Bounds(20, 20, 150, 100));
  box.Items()->Add("One");
  box.Items()->Add("Two");
  box.SetBiDiMode(bdRightToLeft);
  ui_.RunUntilIdle();
  const TRect item = box.ItemRect(0);
  const TPoint left = box.ClientToScreen({item.Left + 5, (item.Top + item.Bottom) / 2});
  const TPoint right = box.ClientToScreen({item.Right - 5, (item.Top + item.Bottom) / 2});
  ui_.Click(left);
  EXPECT_FALSE(box.Checked(0));
  ui_.Click(right);
  EXPECT_TRUE(box.Checked(0));
  // The text of the other item, not selected, stands against its box.
  const TRect second = box.ItemRect(1);
  const TPoint from = box.ClientToScreen({second.Left, second.Top}), to = box.ClientToScreen({second.Right, second.Bottom});
  const TRect ink = DarkBounds({from.X, from.Y, to.X - CHECKBOX_SIZE - 2, to.Y});
  EXPECT_GT(ink.Right, to.X - CHECKBOX_SIZE - 10);
  EXPECT_GT(ink.Left, from.X + second.Width() / 2);
}

class BiDiEditTest : public BiDiModeTest {
protected:
  TProbeEdit& edit_ = Make<TProbeEdit>(root_, Bounds(10, 10, 200, 21));
  void Focus() {
    ui_.Click(edit_.ClientToScreen({edit_.ClientWidth() / 2, edit_.ClientHeight() / 2}));
    ui_.RunUntilIdle();
  }
};

// "ab " and then alef bet, typed: shown a b space bet alef. The right arrow walks the screen
// from the left: over a, b and the space, then to the end of the text (left of bet), between the
// letters, and before alef at the far right.
TEST_F(BiDiEditTest, ArrowKeysMoveTheCaretByTheScreenThroughMixedText) {
  Focus();
  ui_.TypeText("ab " + kAlef + kBet);
  ASSERT_EQ(edit_.Text(), "ab " + kAlef + kBet);
  ui_.PressKey(VK_HOME);
  std::vector<int> positions{edit_.SelStart()};
  std::vector<int> xs{edit_.CaretX()};
  for (int i = 0; i < 5; ++i) {
    ui_.PressKey(VK_RIGHT);
    positions.push_back(edit_.SelStart());
    xs.push_back(edit_.CaretX());
  }
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 7, 5, 3}));
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << i;
  ui_.PressKey(VK_RIGHT);
  EXPECT_EQ(edit_.SelStart(), 3);  // the right end
  std::vector<int> back;
  for (int i = 0; i < 5; ++i) {
    ui_.PressKey(VK_LEFT);
    back.push_back(edit_.SelStart());
  }
  EXPECT_EQ(back, (std::vector<int>{5, 7, 2, 1, 0}));

  // The letters show reversed: alef, typed first, stands right of bet.
  const TRect area = ScreenBounds(edit_);
  const TPoint origin = edit_.ClientToScreen({0, 0});
  const TRect alef = DarkBounds({origin.X + edit_.X(5), area.Top, origin.X + edit_.X(3), area.Bottom});
  const TRect bet = DarkBounds({origin.X + edit_.X(7), area.Top, origin.X + edit_.X(5), area.Bottom});
  EXPECT_FALSE(alef.IsEmpty());
  EXPECT_FALSE(bet.IsEmpty());
  EXPECT_GT(alef.Left, bet.Left);
}

TEST_F(BiDiEditTest, ASelectionAcrossDirectionsIsHighlightedWhereItsCharactersStand) {
  Focus();
  ui_.TypeText("ab " + kAlef + kBet);
  ui_.PressKey(VK_HOME);
  // Shift and the right arrow four times: to between the letters, selecting "ab " and alef.
  ui_.KeyDown(VK_SHIFT);
  for (int i = 0; i < 4; ++i) ui_.PressKey(VK_RIGHT);
  ui_.KeyUp(VK_SHIFT);
  EXPECT_EQ(edit_.SelText(), "ab " + kAlef);
  ui_.RunUntilIdle();
  const TPoint o = edit_.ClientToScreen({0, 0});
  const int top = o.Y + 2, bottom = o.Y + edit_.ClientHeight() - 2;
  const COLORREF highlight = ColorToRGB(clHighlight);
  EXPECT_GT(CountPixels({o.X + edit_.X(0), top, o.X + edit_.X(2), bottom}, highlight), 20);   // a b
  EXPECT_GT(CountPixels({o.X + edit_.X(5), top, o.X + edit_.X(3), bottom}, highlight), 20);   // alef
  EXPECT_EQ(CountPixels({o.X + edit_.X(7) + 1, top, o.X + edit_.X(5) - 1, bottom}, highlight), 0);  // bet
}

TEST_F(BiDiEditTest, ARightToLeftEditStartsAtItsRightAndGrowsLeftwards) {
  edit_.SetBiDiMode(bdRightToLeft);
  Focus();
  ui_.PressKey(VK_HOME);
  const int right = edit_.Area().Right;
  EXPECT_EQ(edit_.CaretX(), right - 1);
  ui_.TypeText(kAlef + kBet + "12");
  ui_.RunUntilIdle();
  // Typed last, the digits stand at the left, still reading left to right: the caret before
  // "1" is the leftmost, the one after "2" at that digit's right.
  const std::size_t one = 4, two = 5, end = edit_.Text().size();
  EXPECT_EQ(edit_.X(0), right - 1);
  EXPECT_LT(edit_.X(one), edit_.X(two));
  EXPECT_LT(edit_.X(two), edit_.X(end));
  EXPECT_LT(edit_.X(end), edit_.X(2));  // left of bet
  const TRect ink = DarkBounds(ScreenBounds(edit_));
  EXPECT_GT(ink.Right, ScreenBounds(edit_).Right - 10);
  EXPECT_GT(ink.Left, ScreenBounds(edit_).Left + 100);
  // A click at the far left of the text puts the caret before the digits.
  ui_.Click({ink.Left - 2, ink.Top + 3});
  EXPECT_EQ(edit_.SelStart(), static_cast<int>(one));
}

TEST_F(BiDiModeTest, ARightToLeftListBoxHasItsScrollBarOnTheLeftAndItsItemsRight) {
  auto& box = Make<TListBox>(root_, Bounds(20, 20, 150, 100));
  for (int i = 0; i < 30; ++i) box.Items()->Add("Item " + std::to_string(i));
  box.SetBiDiMode(bdRightToLeft);
  ui_.RunUntilIdle();
  TRect screen;
  GetWindowRect(box.Handle(), screen);
  const TPoint client = box.ClientToScreen({0, 0});
  EXPECT_GE(client.X - screen.Left, GetSystemMetrics(SM_CXVSCROLL));
  const int barX = screen.Left + 2 + GetSystemMetrics(SM_CXVSCROLL) / 2;
  EXPECT_EQ(SendMessage(box.Handle(), WM_NCHITTEST, 0, MAKELPARAM(barX, screen.Top + 50)), HTVSCROLL);
  // The down arrow at the bottom of the left bar scrolls the list.
  ui_.Click({barX, screen.Bottom - 8});
  ui_.RunUntilIdle();
  EXPECT_EQ(box.TopIndex(), 1);
  // The items are set against the right side.
  const TRect ink = DarkBounds({client.X, client.Y, client.X + box.ClientWidth(), client.Y + box.ItemHeight()});
  EXPECT_GT(ink.Right, client.X + box.ClientWidth() - 6);
  EXPECT_GT(ink.Left, client.X + box.ClientWidth() / 2);

  box.SetBiDiMode(bdLeftToRight);
  ui_.RunUntilIdle();
  EXPECT_EQ(box.ClientToScreen({0, 0}).X - screen.Left, 2);
}

TEST_F(BiDiModeTest, ARightToLeftComboBoxHasItsButtonOnTheLeft) {
  auto& combo = Make<TComboBox>(root_, Bounds(20, 20, 150, 21));
  combo.Items()->Add("Item");
  combo.SetItemIndex(0);
  combo.SetBiDiMode(bdRightToLeft);
  ui_.RunUntilIdle();
  const TPoint o = combo.ClientToScreen({0, 0});
  EXPECT_LT(combo.EditPart()->Left(), combo.ClientWidth() / 2);
  EXPECT_GT(combo.EditPart()->Left(), GetSystemMetrics(SM_CXVSCROLL) - 1);
  EXPECT_EQ(combo.EditPart()->BiDiMode(), bdRightToLeft);
  ui_.Click({o.X + 6, o.Y + combo.ClientHeight() / 2});
  EXPECT_TRUE(combo.DroppedDown());
  EXPECT_EQ(combo.List().BiDiMode(), bdRightToLeft);
}

// A control with a mode of its own stores it and that it does not follow its parent; one that
// follows stores neither, and read back takes its parent's mode.
TEST_F(BiDiModeTest, FormFilesStoreAndReadTheModes) {
  RegisterControlClasses();
  RegisterEditClasses();
  RegisterStdButtonClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  ExpectBiDiModesStored<TPanel>({
      &TLabel::StaticClass(),    &TEdit::StaticClass(),       &TButton::StaticClass(),
      &TCheckBox::StaticClass(), &TRadioButton::StaticClass(), &TListBox::StaticClass(),
      &TComboBox::StaticClass(), &TGroupBox::StaticClass(),    &TRadioGroup::StaticClass(),
      &TPanel::StaticClass(),    &TBitBtn::StaticClass(),      &TSpeedButton::StaticClass(),
      &TCheckListBox::StaticClass(),
  });
}

}  // namespace
