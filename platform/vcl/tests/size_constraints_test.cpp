// Size constraints and the resize events: a size set from code, by a layout, by a panel fitting
// its children or by the user dragging a form's frame stays within them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "platform/user/SystemMetrics.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "platform/vcl/stdctrls/Bevel.h"
#include "platform/vcl/stdctrls/Panel.h"

namespace {

class SizeConstraintsTest : public FormTest {
protected:
  SizeConstraintsTest() {
    form_ = NewForm(Bounds(40, 40, 400, 300), "Form");
    form_->Show();
    Pump();
  }

  static void Limit(TControl& c, int minWidth, int minHeight, int maxWidth, int maxHeight) {
    c.Constraints()->SetMinWidth(minWidth);
    c.Constraints()->SetMinHeight(minHeight);
    c.Constraints()->SetMaxWidth(maxWidth);
    c.Constraints()->SetMaxHeight(maxHeight);
  }

  TForm* form_;
};

TEST_F(SizeConstraintsTest, SetBoundsKeepsWindowedAndGraphicControlsWithinTheirConstraints) {
  struct Case {
    int width, height;
    TSize expected;
  };
  const Case cases[] = {
      {50, 20, {100, 40}},    // below both minimums
      {500, 300, {250, 120}}, // above both maximums
      {180, 70, {180, 70}},   // inside
      {0, 0, {100, 40}},
  };
  TControl* controls[] = {Put<TPanel>(*form_, Bounds(10, 10, 150, 60)), Put<TBevel>(*form_, Bounds(10, 100, 150, 60))};
  for (TControl* c : controls) {
    SCOPED_TRACE(c->ClassName());
    Limit(*c, 100, 40, 250, 120);
    for (const Case& k : cases) {
      c->SetBounds(5, 6, k.width, k.height);
      EXPECT_EQ(c->BoundsRect(), Bounds(5, 6, k.expected.cx, k.expected.cy)) << k.width << "x" << k.height;
    }
  }
}

TEST_F(SizeConstraintsTest, NewConstraintsApplyAtOnceAndKeepMinimumsBelowMaximums) {
  auto* panel = Put<TPanel>(*form_, Bounds(10, 10, 50, 300));
  panel->Constraints()->SetMinWidth(120);
  EXPECT_EQ(panel->Width(), 120);
  panel->Constraints()->SetMaxHeight(100);
  EXPECT_EQ(panel->Height(), 100);

  TSizeConstraints& c = *panel->Constraints();
  c.SetMaxWidth(80);  // below the minimum: the minimum follows
  EXPECT_EQ(c.MinWidth(), 80);
  EXPECT_EQ(panel->Width(), 80);
  c.SetMinHeight(150);  // above the maximum: the maximum follows
  EXPECT_EQ(c.MaxHeight(), 150);
  EXPECT_EQ(panel->Height(), 150);
  EXPECT_THROW(c.SetMinWidth(-1), EInvalidOperation);
  EXPECT_EQ(c.MinWidth(), 80);
}

TEST_F(SizeConstraintsTest, OnCanResizeMayRefuseOrChangeASizeAndOnConstrainedResizeMovesTheLimits) {
  auto* panel = Put<TPanel>(*form_, Bounds(10, 10, 150, 60));
  bool allow = false;
  std::vector<std::string> log;
  panel->SetOnCanResize(TCanResizeEvent([&](TObject*, int& w, int& h, bool& resize) {
    log.push_back("can " + std::to_string(w) + "x" + std::to_string(h));
    resize = allow;
    h = 44;
  }));
  panel->SetBounds(20, 30, 200, 80);
  EXPECT_EQ(panel->BoundsRect(), Bounds(10, 10, 150, 60));  // refused: not moved either
  allow = true;
  panel->SetBounds(20, 30, 200, 80);
  EXPECT_EQ(panel->BoundsRect(), Bounds(20, 30, 200, 44));
  EXPECT_EQ(log, (std::vector<std::string>{"can 200x80", "can 200x80"}));  // once per change

  panel->SetOnConstrainedResize(TConstrainedResizeEvent([](TObject*, int&, int&, int& maxWidth, int&) {
    maxWidth = 120;
  }));
  panel->SetWidth(300);
  EXPECT_EQ(panel->Width(), 120);
}

TEST_F(SizeConstraintsTest, AlignedControlsStayWithinTheirConstraints) {
  auto* top = Put<TPanel>(*form_, Bounds(0, 0, 100, 10));
  top->Constraints()->SetMinHeight(30);
  top->SetAlign(alTop);
  auto* client = Put<TPanel>(*form_, Bounds(0, 0, 10, 10));
  client->Constraints()->SetMaxWidth(150);
  client->SetAlign(alClient);
  EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, form_->ClientWidth(), 30));
  EXPECT_EQ(client->BoundsRect(), Bounds(0, 30, 150, form_->ClientHeight() - 30));
}

TEST_F(SizeConstraintsTest, DraggingTheFrameStopsAtTheConstraints) {
  Limit(*form_, 250, 150, 500, 350);
  const int midY = form_->Top() + form_->Height() / 2;
  struct Case {
    const char* name;
    bool leftEdge;
    int dx;
    TRect expected;
  };
  const Case cases[] = {
      {"right edge in", false, -300, Bounds(40, 40, 250, 300)},
      {"right edge out", false, +150, Bounds(40, 40, 500, 300)},
      {"left edge in", true, +300, Bounds(190, 40, 250, 300)},  // the right edge stays
      {"left edge out", true, -30, Bounds(10, 40, 430, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form_->SetBounds(40, 40, 400, 300);
    ui_.AdvanceClock(1000);  // two presses on one spot would make a double click
    Pump();
    const int x = c.leftEdge ? form_->Left() + 1 : form_->Left() + form_->Width() - 2;
    ui_.Drag({x, midY}, {x + c.dx, midY});
    Pump();
    EXPECT_EQ(form_->BoundsRect(), c.expected);
  }
}

// The display's window manager, sizing the form by its own means, learns the same limits: the
// constraints, or the form's size where its border does not let it change.
TEST_F(SizeConstraintsTest, TheDisplayLearnsTheLimitsOfAFormsSize) {
  const TSize track{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  const TSize maxTrack{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  struct Case {
    const char* name;
    TFormBorderStyle border;
    bool constrained;
    SizeLimits expected;
  };
  const Case cases[] = {
      {"sizeable", bsSizeable, false, {track, maxTrack}},
      {"sizeable, constrained", bsSizeable, true, {{250, 150}, {500, 350}}},
      {"frameless, constrained", bsNone, true, {{250, 150}, {500, 350}}},
      {"single", bsSingle, true, {{400, 300}, {400, 300}}},
      {"dialog", bsDialog, false, {{400, 300}, {400, 300}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm* form = NewForm(Bounds(60, 60, 400, 300));
    form->SetBorderStyle(c.border);
    if (c.constrained) Limit(*form, 250, 150, 500, 350);
    form->Show();
    Pump();
    EXPECT_EQ(display_->Limits(desktop_.DisplayWindowOf(form->Handle())), c.expected);
  }
}

TEST_F(SizeConstraintsTest, TheDisplaysLimitsFollowNewConstraintsBordersAndSizes) {
  const auto limits = [this] { return display_->Limits(desktop_.DisplayWindowOf(form_->Handle())); };
  Limit(*form_, 250, 150, 500, 350);
  EXPECT_EQ(limits(), (SizeLimits{{250, 150}, {500, 350}}));
  // Within the old limits the size stays: only the limits change.
  form_->Constraints()->SetMaxWidth(450);
  EXPECT_EQ(limits(), (SizeLimits{{250, 150}, {450, 350}}));
  form_->SetBorderStyle(bsSingle);
  Pump();
  EXPECT_EQ(limits(), (SizeLimits{{400, 300}, {400, 300}}));
  // A fixed size changes only from code, and the display keeps the window at the new one.
  form_->SetBounds(40, 40, 300, 200);
  EXPECT_EQ(limits(), (SizeLimits{{300, 200}, {300, 200}}));
}

TEST_F(SizeConstraintsTest, AnAutoSizedPanelFitsItsChildrenWithinItsConstraints) {
  auto* panel = Put<TPanel>(*form_, Bounds(10, 10, 200, 200));
  panel->SetBevelOuter(bvRaised);  // a frame of 1 on each side
  auto* a = Put<TBevel>(*panel, Bounds(10, 10, 50, 20));
  Put<TBevel>(*panel, Bounds(30, 40, 60, 30));
  panel->SetAutoSize(true);
  EXPECT_EQ(panel->BoundsRect(), Bounds(10, 10, 91, 71));
  a->SetBounds(10, 10, 150, 20);  // a child that grows takes the panel along
  EXPECT_EQ(panel->Width(), 161);
  panel->Constraints()->SetMaxWidth(120);
  a->SetWidth(170);
  EXPECT_EQ(panel->Width(), 120);
}

}  // namespace
