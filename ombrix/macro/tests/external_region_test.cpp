// External regions on a form: the owner check, the kept region, change and rename
// announcements, text and picture regions placed by macros, and macro regions that follow the
// regions they place.

#include <gtest/gtest.h>

#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/macro/PictureExternalRegion.h"
#include "ombrix/macro/TextExternalRegion.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/Ombrix.h"
#include "platform/core/ClassBuilder.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"

namespace {

// An external region that counts how often it makes its region, and hears every announcement
// on its form as macro regions do.
class TProbeRegion : public TExternalRegion {
public:
  explicit TProbeRegion(TComponent* owner) : TExternalRegion(owner, StaticClass()) {}
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  bool IsMacroRegion() const override { return true; }
  void ExtRgnMessage(TExternalRegionPart* sender, int msg) override {
    heard.push_back(sender->PartName() + (msg == emRgnChanged ? " changed" : " renamed from " + sender->OldName()));
  }

  Region shape = Region::Rect(0, 0, 4, 4);
  int made = 0;
  std::vector<std::string> heard;

protected:
  std::optional<Region> MakeRgn() override {
    ++made;
    return shape;
  }
};

const TClassInfo& TProbeRegion::StaticClass() {
  static const TClassInfo info = TClassBuilder<TProbeRegion>("TProbeRegion", TExternalRegion::StaticClass()).Build();
  return info;
}

class ExternalRegions : public ShapedFormTest {
protected:
  TForm* form = NewForm(Bounds(50, 40, 400, 300));
  template <class T>
  T* Add(const std::string& name) {
    auto* region = new T(form);
    region->SetName(name);
    return region;
  }
  // A picture region of an olive picture (the transparent colour by default) with a blue
  // opaque rectangle.
  TPictExtRgn* AddPicture(const std::string& name, int width, int height, const TRect& opaque) {
    auto* picture = Add<TPictExtRgn>(name);
    TBitmap glyph;
    glyph.SetSize(width, height);
    glyph.Canvas()->Brush()->SetColor(clOlive);
    glyph.Canvas()->FillRect({0, 0, width, height});
    glyph.Canvas()->Brush()->SetColor(clBlue);
    glyph.Canvas()->FillRect(opaque);
    picture->SetGlyph(&glyph);
    return picture;
  }
  std::optional<Region> Translate(const std::string& macro) {
    return GetCoordinator(form)->CreateRegion(macro, "FormRegion1");
  }
};


TEST_F(ExternalRegions, TheOwnerMustBeAForm) {
  TComponent notAForm(nullptr);
  struct Case {
    const char* className;
    std::function<void()> create;
  };
  const Case cases[] = {
      {"TTextExtRgn", [&] { new TTextExtRgn(&notAForm); }},
      {"TPictExtRgn", [&] { new TPictExtRgn(&notAForm); }},
      {"TMacrosExtRgn", [&] { new TMacrosExtRgn(&notAForm); }},
      {"TTextExtRgn", [&] { new TTextExtRgn(nullptr); }},
  };
  for (const Case& c : cases) {
    try {
      c.create();
      ADD_FAILURE() << c.className << " accepted an owner that is no form";
    } catch (const EOwnerMustBeForm& e) {
      EXPECT_EQ(e.Message(), std::string("The owner of ") + c.className + " component must be the TForm descendant");
    }
  }
  EXPECT_EQ(notAForm.ComponentCount(), 0);
  EXPECT_TRUE(Coordinators().empty());
}

TEST_F(ExternalRegions, AKeptRegionIsMadeOnceAndCopied) {
  auto* probe = Add<TProbeRegion>("Probe");
  std::optional<Region> first = probe->GetRgn();
  first->Offset(100, 100);  // the caller's copy
  EXPECT_EQ(probe->GetRgn(), Region::Rect(0, 0, 4, 4));
  EXPECT_EQ(probe->made, 1);
  probe->RgnChanged();
  probe->GetRgn();
  EXPECT_EQ(probe->made, 2);

  probe->SetOwnRegion(false);
  probe->GetRgn();
  probe->GetRgn();
  EXPECT_EQ(probe->made, 4);
}

TEST_F(ExternalRegions, ChangesAndRenamesAreAnnouncedFromTheSenderOn) {
  auto* before = Add<TProbeRegion>("Before");
  auto* text = Add<TTextExtRgn>("T1");
  auto* after = Add<TProbeRegion>("After");
  before->heard.clear();
  after->heard.clear();
  text->SetText("Hi");
  text->SetText("Hi");  // unchanged: nothing
  text->SetAngle(900);
  text->SetWeight(700);
  text->SetTransparent(false);
  text->Font()->SetHeight(-30);
  text->SetName("Title");
  EXPECT_EQ(after->heard, (std::vector<std::string>{"T1 changed", "T1 changed", "T1 changed", "T1 changed",
                                                    "T1 changed", "Title renamed from T1"}));
  EXPECT_TRUE(before->heard.empty());
  EXPECT_EQ(text->OldName(), "");
}

TEST_F(ExternalRegions, PictureSettingsAnnounceOnlyWhatMovesTheRegion) {
  auto* picture = Add<TPictExtRgn>("P1");
  auto* probe = Add<TProbeRegion>("Probe");
  probe->heard.clear();
  picture->SetHorAlign(raSource);  // no picture: nothing moves
  EXPECT_TRUE(probe->heard.empty());
  picture->SetTransColor(clRed);
  EXPECT_EQ(probe->heard, std::vector<std::string>{"P1 changed"});
  EXPECT_FALSE(picture->GetRgn()) << "an empty picture gives no region";
  EXPECT_EQ(picture->RgnSize(), (TSize{-1, -1}));
}

TEST_F(ExternalRegions, APictureAlignedToItsSourceKeepsItsMargins) {
  auto* picture = AddPicture("P1", 100, 10, {20, 0, 80, 10});
  EXPECT_EQ(Translate("TLT0,0,P1"), Region::Rect(0, 0, 60, 10));
  picture->SetHorAlign(raSource);
  EXPECT_EQ(picture->RgnSize(), (TSize{100, -1}));
  EXPECT_EQ(Translate("TLT0,0,P1"), Region::Rect(20, 0, 80, 10));
  picture->SetInverted(true);
  EXPECT_EQ(Translate("TLT0,0,P1"), Region::FromRects(std::vector<TRect>{{0, 0, 20, 10}, {80, 0, 100, 10}}));
}

TEST_F(ExternalRegions, APictureAlignedToItsSourceOnEitherAxisKeepsThatAxissMargins) {
  auto* picture = AddPicture("P1", 100, 100, {20, 30, 80, 70});
  const struct {
    TRegionAlignment hor, vert;
    TSize size;
    TRect placed;  // by its top-left corner at (5, 5), or its bottom-right one at (200, 200)
    TRect placedFromBottomRight;
  } cases[] = {
      {raResult, raResult, {-1, -1}, {5, 5, 65, 45}, {140, 160, 200, 200}},
      {raResult, raSource, {-1, 100}, {5, 35, 65, 75}, {140, 130, 200, 170}},
      {raSource, raResult, {100, -1}, {25, 5, 85, 45}, {120, 160, 180, 200}},
      {raSource, raSource, {100, 100}, {25, 35, 85, 75}, {120, 130, 180, 170}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hor) + std::to_string(c.vert));
    picture->SetHorAlign(c.hor);
    picture->SetVertAlign(c.vert);
    EXPECT_EQ(picture->RgnSize(), c.size);
    EXPECT_EQ(Translate("TLT5,5,P1"), Region::Rect(c.placed));
    EXPECT_EQ(Translate("TRB200,200,P1"), Region::Rect(c.placedFromBottomRight));
  }
}

TEST_F(ExternalRegions, ATextRegionTakesACopyOfAGivenFontAndFollowsItsOwn) {
  auto* text = Add<TTextExtRgn>("Title");
  auto* probe = Add<TProbeRegion>("Probe");
  text->SetText("H");
  text->Font()->SetName("Liberation Sans");
  text->Font()->SetHeight(-20);
  const TRect small = Translate("TLT0,0,Title")->Box();
  TFont given;
  given.SetName("Liberation Serif");
  given.SetHeight(-60);
  given.SetStyle({fsBold});
  probe->heard.clear();
  text->SetFont(&given);
  EXPECT_EQ(probe->heard, std::vector<std::string>{"Title changed"});
  EXPECT_NE(text->Font(), &given);
  EXPECT_EQ(text->Font()->Name(), "Liberation Serif");
  EXPECT_EQ(text->Font()->Height(), -60);
  EXPECT_TRUE(text->Font()->Style().Contains(fsBold));
  const TRect large = Translate("TLT0,0,Title")->Box();
  EXPECT_GT(large.Height(), 2 * small.Height());

  // The given font stays the caller's: changing it changes nothing here.
  probe->heard.clear();
  given.SetHeight(-10);
  EXPECT_TRUE(probe->heard.empty());
  EXPECT_EQ(Translate("TLT0,0,Title")->Box(), large);
  // The region's own font announces each change.
  text->Font()->SetHeight(-20);
  EXPECT_EQ(probe->heard, std::vector<std::string>{"Title changed"});
  EXPECT_LT(2 * Translate("TLT0,0,Title")->Box().Height(), large.Height());
}

TEST_F(ExternalRegions, AMacroRegionTranslatesItsOwnMacroOnTheForm) {
  auto* macro = Add<TMacrosExtRgn>("M1");
  auto* probe = Add<TProbeRegion>("Probe");
  macro->SetRegion("R0,0,W,20");
  EXPECT_EQ(Translate("TLB0,H,M1"), Region::Rect(0, 280, 400, 300));
  probe->heard.clear();
  macro->SetRegion("R0,0,W,20");  // the same text: nothing
  EXPECT_TRUE(probe->heard.empty());
  macro->SetRegion("r0,0,w,20");  // only the case differs: a change
  EXPECT_EQ(probe->heard, std::vector<std::string>{"M1 changed"});

  // Faults surface from the translation that asked, and nothing is kept.
  macro->SetRegion("R0,0,W,20\r\nR1,2");
  EXPECT_THROW(Translate("TLT0,0,M1"), ECannotTranslate);
  macro->SetRegion("TLT0,0,M1");
  try {
    Translate("TLT0,0,M1");
    ADD_FAILURE() << "a macro that places itself";
  } catch (const EExtRgnCrossLink& e) {
    EXPECT_EQ(e.Message(), "M1 recursively links to itself in line 1");
  }
}

// A macro region that places a changed region drops its own and announces the change, so what
// places it rebuilds too; macro regions that place one another announce once each and the
// round ends.
TEST_F(ExternalRegions, AMacroRegionFollowsTheRegionsItPlaces) {
  auto* box = Add<TMacrosExtRgn>("Box");
  auto* outer = Add<TMacrosExtRgn>("Outer");
  auto* probe = Add<TProbeRegion>("Probe");
  box->SetRegion("R0,0,10,10");
  outer->SetRegion("TLT5,5,Box");
  EXPECT_EQ(outer->GetRgn(), Region::Rect(5, 5, 15, 15));
  probe->heard.clear();
  box->SetRegion("R0,0,20,10");
  // Outer hears of Box's change before the probe made after both does.
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"Outer changed", "Box changed"}));
  EXPECT_EQ(outer->GetRgn(), Region::Rect(5, 5, 25, 15));

  // Regions that place one another, or themselves, announce once each and the round ends.
  box->SetRegion("R0,0,1,1\r\nTLT0,0,Outer");
  outer->SetRegion("TLT0,0,Box\r\nTLT0,0,Outer");
  probe->heard.clear();
  box->SetRegion("R0,0,2,2\r\nTLT0,0,Outer");
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"Outer changed", "Box changed"}));
}

// A macro region that counts how often it translates its macro.
class TCountingMacroRegion : public TMacrosExtRgn {
public:
  explicit TCountingMacroRegion(TComponent* owner) : TMacrosExtRgn(owner) {}
  int made = 0;

protected:
  std::optional<::Region> MakeRgn() override {
    ++made;
    return TMacrosExtRgn::MakeRgn();
  }
};

// Macro regions Mk placing M(k-1) ten times over, and M1 placing a large disc ten times: every
// level is the disc, and the work is in copying and joining its rectangles.
class MacroFanOut : public ExternalRegions {
protected:
  std::vector<TCountingMacroRegion*> AddFanOut(int depth) {
    disc->shape = Region::Ellipse({0, 0, 3000, 3000});
    std::vector<TCountingMacroRegion*> levels;
    for (int k = 1; k <= depth; ++k) {
      const std::string placed = k == 1 ? "Disc" : "M" + std::to_string(k - 1);
      std::string macro = "TLT0,0," + placed;
      for (int i = 1; i < 10; ++i) macro += "\r\nTLT0,0," + placed;
      levels.push_back(Add<TCountingMacroRegion>("M" + std::to_string(k)));
      levels.back()->SetRegion(macro);
    }
    return levels;
  }
  TProbeRegion* disc = Add<TProbeRegion>("Disc");
};

// Each level keeps its region: the form's translation makes every one once.
TEST_F(MacroFanOut, KeptRegionsAreTranslatedOnce) {
  const std::vector<TCountingMacroRegion*> levels = AddFanOut(7);
  EXPECT_EQ(Translate("TLT0,0,M7"), disc->shape);
  for (const TCountingMacroRegion* level : levels) EXPECT_EQ(level->made, 1) << level->Name();
  EXPECT_EQ(disc->made, 1);
}

// Regions that keep nothing are made for every placement: ten to the fifth discs are asked
// for, and the work limit of the outermost translation stops them. The form's parts absorb that
// as they absorb every failure that is no fault of the macro.
TEST_F(MacroFanOut, RegionsThatKeepNothingStopAtTheOutermostLimit) {
  for (TMacrosExtRgn* level : AddFanOut(5)) level->SetOwnRegion(false);
  auto* shape = new TFormRegion(form);
  shape->SetRegion("R0,0,1,1\r\nTLT0,0,M5");
  EXPECT_EQ(shape->BuiltRegion(), std::nullopt);
  EXPECT_TRUE(GetCoordinator(form)->NameStack().empty());
}

TEST_F(ExternalRegions, AMacroRegionFollowsTheFormsSize) {
  auto* bar = Add<TMacrosExtRgn>("Bar");
  bar->SetRegion("R0,0,W,20");
  EXPECT_EQ(bar->GetRgn(), Region::Rect(0, 0, 400, 20));
  form->SetBounds(50, 40, 250, 300);
  ui_.RunUntilIdle();
  EXPECT_EQ(bar->GetRgn(), Region::Rect(0, 0, 250, 20));
}

TEST_F(ExternalRegions, RenamingRewritesTheMacrosThatPlaceTheRegion) {
  auto* earlier = Add<TMacrosExtRgn>("Earlier");
  auto* r1 = Add<TTextExtRgn>("R1");
  auto* m1 = Add<TMacrosExtRgn>("M1");
  auto* a = Add<TTextExtRgn>("A");
  auto* m2 = Add<TMacrosExtRgn>("M2");
  earlier->SetRegion("TLT0,0,R1");
  m1->SetRegion("TLT0,0,R1\r\nO\r\nTLT0,0,R10\r\nR1,1,5,5");
  m2->SetRegion("R0,0,W,H\r\nA\r\nTCC0,0,a");
  r1->SetName("R10");
  a->SetName("AB");
  EXPECT_EQ(m1->Region(), "TLT0,0,R10\r\nO\r\nTLT0,0,R10\r\nR1,1,5,5");
  EXPECT_EQ(m2->Region(), "R0,0,W,H\r\nA\r\nTCC0,0,AB");
  // The relay starts at the renamed region: one made before it keeps the old name.
  EXPECT_EQ(earlier->Region(), "TLT0,0,R1");
}

TEST_F(ExternalRegions, TextRegionsPlaceTheirOutline) {
  auto* text = Add<TTextExtRgn>("Title");
  EXPECT_FALSE(Translate("TLT0,0,Title")) << "no text, no outline: the line adds nothing";
  text->Font()->SetName("Arial");
  text->Font()->SetHeight(-40);
  text->SetText("O");
  const std::optional<Region> placed = Translate("TCC200,150,Title");
  ASSERT_TRUE(placed);
  const TRect box = placed->Box();
  EXPECT_NEAR((box.Left + box.Right) / 2, 200, 1);
  EXPECT_NEAR((box.Top + box.Bottom) / 2, 150, 1);
  EXPECT_FALSE(placed->Contains(200, 150)) << "the inside of the O";
}

}  // namespace
