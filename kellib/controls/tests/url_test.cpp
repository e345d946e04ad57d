// The hyperlink label and image: colours by state, hovering, and what reaches the desktop's
// "open" through real clicks.
#include "kellib/controls/tests/KelControlsFixture.h"

#include "kellib/controls/KelUrl.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

// The label is made with no width or height and gets its size from the caption, so the caption is
// set before a test points at it.
class KelUrlTest : public KelControlTest {
protected:
  KelUrlTest() : root_(MakeRoot(Bounds(0, 0, 300, 200))), label_(Make<TKelUrlLabel>(root_, Bounds(10, 10, 0, 0), "Link")) {
    label_.SetCaption("https://example.org/docs");
    ui_.RunUntilIdle();
  }

  // Five pixels in from the corner; worked out at each call because the label's size and place are
  // its own affair.
  TPoint Inside() const { return {label_.Left() + 5, label_.Top() + 5}; }
  bool Underlined() const { return label_.Font()->Style().Contains(fsUnderline); }
  // The list grows over a whole test, so a test that clicks twice looks at its last entry.
  const std::vector<std::string>& Opened() const { return display_->OpenedURLs(); }
  void MoveTo(TPoint p) {
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
  }

  TTestRoot& root_;
  TKelUrlLabel& label_;
};

TEST_F(KelUrlTest, AClickOpensTheCaptionOrTheUrlAndLeavesTheLabelVisited) {
  EXPECT_EQ(label_.Cursor(), crKelHandPoint);
  EXPECT_TRUE(Underlined());
  EXPECT_EQ(label_.Font()->Color(), clBlue);
  // Inside() lies 5 pixels from the left edge, so a label that had not grown to fit its caption
  // would be missed by every click below.
  ASSERT_GT(label_.Width(), 10);

  // No URL has been set yet, so the caption is what gets opened.
  ui_.Click(Inside());
  ui_.RunUntilIdle();
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://example.org/docs"}));
  EXPECT_TRUE(label_.Visited());
  EXPECT_EQ(label_.Font()->Color(), clNavy);

  // The caption is still the first address; a URL that is set takes its place as the target.
  label_.SetURL("https://example.org/other");
  ui_.Click(Inside());
  ui_.RunUntilIdle();
  EXPECT_EQ(Opened().back(), "https://example.org/other");
}

TEST_F(KelUrlTest, PressedShowsTheActivatedColourAndAReleaseOutsideOpensNothing) {
  MoveTo(Inside());
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(label_.Font()->Color(), clRed);
  // Out and back in with the button held: pressed again.
  MoveTo({250, 150});
  // Leaving with the button held shows the resting colour again, which is the unvisited one
  // because nothing has been opened.
  EXPECT_EQ(label_.Font()->Color(), clBlue);
  MoveTo(Inside());
  EXPECT_EQ(label_.Font()->Color(), clRed);
  MoveTo({250, 150});
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  // The release came outside, so the press counts for nothing: no target is opened and the label
  // does not become visited.
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(label_.Visited());
  EXPECT_EQ(label_.Font()->Color(), clBlue);
}

TEST_F(KelUrlTest, ARightClickChangesNothing) {
  ui_.Click(Inside(), mbRight);
  ui_.RunUntilIdle();
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(label_.Visited());
  EXPECT_EQ(label_.Font()->Color(), clBlue);
}

TEST_F(KelUrlTest, WithHoveringTheUnderlineAndColourShowOnlyWhileThePointerIsOver) {
  label_.SetCanHover(true);
  label_.SetHoveredColor(clFuchsia);
  // The pointer is not over the label yet, so switching hovering on takes the underline away at
  // once, without waiting for a mouse move.
  EXPECT_FALSE(Underlined());
  MoveTo(Inside());
  EXPECT_TRUE(Underlined());
  EXPECT_EQ(label_.Font()->Color(), clFuchsia);
  MoveTo({250, 150});
  EXPECT_FALSE(Underlined());
  EXPECT_EQ(label_.Font()->Color(), clBlue);

  // The click also brings the pointer onto the label and leaves it there, so the hovered colour
  // hides the visited one until the pointer moves away.
  ui_.Click(Inside());
  ui_.RunUntilIdle();
  EXPECT_EQ(label_.Font()->Color(), clFuchsia);  // visited, still hovered
  MoveTo({250, 150});
  EXPECT_FALSE(Underlined());
  EXPECT_EQ(label_.Font()->Color(), clNavy);
  // The state colours stayed as they were while hovering changed the font.
  EXPECT_EQ(label_.UnvisitedColor(), clBlue);
  EXPECT_EQ(label_.VisitedColor(), clNavy);
}

TEST_F(KelUrlTest, AFontColourGivenDirectlyBecomesTheColourOfTheStateAtRest) {
  // The label is unvisited and not pressed, so the colour written to the font goes to the
  // unvisited state and leaves the visited one at navy.
  label_.Font()->SetColor(clGreen);
  EXPECT_EQ(label_.UnvisitedColor(), clGreen);
  EXPECT_EQ(label_.VisitedColor(), clNavy);
  ui_.Click(Inside());
  ui_.RunUntilIdle();
  EXPECT_EQ(label_.Font()->Color(), clNavy);
  // After the click the same call reaches the visited state instead, and the green given before
  // stays with the unvisited one.
  label_.Font()->SetColor(clLime);
  EXPECT_EQ(label_.VisitedColor(), clLime);
  EXPECT_EQ(label_.UnvisitedColor(), clGreen);

  // The colour of the state not shown is only remembered; that of the state shown is shown.
  label_.SetUnvisitedColor(clTeal);
  EXPECT_EQ(label_.Font()->Color(), clLime);
  label_.SetVisitedColor(clPurple);
  EXPECT_EQ(label_.Font()->Color(), clPurple);
}

TEST_F(KelUrlTest, WithHoveringAStateColourSetInCodeIsKept) {
  label_.SetCanHover(true);
  label_.SetUnvisitedColor(clGreen);
  EXPECT_EQ(label_.UnvisitedColor(), clGreen);
  EXPECT_EQ(label_.Font()->Color(), clGreen);
  // Going in and out replaces the font colour with the hovered one and puts it back. The hovered
  // colour must not be taken for a new state colour on the way.
  MoveTo(Inside());
  MoveTo({250, 150});
  EXPECT_EQ(label_.Font()->Color(), clGreen);

  ui_.Click(Inside());
  // The pointer leaves first, so the visited colour is set while the label is at rest; the later
  // pass over it must bring back maroon.
  MoveTo({250, 150});
  label_.SetVisitedColor(clMaroon);
  EXPECT_EQ(label_.VisitedColor(), clMaroon);
  MoveTo(Inside());
  MoveTo({250, 150});
  EXPECT_EQ(label_.Font()->Color(), clMaroon);
}

TEST_F(KelUrlTest, AnImageOpensItsUrlAfterItsClickEvent) {
  auto& image = Make<TKelUrlImage>(root_, Bounds(100, 100, 40, 40), "Picture");
  EXPECT_EQ(image.Cursor(), crKelHandPoint);
  EventLog log;
  image.SetOnClick(TNotifyEvent(&log, &EventLog::Clicked));
  ui_.RunUntilIdle();
  ui_.Click({110, 110});
  ui_.RunUntilIdle();
  // Without a URL the click event still fires, but nothing is opened: an image has no caption to
  // fall back on.
  EXPECT_EQ(log.Take(), std::vector<std::string>{"click Picture"});
  EXPECT_TRUE(Opened().empty());

  image.SetURL("mailto:someone@example.org");
  ui_.Click({110, 110});
  ui_.RunUntilIdle();
  EXPECT_EQ(Opened(), std::vector<std::string>{"mailto:someone@example.org"});
}

}  // namespace
