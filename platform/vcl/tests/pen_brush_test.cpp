#include <gtest/gtest.h>

#include <functional>

#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/GraphicsObjects.h"
#include "GraphicsFixture.h"

namespace {

// The value that change sets must differ from the default of a new tool, or there would be no
// notification to count.
template <class Tool>
struct ToolCase {
  const char* name;
  std::function<void(Tool&)> change;
};

// The second call sets the value the tool already has and must stay silent, so the count is 1 and
// not 2.
template <class Tool>
void ExpectOneNotificationEach(std::initializer_list<ToolCase<Tool>> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tool tool;
    ChangeCounter counter;
    counter.Watch(tool);
    c.change(tool);
    c.change(tool);
    EXPECT_EQ(counter.count, 1);
  }
}

}  // namespace

TEST(TPen, NotifiesOncePerChangeAndMakesItsPen) {
  ExpectOneNotificationEach<TPen>({
      {"Color", [](TPen& p) { p.SetColor(clRed); }},
      {"Width", [](TPen& p) { p.SetWidth(3); }},
      {"Style", [](TPen& p) { p.SetStyle(psDot); }},
      {"Mode", [](TPen& p) { p.SetMode(pmXor); }},
  });

  TPen pen;
  EXPECT_EQ(pen.Handle(), Pen(PS_SOLID, 1, clBlack));
  ChangeCounter counter;
  counter.Watch(pen);
  pen.SetWidth(0);  // below one is one: the width it already has
  EXPECT_EQ(counter.count, 0);
  pen.SetColor(clBtnShadow);
  pen.SetStyle(psDashDot);
  pen.SetWidth(2);
  // The handle is read after three separate changes and must reflect all of them, with the system
  // colour turned into a plain one.
  EXPECT_EQ(pen.Handle(), Pen(PS_DASHDOT, 2, ColorToRGB(clBtnShadow))) << "system colours resolved";
  pen.SetStyle(psClear);
  EXPECT_TRUE(pen.Handle().IsNull());

  TPen copy;
  ChangeCounter copied;
  copied.Watch(copy);
  // The first Assign carries over colour, style and width but notifies once for all of them. The
  // second finds nothing different and adds no notification.
  copy.Assign(&pen);
  copy.Assign(&pen);
  EXPECT_EQ(copied.count, 1);
  EXPECT_EQ(copy.Handle(), pen.Handle());
  // A brush is no source for a pen, so Assign must refuse it with an exception.
  TBrush brush;
  EXPECT_THROW(copy.Assign(&brush), EConvertError);
}

TEST(TBrush, NotifiesOncePerChangeAndMakesItsBrush) {
  ExpectOneNotificationEach<TBrush>({
      {"Color", [](TBrush& b) { b.SetColor(clRed); }},
      {"Style", [](TBrush& b) { b.SetStyle(bsCross); }},
  });

  struct Case {
    TBrushStyle style;
    BrushStyle brushStyle;
    HatchStyle hatch;
  };
  // The hatch given for bsSolid and bsClear only fills the column; the loop compares it for
  // hatched brushes alone.
  const Case cases[] = {
      {bsSolid, BS_SOLID, HS_HORIZONTAL},    {bsClear, BS_NULL, HS_HORIZONTAL},
      {bsHorizontal, BS_HATCHED, HS_HORIZONTAL}, {bsVertical, BS_HATCHED, HS_VERTICAL},
      {bsFDiagonal, BS_HATCHED, HS_FDIAGONAL},   {bsBDiagonal, BS_HATCHED, HS_BDIAGONAL},
      {bsCross, BS_HATCHED, HS_CROSS},           {bsDiagCross, BS_HATCHED, HS_DIAGCROSS},
  };
  for (const Case& c : cases) {
    TBrush brush;
    brush.SetColor(clHighlight);
    brush.SetStyle(c.style);
    const Brush handle = brush.Handle();
    EXPECT_EQ(handle.Style(), c.brushStyle) << GetEnumName(c.style);
    // A null brush paints nothing, so its colour is not compared.
    if (c.brushStyle == BS_NULL) continue;
    EXPECT_EQ(handle.Color(), ColorToRGB(clHighlight)) << GetEnumName(c.style);
    if (c.brushStyle == BS_HATCHED) {
      EXPECT_EQ(handle.Hatch(), c.hatch) << GetEnumName(c.style);
    }
  }

  // A colour given to a clear brush makes it solid again, in one notification.
  TBrush brush;
  // The style is set before the counter watches, so only the colour change is counted, although it
  // changes the style too.
  brush.SetStyle(bsClear);
  ChangeCounter counter;
  counter.Watch(brush);
  brush.SetColor(clWhite);
  EXPECT_EQ(counter.count, 1);
  EXPECT_EQ(brush.Style(), bsSolid);
}

TEST(TBrush, BitmapPatternIsACopy) {
  TBitmap pattern;
  pattern.SetImage(Gradient(8, 8));
  TBrush brush;
  ChangeCounter counter;
  counter.Watch(brush);
  brush.SetBitmap(&pattern);
  EXPECT_EQ(counter.count, 1);
  ASSERT_NE(brush.Bitmap(), nullptr);
  EXPECT_NE(brush.Bitmap(), &pattern);
  // The source bitmap is overwritten after the brush has taken it. The brush must still paint the
  // gradient, which it could not do if it shared the image.
  pattern.SetImage(Filled(8, 8, 0));
  EXPECT_EQ(brush.Handle().Style(), BS_PATTERN);
  EXPECT_EQ(brush.Handle().PatternBitmap(), Gradient(8, 8));

  TBrush copy;
  copy.Assign(&brush);
  ASSERT_NE(copy.Bitmap(), nullptr);
  // Assign has to carry the pattern over as well, not just colour and style.
  EXPECT_EQ(copy.Bitmap()->Image(), Gradient(8, 8));

  brush.SetBitmap(nullptr);
  EXPECT_EQ(counter.count, 2);
  EXPECT_EQ(brush.Bitmap(), nullptr);
  EXPECT_EQ(brush.Handle().Style(), BS_SOLID);
  TBitmap empty;
  brush.SetBitmap(&empty);
  // The brush had no pattern before, so setting an empty one changes nothing and the count stays
  // at 2.
  EXPECT_EQ(counter.count, 2) << "an empty pattern is no pattern, as before";
}
