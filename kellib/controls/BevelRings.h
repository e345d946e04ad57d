#pragma once
// The bevels and border of the library's panel and border controls: one-pixel rings drawn on a
// chosen set of sides, nesting inwards as the rectangle shrinks.

#include "kellib/foundation/KelTypes.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/stdctrls/Panel.h"

// count rings inside rect, top-left colour first; the bottom-right lines come last in each ring
// and so own the corners they share. rect shrinks by one pixel per ring on the given sides only,
// and the rings stop when nothing is left inside, so a huge count costs no more than the size.
void DrawRingFrame(TCanvas& canvas, TRect& rect, TSides sides, TColor topLeft, TColor bottomRight,
                   int count);

// A bevel of width rings (with ctl3D two rings of their own colours instead); bvNone draws
// nothing, bvSpace draws empty rings in the face colour.
void DrawBevel(TCanvas& canvas, TRect& rect, TSides sides, TBevelCut cut, bool ctl3D, int width,
               TColor face);

// The outer bevel, the border of borderWidth rings in borderColor and the inner bevel, from the
// edge inwards; rect ends as what is left inside them.
struct TBevelFrame {
  TBevelCut outer;
  TBevelCut inner;
  TSides sides;
  bool ctl3D;
  int bevelWidth;
  TColor borderColor;
  int borderWidth;
  TColor face;
};
void DrawBevelFrame(TCanvas& canvas, TRect& rect, const TBevelFrame& frame);
