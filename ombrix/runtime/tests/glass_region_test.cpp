// The glass region as a component: what its writers repaint, the values it refuses, and what a
// form file keeps of it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ombrix/runtime/GlassRegion.h"
#include "ombrix/runtime/tests/ShapedFormFixture.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/Paint.h"
#include "platform/vcl/graphics/BitmapGraphic.h"

namespace {

class GlassRegionTest : public ShapedFormTest {
protected:
  TForm* form = NewForm({40, 30, 240, 180});
  bool Invalid() {
    TRect r;
    return GetUpdateRect(form->Handle(), r, false);
  }
};

TEST_F(GlassRegionTest, WritersRepaintTheFormOnlyForAChange) {
  TBitmap picture;
  picture.SetSize(4, 4);
  struct Case {
    const char* name;
    std::function<void(TGlassRegion&)> change;
    bool repaints;
  };
  const Case cases[] = {
      {"same Color", [](TGlassRegion& g) { g.SetColor(clBlack); }, false},
      {"Color", [](TGlassRegion& g) { g.SetColor(clAqua); }, true},
      {"same Transparency", [](TGlassRegion& g) { g.SetTransparency(50); }, false},
      {"Transparency", [](TGlassRegion& g) { g.SetTransparency(40); }, true},
      {"AltTransparency, constant style", [](TGlassRegion& g) { g.SetAltTransparency(10); }, false},
      {"AltTransparency, gradient", [](TGlassRegion& g) {
         g.SetTranspStyle(tsVertGradient);
         g.Coordinator()->Form()->Update();
         g.SetAltTransparency(10);
       }, true},
      {"TranspStyle", [](TGlassRegion& g) { g.SetTranspStyle(tsHorGradient); }, true},
      {"BackStyle", [](TGlassRegion& g) { g.SetBackStyle(bsMosaic); }, true},
      {"Glyph", [&](TGlassRegion& g) { g.SetGlyph(&picture); }, true},
      {"Glyph changed in place", [](TGlassRegion& g) { g.Glyph()->SetSize(3, 3); }, true},
      {"DelayTime", [](TGlassRegion& g) { g.SetDelayTime(10); }, false},
      {"DrawOnDesigning at run time", [](TGlassRegion& g) { g.SetDrawOnDesigning(true); }, false},
      {"DrawOnDesigning while designing", [](TGlassRegion& g) {
         g.Coordinator()->Form()->SetDesigning(true);
         g.Coordinator()->Form()->Update();
         g.SetDrawOnDesigning(true);
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* glass = new TGlassRegion(form);
    glass->SetDelayTime(0);
    glass->SetRegion("R0,0,20,20");
    ui_.RunUntilIdle();
    ASSERT_FALSE(Invalid());
    c.change(*glass);
    EXPECT_EQ(Invalid(), c.repaints);
    form->SetDesigning(false);
    delete glass;
    ui_.RunUntilIdle();
  }
}

TEST_F(GlassRegionTest, TheGlassGoesWithItsRegion) {
  auto* glass = new TGlassRegion(form);
  glass->SetDelayTime(0);
  ui_.RunUntilIdle();
  delete glass;
  EXPECT_TRUE(Invalid());
}

TEST_F(GlassRegionTest, TransparenciesOutsideZeroToHundredAreRefused) {
  auto* glass = new TGlassRegion(form);
  EXPECT_THROW(glass->SetTransparency(101), EConvertError);
  EXPECT_THROW(glass->SetAltTransparency(-1), EConvertError);
  try {
    glass->SetTransparency(-5);
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Transparency -5 is outside 0..100");
  }
  EXPECT_EQ(glass->Transparency(), 50);
  EXPECT_EQ(glass->AltTransparency(), 100);
  delete glass;
}

TEST_F(GlassRegionTest, AFormFileKeepsWhatDiffersFromTheDefaultsAndTheFormsGlassSettings) {
  std::unique_ptr<TForm> designed(TCustomForm::CreateNew<TForm>(nullptr));
  designed->SetName("Glassy");
  designed->SetBorderStyle(bsNone);
  auto* glass = new TGlassRegion(designed.get());
  glass->SetName("Pane");
  glass->SetRegion("R0,0,20,20");
  glass->SetColor(clNavy);
  glass->SetAltTransparency(20);
  glass->SetTranspStyle(tsHorGradient);
  glass->SetBackStyle(bsStretched);
  glass->SetDelayTime(120);
  glass->Glyph()->SetSize(2, 2);
  const std::string text = WriteComponent(*designed);
  for (const char* line : {"Color = clNavy", "AltTransparency = 20", "TranspStyle = tsHorGradient",
                           "BackStyle = bsStretched", "DelayTime = 120", "Glyph.Data = {", "Region = 'R0,0,20,20'"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  for (const char* absent : {"  Transparency =", "DrawOnDesigning"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;

  std::unique_ptr<TForm> read(TCustomForm::CreateNew<TForm>(nullptr));
  ReadComponent(text, *read);
  auto* again = dynamic_cast<TGlassRegion*>(read->FindComponent("Pane"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Color(), clNavy);
  EXPECT_EQ(again->AltTransparency(), 20);
  EXPECT_EQ(again->TranspStyle(), tsHorGradient);
  EXPECT_EQ(again->BackStyle(), bsStretched);
  EXPECT_EQ(again->Glyph()->Width(), 2);
  EXPECT_EQ(again->Coordinator()->DelayTime(), 120u);
  EXPECT_EQ(again->BuiltRegion(), Region::Rect(0, 0, 20, 20));
  EXPECT_EQ(WriteComponent(*read), text);
}

}  // namespace
