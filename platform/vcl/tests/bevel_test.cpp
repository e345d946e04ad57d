#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/vcl/stdctrls/Bevel.h"

namespace {

// What a pixel shows: the style's first colour (shadow when lowered), its second, or the parent.
enum Ink { kFirst, kSecond, kBack };

// The coordinates count from the bevel's top-left corner, so x runs from 0 to 19 and y from 0 to
// 9.
struct Spot {
  int x, y;
  Ink ink;
};

struct ShapeCase {
  const char* name;
  TBevelShape shape;
  std::vector<Spot> spots;  // in a 20 x 10 bevel
};

class BevelShapes : public ControlTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(BevelShapes, AreDrawnInTheColoursOfTheStyle) {
  const ShapeCase& c = GetParam();
  TTestRoot& root = MakeRoot(Bounds(0, 0, 100, 60));
  // Yellow differs from both edge colours, so a pixel the bevel leaves alone can't pass for a
  // drawn one.
  root.SetColor(clYellow);
  auto& bevel = Make<TBevel>(root, Bounds(30, 20, 20, 10));
  bevel.SetShape(c.shape);
  for (TBevelStyle style : {bsLowered, bsRaised}) {
    SCOPED_TRACE(GetEnumName(style));
    bevel.SetStyle(style);
    ui_.RunUntilIdle();
    const COLORREF shadow = ColorToRGB(clBtnShadow), light = ColorToRGB(clBtnHighlight);
    for (const Spot& s : c.spots) {
      // The roles swap with the style. For kSecond, lowered gives false == true, so light; raised
      // gives false == false, so shadow.
      const COLORREF want = s.ink == kBack ? ColorToRGB(clYellow)
                            : (s.ink == kFirst) == (style == bsLowered) ? shadow : light;
      EXPECT_EQ(ScreenPixel(30 + s.x, 20 + s.y), want) << s.x << "," << s.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllShapes, BevelShapes,
    testing::Values(
        // The bottom-left corner goes with the top and left sides, the top-right with the others.
        ShapeCase{"Box", bsBox, {{0, 0, kFirst}, {10, 0, kFirst}, {0, 5, kFirst}, {0, 9, kFirst},
                                 {19, 0, kSecond}, {19, 5, kSecond}, {10, 9, kSecond}, {19, 9, kSecond},
                                 {10, 5, kBack}}},
        ShapeCase{"Frame", bsFrame, {{0, 0, kFirst}, {10, 0, kFirst}, {10, 8, kFirst}, {18, 8, kFirst},
                                     {1, 1, kSecond}, {10, 1, kSecond}, {10, 9, kSecond}, {19, 9, kSecond},
                                     {19, 0, kBack}, {0, 9, kBack}, {5, 5, kBack}}},
        ShapeCase{"TopLine", bsTopLine, {{0, 0, kFirst}, {19, 0, kFirst}, {5, 1, kSecond}, {5, 2, kBack}}},
        ShapeCase{"BottomLine", bsBottomLine, {{5, 8, kFirst}, {19, 8, kFirst}, {5, 9, kSecond}, {5, 7, kBack}}},
        ShapeCase{"LeftLine", bsLeftLine, {{0, 0, kFirst}, {0, 9, kFirst}, {1, 5, kSecond}, {2, 5, kBack}}},
        ShapeCase{"RightLine", bsRightLine, {{18, 5, kFirst}, {19, 5, kSecond}, {19, 9, kSecond}, {17, 5, kBack}}},
        ShapeCase{"Spacer", bsSpacer, {{0, 0, kBack}, {19, 9, kBack}, {18, 5, kBack}}}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

using BevelFormFile = ControlTest;

TEST_F(BevelFormFile, KeepsShapeAndStyle) {
  RegisterControlClasses();
  RegisterBevelClass();
  RegisterClasses({&TTestRoot::StaticClass()});
  const std::string text =
      "object Root: TTestRoot\n"
      "  Left = 0\n  Top = 0\n  Width = 0\n  Height = 0\n"
      "  object Rule: TBevel\n"
      "    Left = 0\n    Top = 0\n    Width = 50\n    Height = 50\n    Shape = bsTopLine\n    Style = bsRaised\n"
      "  end\n"
      "  object Box: TBevel\n    Left = 0\n    Top = 0\n    Width = 50\n    Height = 50\n  end\n"
      "end\n";
  std::unique_ptr<TComponent> root = ReadComponent(text);
  auto* rule = dynamic_cast<TBevel*>(root->FindComponent("Rule"));
  auto* box = dynamic_cast<TBevel*>(root->FindComponent("Box"));
  ASSERT_TRUE(rule && box);
  EXPECT_EQ(rule->Shape(), bsTopLine);
  EXPECT_EQ(rule->Style(), bsRaised);
  EXPECT_EQ(box->Shape(), bsBox);
  EXPECT_EQ(box->Style(), bsLowered);
  EXPECT_EQ(WriteComponent(*root), text);
}

}  // namespace
