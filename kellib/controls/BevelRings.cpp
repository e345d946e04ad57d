/*
 * Draws bevels and borders as nested one-pixel rings, line by line, with the canvas pen. The
 * rectangle is passed by reference through every call, and each ring shrinks it, so the next part
 * starts where the last one stopped. DrawBevelFrame chains the outer bevel, the border and the
 * inner bevel this way; DrawBevel turns a cut into colour pairs, and DrawRingFrame draws them,
 * leaving the pen's width, style and colour changed.
 */
#include "kellib/controls/BevelRings.h"

namespace {

struct RingColors {
  TColor topLeft;
  TColor bottomRight;
};

// The single pair of a plain bevel, and the outer and inner pairs of a 3-D one. A spacing bevel
// shows as empty space in the face colour.
struct BevelColors {
  RingColors plain;
  RingColors outer3D;
  RingColors inner3D;
};

// The default case serves bvSpace; bvNone never gets this far, because DrawBevel returns first.
BevelColors ColorsOf(TBevelCut cut, TColor face) {
  switch (cut) {
    case bvLowered:
      return {{clBtnShadow, clBtnHighlight}, {clBtnShadow, clBtnHighlight}, {clBtnText, cl3DLight}};
    case bvRaised:
      return {{clBtnHighlight, clBtnShadow}, {clBtnHighlight, clBtnText}, {cl3DLight, clBtnShadow}};
    default:
      return {{face, face}, {face, face}, {face, face}};
  }
}

}  // namespace

void DrawRingFrame(TCanvas& canvas, TRect& rect, TSides sides, TColor topLeft, TColor bottomRight,
                   int count) {
  TPen& pen = *canvas.Pen();
  pen.SetWidth(1);
  pen.SetStyle(psSolid);
  // Emptiness is tested before each ring: a 5 by 5 rectangle with all sides takes rings 5, 3 and 1
  // pixels wide, then stops whatever the count.
  for (int ring = 0; ring < count && !rect.IsEmpty(); ++ring) {
    pen.SetColor(topLeft);
    if (sides.Contains(sdLeft)) {
      canvas.MoveTo(rect.Left, rect.Top);
      canvas.LineTo(rect.Left, rect.Bottom);
    }
    if (sides.Contains(sdTop)) {
      canvas.MoveTo(rect.Left, rect.Top);
      canvas.LineTo(rect.Right, rect.Top);
    }
    pen.SetColor(bottomRight);
    if (sides.Contains(sdRight)) {
      // LineTo leaves out its end point, so the line sits at Right - 1 and running to Bottom still
      // covers the last pixel inside.
      canvas.MoveTo(rect.Right - 1, rect.Top);
      canvas.LineTo(rect.Right - 1, rect.Bottom);
    }
    if (sides.Contains(sdBottom)) {
      canvas.MoveTo(rect.Left, rect.Bottom - 1);
      canvas.LineTo(rect.Right, rect.Bottom - 1);
    }
    // A side that is not drawn keeps its edge, so the next ring's lines still reach the full
    // length there.
    if (sides.Contains(sdLeft)) ++rect.Left;
    if (sides.Contains(sdTop)) ++rect.Top;
    if (sides.Contains(sdRight)) --rect.Right;
    if (sides.Contains(sdBottom)) --rect.Bottom;
  }
}

void DrawBevel(TCanvas& canvas, TRect& rect, TSides sides, TBevelCut cut, bool ctl3D, int width,
               TColor face) {
  if (cut == bvNone) return;
  const BevelColors colors = ColorsOf(cut, face);
  // A 3-D bevel ignores width and takes two pixels from each chosen side.
  if (ctl3D) {
    DrawRingFrame(canvas, rect, sides, colors.outer3D.topLeft, colors.outer3D.bottomRight, 1);
    DrawRingFrame(canvas, rect, sides, colors.inner3D.topLeft, colors.inner3D.bottomRight, 1);
  } else {
    DrawRingFrame(canvas, rect, sides, colors.plain.topLeft, colors.plain.bottomRight, width);
  }
}

void DrawBevelFrame(TCanvas& canvas, TRect& rect, const TBevelFrame& frame) {
  DrawBevel(canvas, rect, frame.sides, frame.outer, frame.ctl3D, frame.bevelWidth, frame.face);
  DrawRingFrame(canvas, rect, frame.sides, frame.borderColor, frame.borderColor, frame.borderWidth);
  DrawBevel(canvas, rect, frame.sides, frame.inner, frame.ctl3D, frame.bevelWidth, frame.face);
}
