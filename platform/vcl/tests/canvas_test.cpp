#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/gdi/tests/TextPixels.h"
#include "platform/vcl/graphics/BitmapGraphic.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/controls/InvalidOperation.h"
#include "GraphicsFixture.h"

namespace {

// A white bitmap to draw on.
class CanvasDrawing : public UnhintedText {
protected:
  TBitmap bitmap;
  TCanvas& canvas() { return *bitmap.Canvas(); }
  COLORREF At(int x, int y) const { return bitmap.Image().Pixel(x, y); }

  // Replaces the pixels only: a pen or brush set earlier in the test keeps its colour, width and
  // style.
  void Paper(int width, int height, COLORREF color = 0xFFFFFF) {
    bitmap.SetImage(Filled(width, height, color));
  }
};

}  // namespace

TEST_F(CanvasDrawing, PenAndBrushLandInThePixels) {
  Paper(20, 12);
  canvas().Brush()->SetColor(clYellow);
  canvas().Pen()->SetColor(clRed);
  // The right and bottom bounds are exclusive, so the shape covers x from 2 to 9 and y from 2 to
  // 7.
  canvas().Rectangle(2, 2, 10, 8);
  EXPECT_EQ(At(2, 2), ColorToRGB(clRed));
  EXPECT_EQ(At(9, 7), ColorToRGB(clRed)) << "the outline lies inside the bounds";
  EXPECT_EQ(At(10, 8), 0xFFFFFFu);
  EXPECT_EQ(At(5, 5), ColorToRGB(clYellow));

  // A tool changed after the first drawing is selected again for the next one.
  canvas().Pen()->SetColor(clBtnShadow);
  canvas().MoveTo(0, 10);
  canvas().LineTo(15, 10);
  for (int x = 0; x < 15; ++x) EXPECT_EQ(At(x, 10), ColorToRGB(clBtnShadow)) << x;
  EXPECT_EQ(At(15, 10), 0xFFFFFFu) << "the end point is not drawn";
  // The position moves to the end point even though that pixel is left undrawn.
  EXPECT_EQ(canvas().PenPos(), (TPoint{15, 10}));

  canvas().Brush()->SetColor(clBlue);
  canvas().FillRect({12, 0, 14, 2});
  canvas().Brush()->SetColor(clGreen);
  // A frame is drawn with the brush, so it comes out green whatever colour the pen has.
  canvas().FrameRect({15, 0, 19, 4});
  EXPECT_EQ(At(13, 1), ColorToRGB(clBlue));
  EXPECT_EQ(At(15, 0), ColorToRGB(clGreen));
  EXPECT_EQ(At(16, 1), 0xFFFFFFu) << "a frame leaves its inside";

  // (0, 3) lies on the first side and (3, 3) on the slanted one. (3, 0) would be painted only if
  // the last point were joined to the first.
  const std::vector<TPoint> triangle{{0, 0}, {0, 6}, {6, 0}};
  canvas().Pen()->SetColor(clBlack);
  canvas().Polyline(triangle);
  EXPECT_EQ(At(0, 3), 0u);
  EXPECT_EQ(At(3, 3), 0u);
  EXPECT_EQ(At(3, 0), 0xFFFFFFu) << "a polyline is not closed";
}

TEST_F(CanvasDrawing, HatchedBrushesLeaveTheBackground) {
  Paper(16, 16, RGB(0, 128, 0));
  canvas().Brush()->SetColor(clBlack);
  canvas().Brush()->SetStyle(bsCross);
  canvas().FillRect({0, 0, 16, 16});
  // The hatch repeats every 8 pixels in both directions, so pixel (9, 10) is checked against bit
  // (1, 2) of the pattern.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      EXPECT_EQ(At(x, y), Brush::HatchBit(HS_CROSS, x % 8, y % 8) ? 0u : RGB(0, 128, 0)) << x << "," << y;
}

TEST_F(CanvasDrawing, PenModesCombineWithThePixels) {
  Paper(8, 4);
  bitmap.SetImage(Gradient(8, 4));
  const Bitmap before = bitmap.Image();
  canvas().Pen()->SetColor(clRed);
  canvas().Pen()->SetMode(pmXor);
  canvas().MoveTo(0, 1);
  canvas().LineTo(8, 1);
  EXPECT_EQ(At(3, 1), before.Pixel(3, 1) ^ ColorToRGB(clRed));
  // The first line left the position at (8, 1), so it has to be moved back for the second to cover
  // the same pixels.
  canvas().MoveTo(0, 1);
  canvas().LineTo(8, 1);
  EXPECT_EQ(bitmap.Image(), before) << "a second XOR line takes the first away";

  canvas().Pen()->SetMode(pmNot);
  canvas().MoveTo(0, 2);
  canvas().LineTo(8, 2);
  // This mode inverts what is there and ignores the pen's red; the mask keeps the 24 colour bits.
  EXPECT_EQ(At(5, 2), ~before.Pixel(5, 2) & 0xFFFFFF);
}

TEST_F(CanvasDrawing, EllipsesAndRoundRectsFillTheirBounds) {
  // With an odd size the middle is exactly pixel 10, so the outline touches the bounds at 0 and 20
  // on both axes.
  Paper(21, 21);
  canvas().Brush()->SetColor(clRed);
  canvas().Ellipse(0, 0, 21, 21);
  EXPECT_EQ(At(10, 10), ColorToRGB(clRed));
  for (TPoint p : {TPoint{10, 0}, TPoint{0, 10}, TPoint{20, 10}, TPoint{10, 20}})
    EXPECT_EQ(At(p.X, p.Y), 0u) << "outline at " << p.X << "," << p.Y;
  for (TPoint p : {TPoint{0, 0}, TPoint{20, 0}, TPoint{0, 20}, TPoint{20, 20}})
    EXPECT_EQ(At(p.X, p.Y), 0xFFFFFFu) << "corner " << p.X << "," << p.Y;

  // A wide pen makes a wider ring, centred on the outline; a clear pen none.
  Paper(21, 21);
  // A width of 3 centred on row 0 covers rows -1 to 1. Row 1 is therefore black, and row 2 already
  // shows the fill.
  canvas().Pen()->SetWidth(3);
  canvas().Ellipse(0, 0, 21, 21);
  EXPECT_EQ(At(10, 1), 0u);
  EXPECT_EQ(At(10, 2), ColorToRGB(clRed));
  // No new paper here: the ellipse goes over the black ring, and (10, 0) turning red shows that
  // without an outline the fill reaches the bounds.
  canvas().Pen()->SetStyle(psClear);
  canvas().Ellipse(0, 0, 21, 21);
  EXPECT_EQ(At(10, 0), ColorToRGB(clRed));

  Paper(21, 21);
  // The wide, clear pen from above outlasts the new paper, so it has to be set back.
  canvas().Pen()->SetStyle(psSolid);
  canvas().Pen()->SetWidth(1);
  canvas().Brush()->SetStyle(bsClear);
  canvas().RoundRect(0, 0, 21, 21, 8, 8);
  EXPECT_EQ(At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(At(10, 0), 0u);
  EXPECT_EQ(At(0, 10), 0u);
  EXPECT_EQ(At(20, 10), 0u);
  EXPECT_EQ(At(10, 10), 0xFFFFFFu) << "a clear brush fills nothing";
}

TEST_F(CanvasDrawing, TextWithTheFontAndTheBrush) {
  Paper(120, 30);
  canvas().Font()->SetName("Arial");
  // A negative height asks for the size of the characters themselves, without the leading inside
  // the cell.
  canvas().Font()->SetHeight(-16);
  canvas().Font()->SetColor(clMaroon);
  canvas().Brush()->SetColor(clAqua);
  canvas().TextOut(4, 5, "Ship");

  // The same text drawn on a context directly, with what the canvas stands for.
  Bitmap expected = Filled(120, 30, 0xFFFFFF);
  DC dc(expected);
  dc.SelectObject(Font(canvas().Font()->GetLogFont()));
  dc.SetTextColor(clMaroon);
  dc.SetBkColor(clAqua);
  dc.TextOut(4, 5, "Ship");
  EXPECT_EQ(bitmap.Image(), expected);

  const TSize extent = canvas().TextExtent("Ship");
  EXPECT_EQ(extent, canvas().Font()->Handle().TextExtent("Ship"));
  EXPECT_EQ(canvas().TextWidth("Ship"), extent.cx);
  EXPECT_EQ(canvas().TextHeight("Ship"), extent.cy);
  // Neither the text colour nor the brush colour is white, so a white pixel within the cell would
  // be one the text output skipped.
  int unpainted = 0;
  for (int y = 5; y < 5 + extent.cy; ++y)
    for (int x = 4; x < 4 + extent.cx; ++x) unpainted += At(x, y) == 0xFFFFFFu;
  EXPECT_EQ(unpainted, 0) << "the text's cell is on the brush colour";
  EXPECT_EQ(At(4 + extent.cx, 8), 0xFFFFFFu);
  // Text output moves the position to the right end of the text but leaves it at the top of the
  // cell.
  EXPECT_EQ(canvas().PenPos(), (TPoint{4 + extent.cx, 5}));

  // With a clear brush only the glyphs are drawn; TextRect clips them.
  Paper(120, 30);
  canvas().Brush()->SetStyle(bsClear);
  canvas().TextRect({0, 0, 14, 30}, 4, 5, "Ship");
  const Ink ink = Ink::Of(bitmap.Image());
  EXPECT_GT(ink.count, 10);
  // The clip leaves 10 columns of the text, from x = 4 to 13. A filled background would ink the
  // whole cell height there, while glyphs alone stay under half of it.
  EXPECT_LT(ink.count, extent.cy * 10 / 2);
  EXPECT_LE(ink.box.Right, 14);
  EXPECT_EQ(At(4, 5), 0xFFFFFFu);
}

TEST_F(CanvasDrawing, TransparentGraphicsLeaveTheirTransparentColourOut) {
  // A blue sprite (blue in its lower-left corner) with a green middle.
  TBitmap sprite;
  Bitmap pixels = Filled(4, 4, RGB(0, 0, 255));
  for (int y = 1; y < 3; ++y)
    for (int x = 1; x < 3; ++x) pixels.SetPixel(x, y, RGB(0, 255, 0));
  sprite.SetImage(pixels);

  struct Case {
    const char* name;
    bool transparent;
    TColor fixed;  // clDefault: automatic
    COLORREF edge, middle;  // what the sprite's edge and middle leave on white paper
  };
  // Automatic mode leaves out the blue of the lower-left corner, so the edge vanishes. The fixed
  // colour is the green of the middle, so there the middle vanishes and the edge stays.
  const Case cases[] = {
      {"opaque", false, clDefault, RGB(0, 0, 255), RGB(0, 255, 0)},
      {"automatic", true, clDefault, 0xFFFFFF, RGB(0, 255, 0)},
      {"fixed", true, clLime, RGB(0, 0, 255), 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sprite.SetTransparent(c.transparent);
    sprite.SetTransparentColor(c.fixed);
    // The colour decides the mode: clDefault goes back to automatic, and any other colour used
    // here makes it fixed.
    EXPECT_EQ(sprite.TransparentMode(), c.fixed == clDefault ? tmAuto : tmFixed);
    Paper(10, 10);
    // The sprite covers pixels 3 to 6 both ways, so (4, 5) shows its pixel (1, 2), while (2, 2)
    // and (7, 7) lie just outside.
    canvas().Draw(3, 3, &sprite);
    EXPECT_EQ(At(3, 3), c.edge);
    EXPECT_EQ(At(6, 6), c.edge);
    EXPECT_EQ(At(4, 5), c.middle);
    EXPECT_EQ(At(2, 2), 0xFFFFFFu);
    EXPECT_EQ(At(7, 7), 0xFFFFFFu);

    Paper(10, 10);
    // Each sprite pixel doubles, starting at 1: the edges take 1 to 2 and 7 to 8, and the middle
    // takes 3 to 6.
    canvas().StretchDraw(Bounds(1, 1, 8, 8), &sprite);
    EXPECT_EQ(At(1, 1), c.edge);
    EXPECT_EQ(At(3, 3), c.middle);
    EXPECT_EQ(At(6, 6), c.middle);
    EXPECT_EQ(At(7, 7), c.edge);
  }
}

TEST_F(CanvasDrawing, CopyRectScalesThroughTheCopyMode) {
  TBitmap source;
  source.SetImage(Gradient(4, 4));
  Paper(8, 8);
  canvas().CopyRect(Bounds(0, 0, 8, 8), *source.Canvas(), Bounds(0, 0, 4, 4));
  // Doubling means that target pixel (5, 3) comes from source pixel (2, 1).
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(At(x, y), source.Image().Pixel(x / 2, y / 2)) << x << "," << y;

  // The target still holds the enlarged picture from the first copy, so XORing the same copy into
  // it must give zero everywhere.
  canvas().SetCopyMode(cmSrcInvert);
  canvas().CopyRect(Bounds(0, 0, 8, 8), *source.Canvas(), Bounds(0, 0, 4, 4));
  EXPECT_EQ(bitmap.Image(), Filled(8, 8, 0)) << "a picture XORed with itself";
}

TEST_F(CanvasDrawing, PixelsAndClipRect) {
  Paper(6, 5);
  canvas().SetPixels(2, 3, clNavy);
  EXPECT_EQ(canvas().Pixels(2, 3), ColorToRGB(clNavy));
  EXPECT_EQ(At(2, 3), ColorToRGB(clNavy));
  // The bitmap is 6 wide, so x = 6 is the first column past it.
  EXPECT_EQ(canvas().Pixels(6, 0), CLR_INVALID);
  EXPECT_EQ(canvas().Pixels(-1, 0), CLR_INVALID);
  EXPECT_EQ(canvas().ClipRect(), (TRect{0, 0, 6, 5}));
  canvas().Handle()->IntersectClipRect({1, 1, 4, 4});
  EXPECT_EQ(canvas().ClipRect(), (TRect{1, 1, 4, 4}));
  // This pixel exists in the bitmap but now lies outside the clip region, and reading it fails
  // just as it does beyond the edges.
  EXPECT_EQ(canvas().Pixels(0, 0), CLR_INVALID);
}

TEST_F(CanvasDrawing, ChangeNotificationsAroundEachDrawing) {
  Paper(10, 10);
  std::vector<std::string> log;
  struct Log {
    std::vector<std::string>& log;
    void Changing(TObject*) { log.push_back("changing"); }
    void Changed(TObject*) { log.push_back("changed"); }
    void BitmapChanged(TObject*) { log.push_back("bitmap"); }
  } listener{log};
  // The listeners are attached after the paper is set, so that replacing the image isn't logged.
  canvas().SetOnChanging(TNotifyEvent(&listener, &Log::Changing));
  canvas().SetOnChange(TNotifyEvent(&listener, &Log::Changed));
  bitmap.SetOnChange(TNotifyEvent(&listener, &Log::BitmapChanged));

  canvas().MoveTo(1, 1);
  canvas().TextExtent("x");
  canvas().Pixels(0, 0);
  EXPECT_TRUE(log.empty()) << "what does not draw does not notify";
  canvas().LineTo(5, 5);
  // The canvas announces the drawing before and after it happens, and the bitmap passes the change
  // on last.
  EXPECT_EQ(log, (std::vector<std::string>{"changing", "changed", "bitmap"}));
  log.clear();
  // No graphic and an empty one both draw nothing, so neither may raise an event.
  canvas().Draw(0, 0, nullptr);
  TBitmap empty;
  canvas().Draw(0, 0, &empty);
  EXPECT_TRUE(log.empty());
}

TEST(TCanvas, AttachesToAForeignContext) {
  Bitmap first = Filled(10, 10, 0xFFFFFF);
  Bitmap second = Filled(10, 10, 0xFFFFFF);
  DC firstDC(first);
  DC secondDC(second);
  {
    // The inner scope ends the canvas before the contexts, so that the check after it can show
    // they outlive it.
    TCanvas canvas;
    EXPECT_FALSE(canvas.HandleAllocated());
    EXPECT_THROW(canvas.FillRect({0, 0, 2, 2}), EInvalidOperation) << "a plain canvas has no context of its own";

    canvas.SetHandle(&firstDC);
    EXPECT_EQ(canvas.Handle(), &firstDC);
    canvas.Pen()->SetColor(clRed);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0);
    EXPECT_EQ(first.Pixel(2, 0), ColorToRGB(clRed));

    // The tools are selected into each new context before it is drawn on.
    canvas.SetHandle(&secondDC);
    // The pen isn't set again after the switch: red here proves that the canvas brought its own
    // pen to the second context.
    canvas.MoveTo(0, 3);
    canvas.LineTo(5, 3);
    EXPECT_EQ(second.Pixel(2, 3), ColorToRGB(clRed));
    EXPECT_EQ(first.Pixel(2, 3), 0xFFFFFFu);

    canvas.SetHandle(nullptr);
    EXPECT_FALSE(canvas.HandleAllocated());
    EXPECT_THROW(canvas.Handle(), EInvalidOperation);
  }
  // The canvas is gone; the contexts it used are not its own and still work.
  firstDC.SetPixel(9, 9, clBlack);
  EXPECT_EQ(first.Pixel(9, 9), 0u);
}

TEST(TCanvas, LockKeepsOtherThreadsOut) {
  TCanvas canvas;
  canvas.Lock();
  // The same thread may lock again. Each lock counts, and each needs its own Unlock.
  canvas.Lock();
  EXPECT_EQ(canvas.LockCount(), 2);
  bool lockedElsewhere = true;
  // The attempt has to come from another thread, since this one could simply nest a further lock.
  // The flag starts as true, so only a refused attempt can clear it, and the join makes it ready
  // to read.
  std::thread([&] { lockedElsewhere = canvas.TryLock(); }).join();
  EXPECT_FALSE(lockedElsewhere);
  canvas.Unlock();
  canvas.Unlock();
  EXPECT_EQ(canvas.LockCount(), 0);
  std::thread([&] {
    lockedElsewhere = canvas.TryLock();
    // The thread that took the lock has to release it before it ends, or the canvas would be
    // destroyed while locked.
    if (lockedElsewhere) canvas.Unlock();
  }).join();
  EXPECT_TRUE(lockedElsewhere);
}
