// The screen object: the display's size and dpi, the cursor table controls show their cursors
// from, the screen-wide cursor, and the font families.
#include "ControlsFixture.h"
#include "FormFixture.h"

#include <cstdint>
#include <vector>

#include "platform/core/TextCase.h"
#include "platform/user/Screen.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/forms/ScreenObject.h"

namespace {

// A 32x32 cursor with a black square of the given size in its top-left corner.
HCURSOR SquareCursor(int side, TPoint hotSpot) {
  // Both masks hold one bit per pixel, so a row of 32 takes 4 bytes. A set AND bit with a clear
  // XOR bit leaves the screen as it is; both clear paint black.
  std::vector<std::uint8_t> andMask(32 * 4, 0xFF), xorMask(32 * 4, 0x00);
  // The highest bit of a byte is its leftmost pixel. For x = 9 this clears bit 0x40 of the row's
  // second byte.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) andMask[y * 4 + x / 8] &= static_cast<std::uint8_t>(~(0x80 >> (x % 8)));
  return CreateCursor(hotSpot.X, hotSpot.Y, 32, 32, andMask.data(), xorMask.data());
}

// Screen outlives a single test, so this fixture undoes what a test does to its cursors.
class ScreenTest : public ControlTest {
protected:
  ~ScreenTest() override {
    Screen->SetCursor(crDefault);
    for (TCursor id : added_) Screen->SetCursors(id, nullptr);
  }

  // Puts a cursor into the table and notes its number, so the destructor can take it out even if
  // the test fails midway.
  void AddCursor(TCursor id, HCURSOR cursor) {
    Screen->SetCursors(id, std::move(cursor));
    added_.push_back(id);
  }

  // The pointer image the display shows over that point now.
  ::testing::AssertionResult Shows(TPoint at, const HCURSOR& expected) {
    // Asks the display which cursor belongs to the window at that point. The images are compared
    // by hot spot, mask and colour, so the handles need not be the same.
    const std::optional<CursorImage>& shown = display_->Cursor(display_->WindowAt(at));
    if (!shown) return ::testing::AssertionFailure() << "no cursor shown";
    if (!expected) return ::testing::AssertionFailure() << "expected no cursor";
    if (shown->hotSpot != expected->hotSpot || !(shown->mask == expected->mask) ||
        !(shown->color == expected->color))
      return ::testing::AssertionFailure() << "another cursor is shown";
    return ::testing::AssertionSuccess();
  }

  // Setting the pointer's place is not enough: the messages it causes have to be handled before
  // the cursor shown is up to date.
  void PointAt(TPoint at) {
    ui_.MoveTo(at);
    ui_.RunUntilIdle();
  }

  std::vector<TCursor> added_;
};

TEST_F(ScreenTest, SizeAndDpiAreTheDisplays) {
  display_->SetScreenSize({800, 600});
  display_->SetLogicalDpi(120);
  EXPECT_EQ(Screen->Width(), 800);
  EXPECT_EQ(Screen->Height(), 600);
  EXPECT_EQ(Screen->PixelsPerInch(), 120);
  SetLogicalDpi(144);  // the program's own choice goes before the display's
  EXPECT_EQ(Screen->PixelsPerInch(), 144);
  // Takes the program's choice back, since it would otherwise hold for the tests that follow.
  SetLogicalDpi(0);
}

TEST_F(ScreenTest, AProgramsCursorIsShownOverAControlWithItsNumber) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& graphic = Make<TProbeGraphic>(root, Bounds(10, 10, 50, 30));
  auto& windowed = Make<TProbeControl>(root, Bounds(100, 10, 50, 30));
  const HCURSOR square = SquareCursor(10, {2, 3});
  AddCursor(7, square);
  graphic.SetCursor(7);
  windowed.SetCursor(7);
  ui_.RunUntilIdle();

  PointAt({20, 20});
  EXPECT_TRUE(Shows({20, 20}, square));
  PointAt({120, 20});
  EXPECT_TRUE(Shows({120, 20}, square));

  // Another handle under the same number is shown from then on; a number taken out of the
  // table shows the arrow.
  const HCURSOR bigger = SquareCursor(20, {0, 0});
  Screen->SetCursors(7, bigger);
  PointAt({21, 20});
  EXPECT_TRUE(Shows({21, 20}, bigger));
  Screen->SetCursors(7, nullptr);
  // The pointer moves by one pixel from the last look, so its cursor is set anew.
  PointAt({20, 20});
  EXPECT_TRUE(Shows({20, 20}, LoadCursor(IDC_ARROW)));
}

TEST_F(ScreenTest, TheStandardNumbersHaveTheirShapes) {
  struct Case {
    TCursor id;
    int shape;
  };
  for (const Case& c : {Case{crArrow, IDC_ARROW}, Case{crIBeam, IDC_IBEAM}, Case{crHourGlass, IDC_WAIT},
                        Case{crSizeNS, IDC_SIZENS}, Case{crHandPoint, IDC_HAND}, Case{crNo, IDC_NO}})
    EXPECT_EQ(Screen->Cursors(c.id), LoadCursor(c.shape)) << c.id;
  // crNone is the number that stands for no pointer at all, so its null handle must not be
  // replaced by the arrow.
  EXPECT_EQ(Screen->Cursors(crNone), nullptr);
  // A number nobody gave a cursor, and crDefault, show the arrow.
  EXPECT_EQ(Screen->Cursors(4711), LoadCursor(IDC_ARROW));
  EXPECT_EQ(Screen->Cursors(crDefault), LoadCursor(IDC_ARROW));
  // crDefault can be given another shape, and a null handle brings the arrow back.
  Screen->SetCursors(crDefault, LoadCursor(IDC_CROSS));
  // Numbers without an entry follow whatever crDefault shows, so the new shape appears under 4711
  // too.
  EXPECT_EQ(Screen->Cursors(4711), LoadCursor(IDC_CROSS));
  Screen->SetCursors(crDefault, nullptr);
  EXPECT_EQ(Screen->Cursors(crDefault), LoadCursor(IDC_ARROW));
}

TEST_F(ScreenTest, TheScreenCursorOverridesEveryControlsAtOnceUntilReset) {
  TTestRoot& root = MakeRoot(Bounds(0, 0, 300, 200));
  auto& edit = Make<TProbeControl>(root, Bounds(10, 10, 50, 30));
  edit.SetCursor(crIBeam);
  auto& link = Make<TProbeGraphic>(root, Bounds(100, 10, 50, 30));
  link.SetCursor(crHandPoint);
  ui_.RunUntilIdle();
  PointAt({20, 20});
  ASSERT_TRUE(Shows({20, 20}, LoadCursor(IDC_IBEAM)));

  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  EXPECT_TRUE(Shows({20, 20}, LoadCursor(IDC_WAIT)));  // without the pointer moving
  // The points lie over the other control, over the bare root and over the first control again;
  // none may bring its own cursor back.
  for (TPoint p : {TPoint{110, 20}, TPoint{200, 150}, TPoint{21, 21}}) {
    PointAt(p);
    EXPECT_TRUE(Shows(p, LoadCursor(IDC_WAIT))) << p.X << "," << p.Y;
  }

  Screen->SetCursor(crDefault);
  EXPECT_TRUE(Shows({21, 21}, LoadCursor(IDC_IBEAM)));  // the control's own, at once
  PointAt({110, 20});
  EXPECT_TRUE(Shows({110, 20}, LoadCursor(IDC_HAND)));
}

TEST_F(ScreenTest, FontsAreTheInstalledFamiliesSortedEachOnce) {
  TStrings* fonts = Screen->Fonts();
  ASSERT_GT(fonts->Count(), 1);
  // Strictly less, in a comparison without regard to case, covers both rules: a family listed
  // twice, even in another spelling of case, would compare as 0.
  for (int i = 1; i < fonts->Count(); ++i)
    EXPECT_LT(CompareText(fonts->Strings(i - 1), fonts->Strings(i)), 0) << fonts->Strings(i);
  // These two families must be installed where the tests run.
  for (const char* family : {"Liberation Sans", "DejaVu Sans"}) EXPECT_GE(fonts->IndexOf(family), 0) << family;
  // A second request returns the same list object.
  EXPECT_EQ(Screen->Fonts(), fonts);
}

}  // namespace

namespace {

using ScreenForms = FormTest;

TEST_F(ScreenForms, TheFormsAliveAndTheActiveOneWithItsFocusedControl) {
  int changes = 0;
  // The handler refers to a local counter, so it has to be taken off before the test returns.
  Screen->SetOnActiveFormChange(TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, Screen);
    ++changes;
  }));
  TForm* first = NewForm(Bounds(0, 0, 200, 150));
  TForm* second = NewForm(Bounds(300, 0, 200, 150));
  auto* field = Put<TKeyProbe>(*second, Bounds(10, 10, 50, 20));
  // Forms count from their creation, shown or not, but none is active until one is shown.
  EXPECT_EQ(Screen->FormCount(), 2);
  EXPECT_EQ(Screen->ActiveForm(), nullptr);

  first->Show();
  second->Show();
  field->SetFocus();
  ui_.RunUntilIdle();
  EXPECT_EQ(Screen->ActiveForm(), second);
  EXPECT_EQ(Screen->ActiveControl(), field);
  EXPECT_EQ(Screen->Forms(0), second);  // the most recently active first
  EXPECT_EQ(Screen->Forms(1), first);
  // With two forms, the indexes 0 and 1 are valid; both neighbours of that range throw.
  EXPECT_THROW(Screen->Forms(2), EListError);
  EXPECT_THROW(Screen->Forms(-1), EListError);

  const int before = changes;
  // The second form starts at x = 300, beyond the right edge of the first, so the click reaches
  // the first alone.
  ui_.Click(Centre(first->BoundsRect()));
  EXPECT_EQ(Screen->ActiveForm(), first);
  EXPECT_EQ(Screen->Forms(0), first);
  // One switch may raise more than one notification, so the test asks only for an increase.
  EXPECT_GT(changes, before);

  // A form leaves the list when it is destroyed.
  delete second;
  EXPECT_EQ(Screen->FormCount(), 1);
  Screen->SetOnActiveFormChange({});
}

// A control the form remembers as focused may belong to another owner and go while the form is
// inactive: the form forgets it and, activated again, focuses what remains.
TEST_F(ScreenForms, AFormForgetsARememberedControlThatIsDestroyed) {
  TForm* first = NewForm(Bounds(0, 0, 200, 150));
  TForm* second = NewForm(Bounds(300, 0, 200, 150));
  auto* stays = Put<TKeyProbe>(*second, Bounds(10, 10, 50, 20));
  auto* goes = Put<TKeyProbe>(*second, Bounds(10, 40, 50, 20));
  first->Show();
  second->Show();
  ui_.RunUntilIdle();
  ASSERT_TRUE(stays->Focused());
  Keys({VK_TAB});
  ASSERT_TRUE(goes->Focused());

  ui_.Click(Centre(first->BoundsRect()));
  ASSERT_EQ(Screen->ActiveForm(), first);
  delete goes;
  EXPECT_EQ(second->ActiveControl(), nullptr);

  ui_.Click(second->ClientToScreen({150, 100}));
  EXPECT_EQ(Screen->ActiveForm(), second);
  EXPECT_TRUE(stays->Focused());
}

TEST_F(ScreenForms, TheScreenCursorShowsOverFramesAndCaptionsToo) {
  TForm* form = NewForm(Bounds(100, 100, 200, 150));
  form->Show();
  ui_.RunUntilIdle();
  // The sizing frame comes first from the top, so a few pixels below it lies the caption.
  const TPoint caption{150, 100 + GetSystemMetrics(SM_CYFRAME) + 4};
  // The right edge is exclusive: the form covers x from 100 to 299. Halfway down, at 175, the
  // point is clear of the corners, so the cursor for sizing sideways applies.
  const TPoint border{100 + 200 - 1, 175};
  Screen->SetCursor(crHourGlass);
  for (TPoint p : {caption, border}) {
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
    EXPECT_EQ(GetCursor(), LoadCursor(IDC_WAIT)) << p.X << "," << p.Y;
  }
  Screen->SetCursor(crDefault);
  // The pointer still rests on the border, so the change must show without any movement.
  EXPECT_EQ(GetCursor(), LoadCursor(IDC_SIZEWE));  // the border's own again
}

}  // namespace
