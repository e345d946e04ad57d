#pragma once
// The pixels of glass: how the transparency and the glass colour of each pixel of a glass
// region's box are found, and how they blend with what lies behind. The functions for a drawing
// are chosen once, before the first pixel; rows are read and written through scan lines.

#include <cstdint>
#include <functional>

#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

class TBitmap;

// How the transparency of a pixel is found, and how its glass colour.
enum TTransparencyStyle { tsConstant, tsHorGradient, tsVertGradient, tsCustom };
enum TBackgroundStyle { bsSimple, bsMosaic, bsCentered, bsStretched, bsCustom };

struct TGlassPixels {
  // The region's bounding box in client coordinates, and its part inside the client area (not
  // empty). Pixel functions see coordinates relative to Box.
  TRect Box;
  TRect Clipped;

  TTransparencyStyle TranspStyle;
  int Transparency = 50;
  int AltTransparency = 100;
  // For tsCustom; without it the constant transparency is used.
  std::function<void(int X, int Y, int& transparency)> TransparencyAt;

  TBackgroundStyle BackStyle;
  COLORREF Color = 0;
  // For the picture styles: 24 bits; empty falls back to Color.
  const Bitmap* Picture = nullptr;
  // For bsCustom; without it Color is used.
  std::function<void(int X, int Y, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b)> ColorAt;
};

// For every pixel of the clipped box: (background * t + glass * (100 - t)) div 100 per channel.
// The result goes into target and background inside clip (client coordinates) only. Both
// bitmaps must hold the clipped box (24 or 32 bits).
void DrawGlassPixels(const TGlassPixels& glass, TBitmap& background, TBitmap& target, const Region& clip);

// The preview: inside clip, the glass colour where x + y is odd and formColor elsewhere.
void DrawDraftPixels(const TGlassPixels& glass, COLORREF formColor, TBitmap& preview, const Region& clip);
