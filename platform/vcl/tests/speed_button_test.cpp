#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StdControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/vcl/stdctrls/Buttons.h"
#include "platform/vcl/stdctrls/StdButtonClasses.h"

namespace {

const COLORREF kRaised = ColorToRGB(clBtnHighlight);  // top-left corner of a raised face
const COLORREF kSunk = ColorToRGB(cl3DDkShadow);      // top-left corner of a pushed one

class SpeedButtonTest : public StdControlTest {
protected:
  SpeedButtonTest() : root(MakeRoot(Bounds(20, 30, 400, 200))) { root.SetColor(clBtnFace); }

  // Makes a button 40 by 30 in a common row. Group 0 means that the button belongs to no group.
  TSpeedButton& MakeButton(const std::string& name, int left, int group = 0) {
    auto& b = Make<TSpeedButton>(root, Bounds(left, 20, 40, 30), name);
    b.SetCaption(name);
    b.SetGroupIndex(group);
    // A map does not move its elements when others are added, so a counter in use by an event
    // stays where it is. Buttons with the same name share one counter.
    b.SetOnClick(clicks[name].Event());
    return b;
  }
  COLORREF Corner(const TControl& c) { return ScreenPixel(ScreenBounds(c).Left, ScreenBounds(c).Top); }
  // A point clear of the button. Going right alone could land on another button of the row, since
  // the row steps by 50 pixels; 60 below the centre is beneath all of them, as they are 30 high.
  TPoint Outside(const TControl& c) { return {ScreenBounds(c).Right + 40, ScreenCentre(c).Y + 60}; }

  TTestRoot& root;
  std::map<std::string, EventCounter> clicks;
};

TEST_F(SpeedButtonTest, DrawnPushedOnlyWhileTheHeldPointerIsInsideAndClickedOnlyOnReleaseInside) {
  TSpeedButton& b = MakeButton("B", 10);
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(b), kRaised);

  ui_.MoveTo(ScreenCentre(b));
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(b.State(), bsDown);
  EXPECT_EQ(Corner(b), kSunk);

  // The mouse button is still held here. Leaving only raises the button for the time being; coming
  // back pushes it again.
  ui_.MoveTo(Outside(b));
  ui_.RunUntilIdle();
  EXPECT_EQ(b.State(), bsUp);
  EXPECT_EQ(Corner(b), kRaised);

  ui_.MoveTo(ScreenCentre(b));
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(b), kSunk);

  // Releasing outside ends the press without a click, although the press began inside.
  ui_.MoveTo(Outside(b));
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(clicks["B"].count, 0);
  EXPECT_EQ(Corner(b), kRaised);

  ui_.Click(ScreenCentre(b));
  ui_.RunUntilIdle();
  EXPECT_EQ(clicks["B"].count, 1);
  EXPECT_EQ(b.State(), bsUp);
  EXPECT_EQ(Corner(b), kRaised);
}

TEST_F(SpeedButtonTest, GroupsKeepOneButtonDownAndAllowAllUpLetsItUp) {
  // Steps run in order on freshly made buttons. For example, "A", "C down" clicks A and then sets
  // C from code, which gives "--CD": A has come up, and D in its own group is untouched.
  struct Case {
    const char* name;
    int group;
    bool allowAllUp;
    std::vector<std::string> steps;  // "A" clicks A, "A down" / "A up" set Down from code
    std::string downs;               // the buttons down afterwards, A B C then D of group 2
  } cases[] = {
      {"without a group a button never stays down", 0, false, {"A", "A down"}, "---D"},
      {"a click puts a group button down", 1, false, {"A"}, "A--D"},
      {"another click moves the down state", 1, false, {"A", "B"}, "-B-D"},
      {"the down one stays down when clicked", 1, false, {"A", "A"}, "A--D"},
      {"with AllowAllUp a click lets it up", 1, true, {"A", "A"}, "---D"},
      {"Down from code takes it from the others", 1, false, {"A", "C down"}, "--CD"},
      {"up from code is refused unless all may be up", 1, false, {"B", "B up"}, "-B-D"},
      {"up from code with AllowAllUp", 1, true, {"B", "B up"}, "---D"},
      {"a released-outside press changes nothing", 1, false, {"A", "B outside"}, "A--D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, TSpeedButton*> buttons;
    int left = 10;
    for (const char* name : {"A", "B", "C"}) {
      buttons[name] = &MakeButton(name, left, c.group);
      left += 50;
    }
    // D is down in another group from the start, so every expected string ends in D. It would come
    // up if groups affected each other.
    TSpeedButton& d = MakeButton("D", left, 2);
    d.SetDown(true);
    // Set on A alone; C is asked further on, to show that the whole group takes the value over.
    buttons["A"]->SetAllowAllUp(c.allowAllUp);
    ui_.RunUntilIdle();
    for (const std::string& step : c.steps) {
      // The first letter names the button. The ending selects the action, and a step of just the
      // letter is a click.
      TSpeedButton& b = *buttons[step.substr(0, 1)];
      if (step.ends_with(" down")) b.SetDown(true);
      else if (step.ends_with(" up")) b.SetDown(false);
      else if (step.ends_with(" outside")) ui_.Drag(ScreenCentre(b), Outside(b));
      else ui_.Click(ScreenCentre(b));
      ui_.RunUntilIdle();
    }
    std::string downs;
    for (const char* name : {"A", "B", "C"}) downs += buttons[name]->Down() ? name : "-";
    downs += d.Down() ? "D" : "-";
    EXPECT_EQ(downs, c.downs);
    // The group shares AllowAllUp.
    if (c.group != 0) {
      EXPECT_EQ(buttons["C"]->AllowAllUp(), c.allowAllUp);
    }
    // A down button is drawn held down, the others raised.
    for (const char* name : {"A", "B", "C"})
      EXPECT_EQ(Corner(*buttons[name]), buttons[name]->Down() ? kSunk : kRaised) << name;
    // The next case makes buttons with the same names in the same places, so these have to go
    // first.
    for (auto& [name, b] : buttons) delete b;
    delete &d;
  }
}

TEST_F(SpeedButtonTest, AHeldDownButtonHasADitheredFace) {
  TSpeedButton& up = MakeButton("", 10, 1);
  TSpeedButton& down = MakeButton("", 60, 1);
  down.SetDown(true);
  ui_.RunUntilIdle();
  // Four pixels in from each side leave the edge out of the count and an area of 32 by 22, or 704
  // pixels. A pattern with every second pixel light has about 352 of them, well over the required
  // third of 234.
  const TRect inner = ScreenBounds(down).Inflate(-4, -4);
  EXPECT_GT(CountPixels(inner, ColorToRGB(clBtnHighlight)), inner.Width() * inner.Height() / 3);
  EXPECT_EQ(CountPixels(ScreenBounds(up).Inflate(-4, -4), ColorToRGB(clBtnHighlight)), 0);
}

// Three images side by side: up red, disabled green, pushed blue, with a transparent corner.
std::unique_ptr<TBitmap> ThreeGlyphs() {
  auto glyph = std::make_unique<TBitmap>();
  Bitmap image(30, 10, pf24bit);
  const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  // Each image is a solid 10 by 10 block, so a colour on the screen tells which of the three was
  // drawn.
  for (int i = 0; i < 3; ++i)
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) image.SetPixel(i * 10 + x, y, colours[i]);
  // The bottom-left pixel gives the transparent colour, found again in every image.
  for (int i = 0; i < 3; ++i) image.SetPixel(i * 10, 9, RGB(255, 0, 255));
  glyph->SetImage(image);
  return glyph;
}

TEST_F(SpeedButtonTest, TheGlyphImageFollowsTheStateAndLeavesItsTransparentColourOut) {
  TSpeedButton& b = MakeButton("", 10);
  // The temporary bitmap is gone after this statement, so the button has to work from its own
  // copy.
  b.SetGlyph(ThreeGlyphs().get());
  // The bitmap is 30 wide and 10 high, and 30 / 10 gives three square images.
  EXPECT_EQ(b.NumGlyphs(), 3);  // taken from the width
  ui_.RunUntilIdle();
  const TRect area = ScreenBounds(b);
  const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255);
  // 100 pixels less the transparent corner. The box around the red pixels is still the full 10 by
  // 10, as the other pixels of that row and column remain.
  EXPECT_EQ(CountPixels(area, red), 99);
  EXPECT_EQ(CountPixels(area, RGB(255, 0, 255)), 0);
  const TRect upGlyph = ColorBounds(area, red);

  ui_.MoveTo(ScreenCentre(b));
  ui_.Press(mbLeft);
  ui_.RunUntilIdle();
  EXPECT_EQ(CountPixels(area, blue), 99);
  EXPECT_EQ(CountPixels(area, red), 0);
  // Pushed content moves a pixel down and right.
  EXPECT_EQ(ColorBounds(area, blue), upGlyph.Offset(1, 1));
  ui_.Release(mbLeft);
  ui_.RunUntilIdle();

  b.SetEnabled(false);
  ui_.RunUntilIdle();
  // A disabled button is not pushed, so its image lies exactly where the red one was.
  EXPECT_EQ(ColorBounds(area, green), upGlyph);

  // With a single image a disabled glyph is embossed in the button shades.
  b.SetNumGlyphs(1);
  ui_.RunUntilIdle();
  // The whole bitmap now counts as one image, but its own colours must not appear while the button
  // is disabled.
  EXPECT_EQ(CountPixels(area, red) + CountPixels(area, green), 0);
  EXPECT_GT(CountPixels(upGlyph, ColorToRGB(clBtnShadow)), 0);
}

TEST_F(SpeedButtonTest, LayoutMarginAndSpacingPlaceTheGlyphAndTheCaption) {
  // A margin of -1 centres the glyph; other margins are the distance from the side the layout
  // names. The button is 80 by 50, so its face is 76 by 46, and a centred glyph starts (76 - 10 +
  // 1) / 2 = 33 from the left and (46 - 10 + 1) / 2 = 18 from the top.
  struct Case {
    TButtonLayout layout;
    int margin;
    int spacing;
    const char* caption;
    // Where the glyph is expected inside the face (the button less its 2-pixel edge).
    std::function<TPoint(const TRect& face)> glyphAt;
  } cases[] = {
      {blGlyphLeft, -1, 4, "", [](const TRect& f) { return TPoint{f.Left + (f.Width() - 10 + 1) / 2, f.Top + (f.Height() - 10 + 1) / 2}; }},
      {blGlyphLeft, 3, 4, "", [](const TRect& f) { return TPoint{f.Left + 3, f.Top + (f.Height() - 10 + 1) / 2}; }},
      {blGlyphRight, 5, 4, "", [](const TRect& f) { return TPoint{f.Right - 5 - 10, f.Top + (f.Height() - 10 + 1) / 2}; }},
      {blGlyphTop, 2, 4, "", [](const TRect& f) { return TPoint{f.Left + (f.Width() - 10 + 1) / 2, f.Top + 2}; }},
      {blGlyphBottom, 4, 4, "", [](const TRect& f) { return TPoint{f.Left + (f.Width() - 10 + 1) / 2, f.Bottom - 4 - 10}; }},
      {blGlyphLeft, 3, 6, "Go", [](const TRect& f) { return TPoint{f.Left + 3, f.Top + (f.Height() - 10 + 1) / 2}; }},
  };
  auto glyph = std::make_unique<TBitmap>();
  Bitmap image(10, 10, pf24bit);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) image.SetPixel(x, y, RGB(255, 0, 0));
  // The bottom-left pixel sets the transparent colour. In another colour than red, it keeps the
  // rest of the block visible.
  image.SetPixel(0, 9, RGB(255, 0, 255));
  glyph->SetImage(image);
  // One button serves all the cases, so every case sets layout, margin, spacing and caption anew.
  auto& b = Make<TSpeedButton>(root, Bounds(10, 20, 80, 50));
  b.SetGlyph(glyph.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.layout) + " margin " + std::to_string(c.margin) + " " + c.caption);
    b.SetLayout(c.layout);
    b.SetMargin(c.margin);
    b.SetSpacing(c.spacing);
    b.SetCaption(c.caption);
    ui_.RunUntilIdle();
    const TRect face = ScreenBounds(b).Inflate(-2, -2);
    const TRect red = ColorBounds(ScreenBounds(b), RGB(255, 0, 0));
    const TPoint at = c.glyphAt(face);
    EXPECT_EQ(red.Left, at.X);
    EXPECT_EQ(red.Right, at.X + 10);
    EXPECT_EQ(red.Bottom, at.Y + 10);
    if (*c.caption) {
      // Only the strip to the right of the glyph is searched for the caption. Its first letter may
      // begin up to 2 pixels after the spacing, as letters can have blank space at their left.
      const TRect text = InkBounds({red.Right, face.Top, face.Right, face.Bottom}, ColorToRGB(clBtnFace));
      EXPECT_GE(text.Left, red.Right + c.spacing);
      EXPECT_LE(text.Left, red.Right + c.spacing + 2);
    }
  }
}

TEST_F(SpeedButtonTest, AFlatButtonShowsItsEdgeOnlyUnderThePointerOrWhenDown) {
  // Yellow occurs in no button shade, so seeing it at the corner proves that the parent shows
  // through.
  root.SetColor(clYellow);
  // The button needs a group, because without one SetDown(true) further on would have no effect.
  TSpeedButton& b = MakeButton("", 10, 1);
  b.SetFlat(true);
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(b), ColorToRGB(clYellow));  // transparent and without an edge

  ui_.MoveTo(ScreenCentre(b));
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(b), ColorToRGB(clBtnHighlight));

  ui_.MoveTo(Outside(b));
  ui_.RunUntilIdle();
  EXPECT_EQ(Corner(b), ColorToRGB(clYellow));

  b.SetDown(true);
  ui_.RunUntilIdle();
  // A flat button held down has the lighter shadow colour at its corner, not the dark one of an
  // ordinary pushed button.
  EXPECT_EQ(Corner(b), ColorToRGB(clBtnShadow));
}

TEST_F(SpeedButtonTest, TheAcceleratorClicksAndPutsAGroupButtonDown) {
  TSpeedButton& bold = MakeButton("Bold", 10, 1);
  // The name stays "Bold" without the ampersand, as it is the key of the click counter; the
  // caption alone carries the accelerator.
  bold.SetCaption("&Bold");
  auto& focus = Make<TProbeControl>(root, Bounds(300, 10, 40, 20));
  // The focus is put on another control, so the accelerator has to reach the button without it.
  ui_.Click(ScreenCentre(focus));
  focus.SetFocus();
  ui_.KeyCombination({VK_MENU, VK_B});
  ui_.RunUntilIdle();
  EXPECT_EQ(clicks["Bold"].count, 1);
  EXPECT_TRUE(bold.Down());
  bold.SetEnabled(false);
  ui_.KeyCombination({VK_MENU, VK_B});
  ui_.RunUntilIdle();
  // Still 1: a disabled button does not answer its accelerator.
  EXPECT_EQ(clicks["Bold"].count, 1);
}

TEST_F(SpeedButtonTest, AFormFileGroupsTheButtons) {
  RegisterStdButtonClasses();
  RegisterClasses({&TTestRoot::StaticClass()});
  // Left1 is already down when Right1 is read, and Right1 has AllowAllUp set before it joins group
  // 3. The value therefore has to reach the group although the button was not yet a member when it
  // was set.
  std::unique_ptr<TComponent> form = ReadComponent(
      "object Form: TTestRoot\n"
      "  object Left1: TSpeedButton\n"
      "    GroupIndex = 3\n"
      "    Down = True\n"
      "    Flat = True\n"
      "  end\n"
      "  object Right1: TSpeedButton\n"
      "    Left = 30\n"
      "    AllowAllUp = True\n"
      "    GroupIndex = 3\n"
      "    Layout = blGlyphTop\n"
      "    Margin = 2\n"
      "    Spacing = -1\n"
      "  end\n"
      "end\n");
  auto* left = dynamic_cast<TSpeedButton*>(form->FindComponent("Left1"));
  auto* right = dynamic_cast<TSpeedButton*>(form->FindComponent("Right1"));
  ASSERT_TRUE(left && right);
  EXPECT_TRUE(left->Down());
  EXPECT_TRUE(left->Flat());
  EXPECT_EQ(right->Layout(), blGlyphTop);
  EXPECT_EQ(right->Margin(), 2);
  EXPECT_EQ(right->Spacing(), -1);
  // The text gives no width, so this is the size a speed button has by default.
  EXPECT_EQ(left->Width(), 23);
  // Right1's AllowAllUp reached its group, so Left1 may go up.
  left->SetDown(false);
  EXPECT_FALSE(left->Down());
}

}  // namespace

namespace {

using ButtonCaptionColour = StdControlTest;

// Speed and bitmap buttons draw their captions with their font, colour included.
TEST_F(ButtonCaptionColour, TheCaptionTakesTheFontsColour) {
  TTestRoot& root = MakeRoot(Bounds(20, 30, 300, 100));
  root.SetColor(clBtnFace);
  auto& speed = Make<TSpeedButton>(root, Bounds(10, 10, 100, 40));
  auto& bitmap = Make<TBitBtn>(root, Bounds(150, 10, 100, 40));
  for (TControl* button : std::initializer_list<TControl*>{&speed, &bitmap}) {
    SCOPED_TRACE(button->ClassName());
    button->SetCaption("MW");
    button->Font()->SetHeight(-24);
    button->Font()->SetStyle({fsBold});
    button->Font()->SetColor(clRed);
    ui_.RunUntilIdle();
    EXPECT_FALSE(ColorBounds(ScreenBounds(*button), RGB(255, 0, 0)).IsEmpty());
    button->Font()->SetColor(clNavy);
    ui_.RunUntilIdle();
    EXPECT_TRUE(ColorBounds(ScreenBounds(*button), RGB(255, 0, 0)).IsEmpty());
    EXPECT_FALSE(ColorBounds(ScreenBounds(*button), RGB(0, 0, 128)).IsEmpty());
  }
}

}  // namespace
