#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "StdControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/vcl/stdctrls/Label.h"

namespace {

class LabelTest : public StdControlTest {
protected:
  LabelTest() : root(MakeRoot(Bounds(20, 30, 400, 200))) {}

  // Auto size is on from the start, so a caption that is not empty replaces the width and height
  // given in bounds. The white ground is what InkBounds later tells the text apart from.
  TLabel& MakeLabel(const TRect& bounds, const std::string& caption) {
    auto& label = Make<TLabel>(root, bounds);
    label.SetCaption(caption);
    label.SetColor(clWhite);
    return label;
  }

  // The caption's size in the label's font, measured on a context of its own.
  static TSize Extent(const TLabel& label, const std::string& text) {
    // Nothing is drawn, so one pixel is enough to carry a context. The text is measured as it
    // stands, ampersands included, so callers pass what is shown: "Name" for "&Name".
    Bitmap scratch(1, 1);
    DC dc(scratch);
    dc.SelectFont(label.Font()->Handle());
    return dc.GetTextExtentPoint32(text);
  }
  static int LineHeight(const TLabel& label) { return label.Font()->Handle().Metrics().tmHeight; }

  TTestRoot& root;
};

TEST_F(LabelTest, AutoSizeFitsTheCaptionAsTheFontDrawsIt) {
  struct Case {
    const char* caption;
    bool showAccelChar;
    const char* measured;  // what takes the room
  } cases[] = {
      {"Hello", true, "Hello"},
      {"&Name", true, "Name"},        // the marker takes no room
      {"&Name", false, "&Name"},      // drawn as it is
      {"Fish && Chips", true, "Fish & Chips"},
      {"", true, " "},                // an empty label keeps the height of a line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Starts from another caption so that setting the tested one, the empty one too, is a real
    // change and must resize the label.
    auto& label = MakeLabel(Bounds(10, 10, 65, 17), "before");
    label.SetShowAccelChar(c.showAccelChar);
    label.SetCaption(c.caption);
    const TSize want = Extent(label, c.measured);
    EXPECT_EQ(label.Width(), want.cx);
    EXPECT_EQ(label.Height(), LineHeight(label));
    delete &label;
  }
}

TEST_F(LabelTest, AutoSizeFollowsTheFontAndStopsWhenTurnedOff) {
  auto& label = MakeLabel(Bounds(10, 10, 65, 17), "Resized");
  const int small = label.Width();
  // A negative height asks for characters 24 pixels high. The font change alone has to refit the
  // label, with no new caption.
  label.Font()->SetHeight(-24);
  EXPECT_EQ(label.Width(), Extent(label, "Resized").cx);
  EXPECT_GT(label.Width(), small);
  EXPECT_EQ(label.Height(), LineHeight(label));

  label.SetAutoSize(false);
  label.SetCaption("A much longer caption than before");
  // Still the width of the old caption: the longer one no longer counts.
  EXPECT_EQ(label.Width(), Extent(label, "Resized").cx);
}

TEST_F(LabelTest, AutoSizeKeepsTheEdgeTheTextIsAlignedTo) {
  struct Case {
    TAlignment alignment;
    // Gives the coordinate that must stay put while the width changes.
    std::function<int(const TLabel&)> edge;
  } cases[] = {
      {taLeftJustify, [](const TLabel& l) { return l.Left(); }},
      {taRightJustify, [](const TLabel& l) { return l.Left() + l.Width(); }},
      {taCenter, [](const TLabel& l) { return l.Left() + l.Width() / 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    auto& label = MakeLabel(Bounds(100, 10, 200, 17), "");
    // With auto size off, the caption leaves the box alone, so the edge can be noted before
    // turning it on fits the width.
    label.SetAutoSize(false);
    label.SetAlignment(c.alignment);
    label.SetCaption("Short");
    const int before = c.edge(label);
    label.SetAutoSize(true);
    EXPECT_EQ(label.Width(), Extent(label, "Short").cx);
    // Halving may lose a pixel: a box at 100, 200 wide, shrunk to 31 moves to 184, and its centre
    // goes from 200 to 184 + 15 = 199.
    EXPECT_NEAR(c.edge(label), before, 1);
    delete &label;
  }
}

TEST_F(LabelTest, WordWrapBreaksAtTheWidthAndFitsTheHeightToTheLines) {
  auto& label = MakeLabel(Bounds(10, 10, 60, 17), "");
  // Wrapping has to be on before the long caption is set. Unwrapped, auto size would widen the
  // label to the whole text, and the 60 pixels to break at would be lost.
  label.SetWordWrap(true);
  label.SetCaption("one two three four five six seven eight");
  const int line = LineHeight(label);
  EXPECT_EQ(label.Width(), 60);
  EXPECT_GE(label.Height(), 3 * line);
  EXPECT_EQ(label.Height() % line, 0);
  ui_.RunUntilIdle();
  const TRect box = ScreenBounds(label);
  // The search reaches 10 pixels past the label on every side, so text running over an edge would
  // be found.
  const TRect ink = InkBounds(box.Inflate(10, 10), clWhite);
  EXPECT_GE(ink.Left, box.Left);
  EXPECT_LE(ink.Right, box.Right);
  // Proves that the text itself is broken and drawn over at least three lines, beyond the height
  // being set aside for them.
  EXPECT_GT(ink.Height(), 2 * line);

  // A shorter caption takes fewer lines in the same width.
  label.SetCaption("one two");
  EXPECT_EQ(label.Width(), 60);
  EXPECT_EQ(label.Height(), line);

  // Unwrapped, a caption is a single line as wide as it is.
  label.SetCaption("one two three four five six seven eight");
  label.SetWordWrap(false);
  EXPECT_EQ(label.Height(), line);
  EXPECT_EQ(label.Width(), Extent(label, "one two three four five six seven eight").cx);
}

TEST_F(LabelTest, AlignmentAndLayoutPlaceTheTextInsideTheLabel) {
  struct Case {
    TAlignment alignment;
    TTextLayout layout;
  } cases[] = {
      {taLeftJustify, tlTop}, {taRightJustify, tlTop}, {taCenter, tlCenter},
      {taLeftJustify, tlBottom}, {taRightJustify, tlCenter}, {taCenter, tlBottom},
  };
  auto& label = MakeLabel(Bounds(50, 40, 200, 60), "");
  // A fitted label would leave no room to move the text in.
  label.SetAutoSize(false);
  label.SetCaption("Mm");
  const TSize text = Extent(label, "Mm");
  const int line = LineHeight(label);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.alignment) + " " + std::to_string(c.layout));
    label.SetAlignment(c.alignment);
    label.SetLayout(c.layout);
    ui_.RunUntilIdle();
    const TRect box = ScreenBounds(label);
    const TRect ink = InkBounds(box, clWhite);
    ASSERT_FALSE(ink.IsEmpty());
    // Works out the cell's left edge from the measured width: a 24-pixel text centred in a
    // 200-pixel box starts (200 - 24) / 2 = 88 pixels in.
    const int left = c.alignment == taLeftJustify ? box.Left
                     : c.alignment == taRightJustify ? box.Right - text.cx
                                                     : box.Left + (box.Width() - text.cx) / 2;
    const int top = c.layout == tlTop ? box.Top
                    : c.layout == tlBottom ? box.Bottom - line
                                           : box.Top + (box.Height() - line) / 2;
    // The glyphs lie inside the cell the text takes at its place.
    EXPECT_GE(ink.Left, left);
    EXPECT_LE(ink.Right, left + text.cx);
    // A glyph may start a little inside its cell. The small limit ties the ink to this alignment,
    // since the test above alone would also accept text further right.
    EXPECT_LE(ink.Left - left, 2);
    EXPECT_GE(ink.Top, top);
    EXPECT_LE(ink.Bottom, top + line);
  }
}

TEST_F(LabelTest, ADisabledLabelIsEmbossedInTheButtonShades) {
  // Root and label share the face colour, so the area measured, one pixel larger than the label,
  // has a single ground and other shades come from the text.
  root.SetColor(clBtnFace);
  auto& label = MakeLabel(Bounds(10, 10, 65, 17), "Disabled");
  label.SetColor(clBtnFace);
  ui_.RunUntilIdle();
  const TRect area = ScreenBounds(label).Inflate(1, 1);
  const TShades enabled = Shades(area);
  EXPECT_LT(enabled.darkest, 64);
  EXPECT_LE(enabled.brightest, 212);  // nothing lighter than the face

  label.SetEnabled(false);
  ui_.RunUntilIdle();
  const TShades disabled = Shades(area);
  EXPECT_GE(disabled.darkest, 120);   // the shadow grey at its darkest
  EXPECT_GT(disabled.brightest, 212); // the highlight copy shows below and right
}

TEST_F(LabelTest, ATransparentLabelLeavesTheParentVisibleAroundItsText) {
  root.SetColor(clYellow);
  auto& label = MakeLabel(Bounds(10, 10, 100, 30), "Over");
  label.SetAutoSize(false);
  // Red differs from the parent's yellow, so the corner pixel, clear of the text, tells whose
  // ground is showing.
  label.SetColor(clRed);
  ui_.RunUntilIdle();
  const TRect box = ScreenBounds(label);
  EXPECT_EQ(ScreenPixel(box.Right - 2, box.Bottom - 2), ColorToRGB(clRed));

  label.SetTransparent(true);
  ui_.RunUntilIdle();
  EXPECT_EQ(ScreenPixel(box.Right - 2, box.Bottom - 2), ColorToRGB(clYellow));
  EXPECT_EQ(CountPixels(box, ColorToRGB(clRed)), 0);
  // The text must still be drawn; a label that painted nothing would pass the two checks before.
  EXPECT_FALSE(InkBounds(box, ColorToRGB(clYellow)).IsEmpty());
}

class LabelFocus : public LabelTest {
protected:
  LabelFocus() {
    other = &Make<TProbeControl>(root, Bounds(300, 10, 40, 20), "Other");
    edit = &Make<TProbeControl>(root, Bounds(300, 50, 40, 20), "Edit");
    label = &MakeLabel(Bounds(10, 50, 65, 17), "&Name");
    label->SetFocusControl(edit);
    ui_.Click(ScreenCentre(*other));
    // Focus starts on a control the label is not linked to, so edit can gain it only through the
    // accelerator.
    other->SetFocus();
    ui_.RunUntilIdle();
  }
  TProbeControl *other, *edit;
  TLabel* label;
};

TEST_F(LabelFocus, AltAndTheAcceleratorFocusTheLabelledControl) {
  struct Case {
    const char* name;
    // Spoils one condition for the accelerator, or none, before the keys are pressed.
    std::function<void(TLabel&, TProbeControl&)> setup;
    int key;
    bool focuses;
  } cases[] = {
      {"Alt+N", [](TLabel&, TProbeControl&) {}, VK_N, true},
      {"another letter", [](TLabel&, TProbeControl&) {}, VK_X, false},
      {"the label disabled", [](TLabel& l, TProbeControl&) { l.SetEnabled(false); }, VK_N, false},
      {"no accelerators shown", [](TLabel& l, TProbeControl&) { l.SetShowAccelChar(false); }, VK_N, false},
      {"the control disabled", [](TLabel&, TProbeControl& e) { e.SetEnabled(false); }, VK_N, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup(*label, *edit);
    ui_.KeyCombination({VK_MENU, c.key});
    ui_.RunUntilIdle();
    EXPECT_EQ(edit->Focused(), c.focuses);
    // Undoes whatever setup changed and takes the focus back. Without this, edit would keep the
    // focus from the first case and the later ones would fail.
    label->SetEnabled(true);
    label->SetShowAccelChar(true);
    edit->SetEnabled(true);
    other->SetFocus();
  }
}

TEST_F(LabelFocus, AFreedFocusControlIsForgotten) {
  // The label still refers to edit here and has to drop it as it is destroyed, or Alt+N would
  // reach a dead object.
  delete edit;
  EXPECT_EQ(label->FocusControl(), nullptr);
  ui_.KeyCombination({VK_MENU, VK_N});
  ui_.RunUntilIdle();
  EXPECT_TRUE(other->Focused());
}

TEST_F(LabelTest, AFormFileSetsTheLabelAndItsFocusControl) {
  RegisterControlClasses();
  RegisterClasses({&TTestRoot::StaticClass(), &TProbeControl::StaticClass(), &TLabel::StaticClass()});
  // FocusControl names Edit1 before that object appears in the text, so the link can be made only
  // after the reader has got to it.
  std::unique_ptr<TComponent> form = ReadComponent(
      "object Form: TTestRoot\n"
      "  Width = 300\n  Height = 100\n"
      "  object Caption1: TLabel\n"
      "    Left = 200\n    Top = 8\n    Width = 80\n    Height = 13\n"
      "    Alignment = taRightJustify\n"
      "    Caption = '&Find:'\n"
      "    FocusControl = Edit1\n"
      "    Layout = tlCenter\n"
      "    Transparent = True\n"
      "  end\n"
      "  object Edit1: TProbeControl\n"
      "    Left = 10\n    Top = 30\n    Width = 100\n    Height = 20\n"
      "  end\n"
      "end\n");
  auto* label = dynamic_cast<TLabel*>(form->FindComponent("Caption1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->FocusControl(), form->FindComponent("Edit1"));
  EXPECT_EQ(label->Alignment(), taRightJustify);
  EXPECT_EQ(label->Layout(), tlCenter);
  EXPECT_TRUE(label->Transparent());
  // Sized once loading is done, keeping its right edge.
  EXPECT_EQ(label->Width(), Extent(*label, "Find:").cx);
  // The file's right edge is 200 + 80 = 280. If "Find:" took 30 pixels, the label would end up at
  // Left 250.
  EXPECT_EQ(label->Left() + label->Width(), 280);
}

}  // namespace
