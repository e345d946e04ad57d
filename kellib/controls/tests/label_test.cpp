// The effect label: its settings, and its passes checked on the screen against scenes of plain
// labels stacked by offset, the drawing order being the behaviour.
#include "kellib/controls/tests/KelControlsFixture.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "kellib/controls/KelCtrls.h"
#include "platform/core/Exception.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"

namespace {

// Checks the effect label in two ways: settings are read back from labels without a parent, and
// drawing is compared on the screen. For drawing, the label under test sits in one place and a
// stack of transparent plain labels in another, one for each expected pass, made in the order in
// which the passes should cover each other. Once the UI is idle the two areas must match, or the
// bounds of their ink must differ by a known amount. Tests that clear roots_ must give root_ a new
// host before making more labels.
const COLORREF kWhite = ColorToRGB(clWhite);

class KelLabelTest : public KelControlTest {
protected:
  KelLabelTest() {
    // Hinting is switched off for the length of a test and back on in the destructor, so tests of
    // other fixtures do not inherit the change.
    SetFontHinting(false);
    root_ = &MakeRoot(Bounds(0, 0, 400, 300));
  }
  ~KelLabelTest() override { SetFontHinting(true); }

  // A label with a fixed size and a big caption at (x, y) of the host.
  TKelLabel& MakeLabel(int x, int y, int w = 120, int h = 40, const std::string& caption = "Ag&x") {
    auto& label = Make<TKelLabel>(*root_, Bounds(x, y, w, h));
    // Automatic sizing goes off before the font and caption are set, or they could resize the
    // label and the compared areas would no longer fit it.
    label.SetAutoSize(false);
    label.Font()->SetName("Liberation Sans");
    label.Font()->SetSize(18);
    label.Font()->SetColor(clBlack);
    label.SetCaption(caption);
    return label;
  }
  // A transparent plain label over the same place, drawing one pass of the caption.
  TKelLabel& MakePass(int x, int y, TPoint offset, TColor color, int w = 120, int h = 40) {
    TKelLabel& pass = MakeLabel(x, y, w, h);
    // Transparency lets the passes made earlier show around this one's glyphs; an opaque label
    // would wipe out the stack below it.
    pass.SetTransparent(true);
    pass.SetOffsetX(offset.X);
    pass.SetOffsetY(offset.Y);
    pass.Font()->SetColor(color);
    return pass;
  }

  // Points to a host held by roots_, so it dangles once roots_ is cleared.
  TTestRoot* root_;
};

TEST_F(KelLabelTest, AnglesAreKeptWithinAFullTurn) {
  const struct {
    int given, kept;
  } cases[] = {{370, 10}, {-90, 270}, {360, 0}, {-360, 0}, {719, 359}, {45, 45}};
  for (const auto& c : cases) {
    TKelLabel label(nullptr);
    // Whole turns are dropped and negative angles come round to positive ones: 719 - 360 = 359 and
    // -90 + 360 = 270, where a bare % would leave -90.
    label.SetAngle(c.given);
    EXPECT_EQ(label.Angle(), c.kept) << c.given;
  }
}

TEST_F(KelLabelTest, ReadyMadeLooksFillInTheSevenSettings) {
  const struct {
    TShadowStyle style;
    TDirection hd;
    int hdepth;
    TDirection sd;
    int sdepth, size;
    bool faceFont;
  } cases[] = {
      {ssNone, drNone, 0, drNone, 0, 0, false},
      {ssRaised, drUpLeft, 1, drNone, 0, 0, false},
      {ssRaisedColor, drUpLeft, 1, drDownRight, 1, 1, true},
      {ssRaisedShadow, drUpLeft, 1, drDownRight, 1, 1, false},
      {ssRaisedThickShadow, drUpLeft, 1, drDownRight, 1, 4, false},
      {ssRecessed, drDownRight, 1, drNone, 0, 0, false},
      {ssRecessedColor, drDownRight, 1, drUpLeft, 1, 1, true},
      {ssRecessedShadow, drDownRight, 1, drUpLeft, 1, 1, false},
      {ssShadow, drNone, 0, drDownRight, 2, 1, false},
      {ssThickShadow, drNone, 0, drDownRight, 1, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(GetEnumName(c.style));
    TKelLabel label(nullptr);
    label.Font()->SetColor(clMaroon);
    // Start from a custom look, so that every value has to be set.
    label.SetShadowStyle(ssThickShadow);
    label.SetHighlightColor(clLime);
    label.SetShadowColor(clAqua);
    // Lime and aqua are expected in none of the cases, so finding the button colours below proves
    // that the look replaced them.
    label.SetShadowStyle(c.style);
    EXPECT_EQ(label.ShadowStyle(), c.style);
    EXPECT_EQ(label.HighlightDirection(), c.hd);
    EXPECT_EQ(label.HighlightDepth(), c.hdepth);
    EXPECT_EQ(label.HighlightColor(), clBtnHighlight);
    EXPECT_EQ(label.ShadowDirection(), c.sd);
    EXPECT_EQ(label.ShadowDepth(), c.sdepth);
    EXPECT_EQ(label.ShadowSize(), c.size);
    EXPECT_EQ(label.ShadowColor(), clBtnShadow);
    // The two looks with Color in their name paint the caption in the face colour; the others must
    // leave the maroon set above.
    EXPECT_EQ(label.Font()->Color(), c.faceFont ? clBtnFace : clMaroon);
  }
}

TEST_F(KelLabelTest, ChangingASettingByHandMakesTheLookCustomAndKeepsTheRest) {
  TKelLabel label(nullptr);
  label.SetShadowStyle(ssRaised);
  label.SetShadowDepth(3);
  EXPECT_EQ(label.ShadowStyle(), ssCustom);
  EXPECT_EQ(label.HighlightDirection(), drUpLeft);
  EXPECT_EQ(label.HighlightDepth(), 1);
  EXPECT_EQ(label.ShadowDepth(), 3);
  // Custom applies nothing; a later look does not bring the font colour back.
  label.SetShadowStyle(ssRaisedColor);
  label.SetShadowStyle(ssShadow);
  EXPECT_EQ(label.Font()->Color(), clBtnFace);
  EXPECT_EQ(label.ShadowDepth(), 2);
  // A refused size throws before anything is stored, so the 1 that ssShadow gave is still there.
  EXPECT_THROW(label.SetShadowSize(1281), EConvertError);
  EXPECT_EQ(label.ShadowSize(), 1);
}

TEST_F(KelLabelTest, OnlyTurningOrMovingRightOrDownSwitchesAutoSizeOff) {
  const struct {
    const char* name;
    std::function<void(TKelLabel&)> change;
    bool autoSize;
  } cases[] = {
      {"OffsetX -3", [](TKelLabel& l) { l.SetOffsetX(-3); }, true},
      {"OffsetY -1", [](TKelLabel& l) { l.SetOffsetY(-1); }, true},
      {"OffsetX 3", [](TKelLabel& l) { l.SetOffsetX(3); }, false},
      {"OffsetY 2", [](TKelLabel& l) { l.SetOffsetY(2); }, false},
      {"Angle 90", [](TKelLabel& l) { l.SetAngle(90); }, false},
      {"Angle 360", [](TKelLabel& l) { l.SetAngle(360); }, true},
  };
  for (const auto& c : cases) {
    TKelLabel label(nullptr);
    label.SetAutoSize(true);
    // The 360 case shows that the angle counts as kept, not as given: it becomes 0, which is no
    // turn, so automatic sizing stays on.
    c.change(label);
    EXPECT_EQ(label.AutoSize(), c.autoSize) << c.name;
  }
}

TEST_F(KelLabelTest, ThickShadowDrawsFourShadowCopiesUnderTheCaption) {
  TKelLabel& label = MakeLabel(0, 0);
  label.SetShadowStyle(ssThickShadow);
  // The reference: four plain shadow-coloured passes at +1..+4, the highlight where the
  // caption goes (its depth is 0), then the caption.
  MakePass(200, 0, {0, 0}, clWhite).SetTransparent(false);
  // Depth 1 and size 4 make four copies, the first at the depth and the others one pixel further
  // each: 1, 2, 3, 4.
  for (int k = 1; k <= 4; ++k) MakePass(200, 0, {k, k}, clBtnShadow);
  MakePass(200, 0, {0, 0}, clBtnHighlight);
  MakePass(200, 0, {0, 0}, clBlack);
  ui_.RunUntilIdle();
  ExpectSameAs(Bounds(0, 0, 120, 40), {200, 0});
  // Four pixels past the plain caption to the right and below.
  MakeLabel(0, 50);
  ui_.RunUntilIdle();
  const TRect plain = Ink(Bounds(0, 50, 120, 40), kWhite);
  ASSERT_FALSE(plain.IsEmpty());
  // Ink gives its rectangle relative to the area it is asked about, so areas at y = 0 and y = 50
  // compare directly.
  EXPECT_EQ(Ink(Bounds(0, 0, 120, 40), kWhite), (TRect{plain.Left, plain.Top, plain.Right + 4, plain.Bottom + 4}));
}

TEST_F(KelLabelTest, ShadowThenHighlightThenCaption) {
  TKelLabel& label = MakeLabel(0, 0);
  label.SetShadowStyle(ssRaisedShadow);  // highlight up-left, one shadow down-right
  label.SetHighlightColor(clLime);
  label.SetShadowColor(clRed);
  MakePass(200, 0, {0, 0}, clWhite).SetTransparent(false);
  MakePass(200, 0, {1, 1}, clRed);
  // Made after the red pass and before the black one, so lime covers red where they overlap and
  // black covers both. Swapping these lines would describe another drawing order.
  MakePass(200, 0, {-1, -1}, clLime);
  MakePass(200, 0, {0, 0}, clBlack);
  ui_.RunUntilIdle();
  ExpectSameAs(Bounds(0, 0, 120, 40), {200, 0});
}

TEST_F(KelLabelTest, ADisabledLabelIsEngravedWhateverItsLook) {
  for (TShadowStyle style : {ssNone, ssThickShadow, ssRecessedColor}) {
    SCOPED_TRACE(GetEnumName(style));
    TKelLabel& label = MakeLabel(0, 0);
    label.SetShadowStyle(style);
    label.SetEnabled(false);
    label.SetColor(clBtnFace);
    // Face-coloured text on a face-coloured ground cannot be seen, so this pass serves as the
    // plain background of the reference.
    TKelLabel& background = MakePass(200, 0, {0, 0}, clBtnFace);
    background.SetTransparent(false);
    background.SetColor(clBtnFace);
    MakePass(200, 0, {1, 1}, clBtnHighlight);
    // The engraving is a light copy one pixel down and right with the shadow-coloured caption over
    // it; the font's black and the look's own copies do not appear.
    MakePass(200, 0, {0, 0}, clBtnShadow);
    ui_.RunUntilIdle();
    ExpectSameAs(Bounds(0, 0, 120, 40), {200, 0});
    // Deleting a child takes it out of the host's list, so the loop runs from the end to keep the
    // remaining indexes valid. The next style then starts on an empty host.
    for (int i = root_->ControlCount() - 1; i >= 0; --i) delete root_->Controls(i);
  }
}

TEST_F(KelLabelTest, OffsetsMoveEverythingDrawn) {
  TKelLabel& plain = MakeLabel(0, 0);
  TKelLabel& moved = MakeLabel(0, 50);
  for (TKelLabel* label : {&plain, &moved}) label->SetShadowStyle(ssShadow);
  moved.SetOffsetX(3);
  moved.SetOffsetY(-2);
  ui_.RunUntilIdle();
  const TRect a = Ink(Bounds(0, 0, 120, 40), kWhite), b = Ink(Bounds(0, 50, 120, 40), kWhite);
  ASSERT_FALSE(a.IsEmpty());
  // The ink includes the shadow, so equal sizes at a shift of (3, -2) show that caption and shadow
  // moved together.
  EXPECT_EQ(b, a.Offset(3, -2));
}

TEST_F(KelLabelTest, ShiftsAsFarAsTheSettingsGoLeaveTheLabelEmptyAndNothingElseAmiss) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  const struct {
    const char* name;
    void (*set)(TKelLabel&);
    bool captionStays;  // only a copy went away
  } cases[] = {
      {"OffsetX max", [](TKelLabel& l) { l.SetOffsetX(kMax); }, false},
      {"OffsetX min", [](TKelLabel& l) { l.SetOffsetX(kMin); }, false},
      {"OffsetY min", [](TKelLabel& l) { l.SetOffsetY(kMin); }, false},
      {"highlight min up-left",
       [](TKelLabel& l) {
         l.SetHighlightDirection(drUpLeft);
         // Up-left by the smallest int asks for its negation, which an int cannot hold, so
         // careless arithmetic would overflow here.
         l.SetHighlightDepth(kMin);
       },
       true},
      {"highlight max down-right",
       [](TKelLabel& l) {
         l.SetHighlightDirection(drDownRight);
         l.SetHighlightDepth(kMax);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKelLabel& far = MakeLabel(0, 0);
    c.set(far);
    // The reference has an empty caption when the offset carries everything away, and the usual
    // one when just the highlight copy is lost.
    MakeLabel(0, 50, 120, 40, c.captionStays ? "Ag&x" : "");
    ui_.RunUntilIdle();
    ExpectSameAs(Bounds(0, 0, 120, 40), {0, 50});
    roots_.clear();
    root_ = &MakeRoot(Bounds(0, 0, 400, 300));
  }
}

TEST_F(KelLabelTest, ATallCaptionCentredVerticallyOverflowsEquallyAboveAndBelow) {
  const std::string caption = "one two three four five six";
  TKelLabel& small = MakeLabel(10, 150, 80, 20, caption);
  small.SetWordWrap(true);
  small.SetVerticalAlignment(vaCenter);
  // Measured with the label's own font and wrapped at its width of 80, so the lines break where
  // the label breaks them.
  const int textHeight = TextHeight(*small.Font(), caption, 80, DT_WORDBREAK | DT_EXPANDTABS);
  ASSERT_GT(textHeight, 2 * 20);
  // With a text 140 high, for example, this is (20 - 140) / 2 = -60: the tall label starts at y =
  // 90, and its rows from 150 on are what the small one should show.
  const int offset = (20 - textHeight) / 2;
  TKelLabel& tall = MakeLabel(200, 150 + offset, 80, textHeight + 10, caption);
  tall.SetWordWrap(true);
  ui_.RunUntilIdle();
  ExpectSameAs(Bounds(10, 150, 80, 20), {200, 150});
  EXPECT_EQ(small.Layout(), tlCenter);
}

// Where a turned caption starts, from the width and height of the text in the turned font: its
// box is the turned text's extent cut to the client area, aligned in it, and the text starts at
// the box's corner that leads the baseline.
struct TurnedCase {
  const char* name;
  int angle;
  TAlignment alignment;
  TVerticalAlignment verticalAlignment;
  int width, height;
  const char* caption;
  TPoint (*origin)(int w, int h);
};

int Trunc45(int length) { return static_cast<int>(length * std::cos(std::numbers::pi / 4)); }

const TurnedCase kTurnedCases[] = {
    {"90 centred", 90, taCenter, vaCenter, 200, 150, "Turned",
     [](int w, int h) { return TPoint{(200 - h) / 2, (150 - w) / 2 + w}; }},
    {"270 right bottom", 270, taRightJustify, vaBottom, 200, 150, "Turned",
     [](int w, int) { return TPoint{200, 150 - w}; }},
    {"180 left top", 180, taLeftJustify, vaTop, 200, 60, "Turned", [](int w, int h) { return TPoint{w, h}; }},
    {"45 centred top", 45, taCenter, vaTop, 200, 150, "Turned",
     [](int w, int h) { return TPoint{(200 - Trunc45(w) - Trunc45(h)) / 2, Trunc45(w)}; }},
    // Longer than the label: the box is cut to the client area, so the caption starts at its edge.
    {"90 cut to the height", 90, taCenter, vaTop, 60, 50, "A caption far longer than the label",
     [](int, int h) { return TPoint{(60 - h) / 2, 50}; }},
    {"180 cut to the width", 180, taLeftJustify, vaCenter, 80, 40, "A caption far longer than the label",
     [](int, int h) { return TPoint{80, (40 - h) / 2 + h}; }},
};

TEST_F(KelLabelTest, ATurnedCaptionIsPlacedToThePixel) {
  for (const TurnedCase& c : kTurnedCases) {
    SCOPED_TRACE(c.name);
    TKelLabel& label = MakeLabel(10, 20, c.width, c.height, c.caption);
    label.SetAlignment(c.alignment);
    label.SetVerticalAlignment(c.verticalAlignment);
    label.SetAngle(c.angle);
    ui_.RunUntilIdle();

    LogFont turned = label.Font()->GetLogFont();
    turned.lfEscapement = c.angle * 10;
    turned.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    const Font font(turned);
    const TSize text = font.TextExtent(c.caption);
    // The caption alone, drawn from where it must start, on the label's white.
    Bitmap expected(c.width, c.height, pf24bit);
    DC dc(expected);
    dc.FillRect({0, 0, c.width, c.height}, Brush::Solid(kWhite));
    dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    const TPoint at = c.origin(text.cx, text.cy);
    dc.TextOut(at.X, at.Y, c.caption);

    const Bitmap shown = Capture(Bounds(10, 20, c.width, c.height));
    int wrong = 0, ink = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        ink += expected.Pixel(x, y) != kWhite;
        wrong += shown.Pixel(x, y) != expected.Pixel(x, y);
      }
    EXPECT_GT(ink, 50) << "the expected caption is in sight";
    EXPECT_EQ(wrong, 0) << "text " << text.cx << "x" << text.cy << " from " << at.X << "," << at.Y;
    roots_.clear();
    root_ = &MakeRoot(Bounds(0, 0, 400, 300));
  }
}

TEST_F(KelLabelTest, FiresMouseEnterAndLeave) {
  TKelLabel& label = MakeLabel(10, 10);
  // The log reports controls by name, and MakeLabel sets none.
  label.SetName("Label");
  EventLog log;
  log.WatchMouse(label);
  ui_.RunUntilIdle();
  for (TPoint p : {TPoint{300, 200}, TPoint{20, 20}, TPoint{300, 200}}) {
    ui_.MoveTo(p);
    ui_.RunUntilIdle();
  }
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"enter Label", "leave Label"}));
}

}  // namespace
