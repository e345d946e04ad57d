// The form region: the window shows exactly its region at run time, follows the form's size,
// keeps its last shape when a macro gives none, and follows renames of the external regions
// its macro names.
#include <gtest/gtest.h>

#include "ombrix/macro/MacroExternalRegion.h"
#include "ombrix/runtime/Ombrix.h"
#include "ombrix/runtime/tests/RecordingParts.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/core/FormReader.h"
#include "platform/user/WindowPos.h"

namespace {

class FormRegionTest : public ShapedFormTest {
protected:
  // Where the screen differs from the bare desktop around the window, in window coordinates.
  Region ShownRegion(TForm* form) {
    const TRect bounds = form->BoundsRect();
    const Bitmap shot = display_->CaptureScreen(bounds);
    const COLORREF desktop = ColorToRGB(display_->DesktopColor());
    std::vector<TRect> rects;
    for (int y = 0; y < shot.Height(); ++y)
      for (int x = 0; x < shot.Width(); ++x)
        if (shot.Pixel(x, y) != desktop) rects.push_back({x, y, x + 1, y + 1});
    return Region::FromRects(rects);
  }
};

// A rounded window with a hole, cut from a sizeable frame: the frame and caption show inside the
// region, the desktop everywhere else.
const char* const kRoundedWithHole = "U0,0,W,H,60,60\r\nD\r\nE70,60,W-70,H-50";

TEST_F(FormRegionTest, TheScreenShowsExactlyTheRegion) {
  TForm* form = NewForm({50, 40, 290, 220}, bsSizeable);
  auto* region = new TFormRegion(form);
  region->SetRegion(kRoundedWithHole);
  ui_.RunUntilIdle();
  Region expected = Region::RoundRect({0, 0, 240, 180}, 60, 60);
  expected.CombineWith(Region::Ellipse({70, 60, 170, 130}), RGN_DIFF);
  ASSERT_TRUE(region->BuiltRegion());
  EXPECT_EQ(*region->BuiltRegion(), expected);
  EXPECT_EQ(GetWindowRgn(form->Handle()), expected);
  EXPECT_EQ(ShownRegion(form), expected);
}

TEST_F(FormRegionTest, AResizeBuildsTheMacroAgainstTheNewSize) {
  TForm* form = NewForm({50, 40, 290, 220});
  auto* region = new TFormRegion(form);
  region->SetRegion("E0,0,W,H");
  form->SetBounds(50, 40, 300, 100);
  ui_.RunUntilIdle();
  EXPECT_EQ(ShownRegion(form), Region::Ellipse({0, 0, 300, 100}));
}

TEST_F(FormRegionTest, OnSizeChangedMayRewriteTheMacroBeforeEveryRebuild) {
  TForm* form = NewForm({50, 40, 290, 220});
  auto* region = new TFormRegion(form);
  auto* ext = new TRecordingExtRgn(form, "Ext", log);
  region->SetRegion("R0,0,10,10");
  int calls = 0;
  region->SetOnSizeChanged(TSizeChangedEvent([&](TObject* sender, std::string& text) {
    EXPECT_EQ(sender, region);
    ++calls;
    // The handler sees the form's new size.
    text = "R0,0," + std::to_string(form->Width() / 2) + ",H\r\nTLT0,0,Ext";
  }));
  form->SetBounds(50, 40, 200, 100);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(region->Region(), "R0,0,100,H\r\nTLT0,0,Ext");
  EXPECT_EQ(region->BuiltRegion()->Box(), (TRect{0, 0, 100, 100}));
  const int requests = ext->requests;

  // A handler that leaves the text alone still rebuilds it.
  region->SetOnSizeChanged(TSizeChangedEvent([&](TObject*, std::string&) { ++calls; }));
  form->SetBounds(50, 40, 220, 120);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ext->requests, requests + 1);
  EXPECT_EQ(region->BuiltRegion()->Box(), (TRect{0, 0, 100, 120}));
  delete ext;
}

TEST_F(FormRegionTest, NoRegionFromTheMacroLeavesTheWindowItsShape) {
  TForm* form = NewForm({50, 40, 290, 220});
  auto* region = new TFormRegion(form);
  region->SetName("Shape");
  region->SetRegion("E0,0,W,H");
  const std::optional<Region> shaped = GetWindowRgn(form->Handle());
  ASSERT_TRUE(shaped);

  region->SetRegion("");
  EXPECT_FALSE(region->BuiltRegion());
  EXPECT_EQ(GetWindowRgn(form->Handle()), shaped);

  region->SetRegion("R0,0,10/0,10");  // a division by zero gives none, silently
  EXPECT_FALSE(region->BuiltRegion());
  EXPECT_EQ(GetWindowRgn(form->Handle()), shaped);

  try {
    region->SetRegion("R0,0,10,10\r\nQ");
    ADD_FAILURE() << "no exception";
  } catch (const ECannotTranslate& e) {
    EXPECT_EQ(e.Message(), "Shape, line2: Unknown command");
  }
  EXPECT_EQ(region->Region(), "R0,0,10,10\r\nQ");
  EXPECT_FALSE(region->BuiltRegion());
  EXPECT_EQ(GetWindowRgn(form->Handle()), shaped);
  EXPECT_TRUE(region->Coordinator()->NameStack().empty());
}

TEST_F(FormRegionTest, AMacroThatNamesItsOwnComponentIsACrossLink) {
  TForm* form = NewForm({50, 40, 290, 220});
  auto* region = new TFormRegion(form);
  region->SetName("Shape");
  EXPECT_THROW(region->SetRegion("R0,0,10,10\r\nTLT0,0,shape"), EExtRgnCrossLink);
  EXPECT_TRUE(region->Coordinator()->NameStack().empty());
}

TEST_F(FormRegionTest, ReadFromAFormFileItBuildsOnceWhenLoaded) {
  std::vector<std::string> messages;
  const TMacroMessageHandler before = SetMacroMessageHandler([&](const std::string& text) { messages.push_back(text); });
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  ReadComponent(
      "object Shaped: TForm\n"
      "  BorderStyle = bsNone\n"
      "  Left = 20\n"
      "  Top = 30\n"
      "  Width = 200\n"
      "  Height = 100\n"
      "  object Shape: TFormRegion\n"
      "    ClientDrag = True\n"
      "    Region = 'R0,0,50,50'#13#10'TLT0,0,Missing'\n"
      "  end\n"
      "end\n",
      *form);
  SetMacroMessageHandler(before);
  EXPECT_EQ(messages, (std::vector<std::string>{"Shape, line 2: External region MISSING not found"}));
  auto* region = dynamic_cast<TFormRegion*>(form->FindComponent("Shape"));
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(region->ClientDrag());
  EXPECT_EQ(region->BuiltRegion(), Region::Rect(0, 0, 50, 50));
}

// Renames of external regions reach the macros that name them.
class ExternalRegionNames : public ShapedFormTest {};

TEST_F(ExternalRegionNames, RenamingRewritesThePlacedNamesOnlyAndRebuilds) {
  TForm* form = NewForm({50, 40, 290, 220});
  auto* region = new TFormRegion(form);
  struct Case {
    const char* oldName;
    const char* newName;
    const char* macro;
    const char* renamed;
  };
  for (const Case& c : std::vector<Case>{
           {"R1", "R10", "R0,0,40,40\r\nTLT0,0,R1\r\nTLT5,5,r1", "R0,0,40,40\r\nTLT0,0,R10\r\nTLT5,5,R10"},
           // The "A" line is the intersection operator and stays one.
           {"A", "AB", "R0,0,40,40\r\nA\r\nTLT0,0,a", "R0,0,40,40\r\nA\r\nTLT0,0,AB"},
           // Another name that contains the old one is another region.
           {"R1", "Q1", "R0,0,40,40\r\nTLT0,0,R10", "R0,0,40,40\r\nTLT0,0,R10"},
       }) {
    SCOPED_TRACE(c.macro);
    auto* ext = new TRecordingExtRgn(form, c.oldName, log);
    region->SetRegion(c.macro);
    ext->Rename(c.newName);
    EXPECT_EQ(region->Region(), c.renamed);
    delete ext;
  }
}

// A form region whose macro names one of two external regions.
class ExternalRegionNotices : public ShapedFormTest {
protected:
  ExternalRegionNotices() { region->SetRegion("TLT0,0,used"); }
  ~ExternalRegionNotices() override {
    delete used;
    delete other;
  }

  TForm* form = NewForm({50, 40, 290, 220});
  TFormRegion* region = new TFormRegion(form);
  TRecordingExtRgn* used = new TRecordingExtRgn(form, "Used", log);
  TRecordingExtRgn* other = new TRecordingExtRgn(form, "Other", log);
};

TEST_F(ExternalRegionNotices, ARenameRebuildsEvenAMacroThatDoesNotNameIt) {
  const int requests = used->requests;
  other->Rename("Renamed");
  EXPECT_EQ(region->Region(), "TLT0,0,used");
  EXPECT_EQ(used->requests, requests + 1);
}

TEST_F(ExternalRegionNotices, AChangeRebuildsOnlyTheMacrosThatNameTheSender) {
  const int requests = used->requests;
  other->RgnChanged();
  EXPECT_EQ(used->requests, requests);
  used->shape = Region::Rect(0, 0, 30, 20);
  used->RgnChanged();
  EXPECT_EQ(used->requests, requests + 1);
  EXPECT_EQ(region->BuiltRegion(), Region::Rect(0, 0, 30, 20));
}

}  // namespace

namespace {

TEST_F(FormRegionTest, AMissingExternalRegionIsShownInAMessageBoxOncePerTranslation) {
  TForm* form = NewForm({50, 40, 290, 220});
  auto* region = new TFormRegion(form);
  int boxes = 0;
  for (int translation = 1; translation <= 2; ++translation) {
    OnNextModalWindow([&](HWND box) {
      ++boxes;
      PostMessage(box, WM_CLOSE, 0, 0);
    });
    region->SetRegion("R0,0,50,50\r\nTLT0,0,Missing\r\nO\r\nR0,0,60,20");
    EXPECT_EQ(boxes, translation);
  }
  OnNextModalWindow({});
  // The rest of the macro still shapes the window.
  Region expected = Region::Rect(0, 0, 50, 50);
  expected.CombineWith(Region::Rect(0, 0, 60, 20), RGN_OR);
  EXPECT_EQ(region->BuiltRegion(), expected);
}

}  // namespace

namespace {

TEST_F(FormRegionTest, AMacroExternalRegionFollowsTheFormsSizeIntoTheFormRegion) {
  TForm* form = NewForm({50, 40, 290, 220});
  auto* oval = new TMacrosExtRgn(form);
  oval->SetName("Oval");
  oval->SetRegion("E0,0,W/2,H/2");
  auto* region = new TFormRegion(form);
  region->SetRegion("TLT0,0,Oval\r\nO\r\nTRBW,H,Oval");
  form->SetBounds(50, 40, 200, 100);
  // Half the new size, once at the top-left corner and once with its box's corner at the bottom-right.
  const Region half = Region::Ellipse({0, 0, 100, 50});
  const TRect box = half.Box();
  Region expected = half;
  expected.CombineWith(half.Offsetted(200 - box.Right, 100 - box.Bottom), RGN_OR);
  EXPECT_EQ(region->BuiltRegion(), expected);
  EXPECT_EQ(GetWindowRgn(form->Handle()), expected);
}

}  // namespace
