#pragma once
// A device context: the drawing state (pen, brush, colours, modes, origins, clipping) and the
// drawing operations over the pixels of a bitmap.
//
// Three coordinate spaces meet here:
//  - logical coordinates, which the drawing calls take; device = logical - window origin +
//    viewport origin;
//  - device coordinates of this context, in which the clip regions are given;
//  - bitmap coordinates: device + the device origin, where this context's (0, 0) lies on the
//    bitmap. Window and screen contexts are contexts over a window's framebuffer with an origin
//    and a device clip (the visible part of the window) set by the window layer.
// Pixels are clipped to the bitmap, the device clip and the application's clip together.

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Colors.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Edges.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/Path.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/RasterOps.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextRenderer.h"

enum BackgroundMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// What GetPixel and SetPixel give for a pixel outside the clip.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class DC {
public:
  // A context over the whole bitmap, which must outlive it.
  explicit DC(Bitmap& target);
  DC(Bitmap& target, TPoint deviceOrigin, std::optional<Region> deviceClip);
  // A context is one drawing target with its own state stack: it moves but is not copied.
  DC(const DC&) = delete;
  DC& operator=(const DC&) = delete;
  DC(DC&&) = default;
  DC& operator=(DC&&) = default;

  Bitmap& Target() const { return *target_; }

  // Set by the owner of the surface (the window layer), not saved by SaveDC.
  TPoint DeviceOrigin() const { return deviceOrigin_; }
  void SetDeviceOrigin(TPoint origin);
  // In device coordinates; none = the whole bitmap.
  const std::optional<Region>& DeviceClip() const { return deviceClip_; }
  void SetDeviceClip(std::optional<Region> clip);

  // The application's clip, in device coordinates; none = no clipping beyond the device clip.
  // Each returns the kind of the resulting visible area.
  RegionKind SelectClipRgn(const std::optional<Region>& region);
  RegionKind ExtSelectClipRgn(const std::optional<Region>& region, CombineMode mode);
  RegionKind IntersectClipRect(const TRect& logical);
  RegionKind ExcludeClipRect(const TRect& logical);
  RegionKind OffsetClipRgn(int dx, int dy);
  const std::optional<Region>& ClipRgn() const { return state_.clip; }
  // The bounds of the visible area in logical coordinates.
  RegionKind GetClipBox(TRect& logical) const;
  bool PtVisible(int x, int y) const;

  // Origins; each setter returns the previous value.
  TPoint SetViewportOrgEx(int x, int y);
  TPoint SetWindowOrgEx(int x, int y);
  TPoint ViewportOrg() const { return state_.viewportOrg; }
  TPoint WindowOrg() const { return state_.windowOrg; }
  TPoint LPtoDP(TPoint logical) const;
  TPoint DPtoLP(TPoint device) const;
  // In device coordinates: where the 8x8 cell of hatched and pattern brushes starts.
  TPoint SetBrushOrgEx(int x, int y);
  TPoint BrushOrg() const { return state_.brushOrg; }

  // A stack of saved states. SaveDC returns the new depth; RestoreDC takes a depth, or a negative
  // count back from the top, and fails on a depth that was never saved.
  int SaveDC();
  bool RestoreDC(int saved);

  // Selected objects and attributes; each setter returns the previous value.
  Pen SelectObject(const Pen& pen);
  Brush SelectObject(const Brush& brush);
  const Pen& CurrentPen() const { return state_.pen; }
  const Brush& CurrentBrush() const { return state_.brush; }
  TColor SetTextColor(TColor color);
  TColor TextColor() const { return state_.textColor; }
  TColor SetBkColor(TColor color);
  TColor BkColor() const { return state_.bkColor; }
  BackgroundMode SetBkMode(BackgroundMode mode);
  BackgroundMode BkMode() const { return state_.bkMode; }
  int SetROP2(int rop2);
  int ROP2() const { return state_.rop2; }

  // Lines with the selected pen and ROP2; the end point of each line is not drawn.
  TPoint MoveTo(int x, int y);  // returns the previous position
  TPoint CurrentPosition() const { return state_.position; }
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);
  // Closed shapes: the outline with the pen inside the right/bottom exclusive bounds (a wide pen
  // is centred on the bounds unless PS_INSIDEFRAME), the interior with the brush. Without a pen
  // the filled shape is one pixel smaller to the right and below.
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

  // Areas with a brush. FillRect and FillRgn copy the brush; PaintRgn uses the selected brush and
  // the ROP2; the inversions turn each pixel into its complement.
  void FillRect(const TRect& rect, const Brush& brush);
  void FrameRect(const TRect& rect, const Brush& brush);
  void FillRgn(const Region& region, const Brush& brush);
  void FrameRgn(const Region& region, const Brush& brush, int width, int height);
  void PaintRgn(const Region& region);
  void InvertRect(const TRect& rect);
  void InvertRgn(const Region& region);

  // CLR_INVALID outside the visible area. SetPixel returns the colour it set.
  COLORREF SetPixel(int x, int y, TColor color);
  COLORREF GetPixel(int x, int y) const;

  // Blits: rop is a ternary raster operation over the source, the selected brush (the pattern)
  // and the destination. Source pixels outside the source bitmap leave the destination as it is.
  void BitBlt(int x, int y, int width, int height, const DC& source, int sx, int sy, DWORD rop);
  void BitBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
              DWORD rop);
  void PatBlt(int x, int y, int width, int height, DWORD rop);
  // Nearest-neighbour scaling that keeps whole source pixels; a negative size mirrors.
  void StretchBlt(int x, int y, int width, int height, const DC& source, int sx, int sy,
                  int sourceWidth, int sourceHeight, DWORD rop);
  void StretchBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                  int sourceWidth, int sourceHeight, DWORD rop);
  // A source copy that leaves out the pixels of one colour.
  void TransparentBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                      int sourceWidth, int sourceHeight, TColor transparent);
  // An icon's pixels: the mask (white keeps the destination, black clears it) combined by AND,
  // then the colour by XOR, both scaled to the size; a size of 0 is the bitmap's own.
  void DrawIconEx(int x, int y, const Bitmap& color, const Bitmap& mask, int width, int height);
  // An icon with an alpha channel is blended by it instead of drawn through its mask.
  void DrawIconEx(int x, int y, const Icon& icon, int width, int height);

  // 3-D edges in the system colours (flags in Edges.h). BF_ADJUST shrinks rect to the area
  // inside the edge. Diagonal edges are not drawn and return false.
  bool DrawEdge(TRect& rect, unsigned edge, unsigned flags);
  // A dotted outline drawn by inverting, so a second call removes it.
  void DrawFocusRect(const TRect& rect);
  // Buttons in the classic look (types and states in Edges.h): caption buttons, scroll arrows,
  // push buttons, check boxes and radio buttons. DFCS_ADJUSTRECT shrinks rect to the face inside
  // a button's edge. An unknown type or part returns false.
  bool DrawFrameControl(TRect& rect, unsigned type, unsigned state);

  // Text with the selected font, the text colour and the background mode (DCText.cpp).
  Font SelectObject(const Font& font);
  Font SelectFont(const Font& font) { return SelectObject(font); }
  Font CurrentFont() const;
  unsigned SetTextAlign(unsigned align);  // TA_...; returns the previous alignment
  unsigned TextAlign() const { return state_.textAlign; }
  void TextOut(int x, int y, std::string_view utf8);
  // ETO_OPAQUE fills `rect` with the background colour, ETO_CLIPPED clips the text to it.
  void ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view utf8);
  TSize GetTextExtentPoint32(std::string_view utf8) const;
  TEXTMETRIC GetTextMetrics() const;
  // Formats the text into the rectangle (DT_...); returns the text's height.
  int DrawText(std::string_view utf8, TRect& rect, unsigned format);

  // Paths (DCPath.cpp): between BeginPath and EndPath, MoveTo, LineTo, Polyline, Polygon and the
  // text calls record figures instead of drawing. PathToRegion turns the ended path into a region
  // in device coordinates and discards it; it gives none without an ended path or an outline.
  void BeginPath();
  bool EndPath();
  void AbortPath();
  std::optional<Region> PathToRegion();
  // A closed figure: the interior with the brush (alternate fill), the outline with the pen.
  void Polygon(std::span<const TPoint> points);

private:
  struct State {
    Pen pen;
    Brush brush;
    TColor textColor = clBlack;
    TColor bkColor = clWhite;
    BackgroundMode bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    TPoint position;
    TPoint brushOrg;
    TPoint viewportOrg;
    TPoint windowOrg;
    std::optional<Region> clip;
    std::optional<Font> font;  // none: the default font, resolved when text first needs it
    unsigned textAlign = TA_LEFT | TA_TOP;
  };

  std::vector<TPoint> ToDevice(std::span<const TPoint> logical) const;
  // Where text goes: the bitmap, the visible area and the bitmap position of logical (0, 0).
  TextTarget TextTargetOf() const;
  TextColors TextColorsOf() const;

  // Logical to bitmap coordinates, and back.
  TPoint ToBitmap(TPoint logical) const;
  TRect ToBitmap(const TRect& logical) const;
  TPoint BitmapToLogical(TPoint p) const;
  // The area of the bitmap that may be drawn: the bitmap, the device clip and the application
  // clip together.
  const Region& Visible() const;
  void InvalidateVisible() { visibleFor_.reset(); }
  // A logical rectangle as a region in device coordinates.
  Region DeviceRect(const TRect& logical) const;
  // The bitmap's whole area in device coordinates.
  Region DeviceArea() const;
  RegionKind VisibleKind() const { return Visible().Kind(); }

  // The visible part of a logical shape, in bitmap coordinates.
  Region VisiblePart(const Region& logical) const;
  Region VisiblePart(const TRect& logical) const;
  // Where brush pattern cells start on the bitmap.
  TPoint BrushCellOrigin() const;
  // Paint a visible area (bitmap coordinates) with a brush through a ROP2, or invert it.
  void PaintArea(const Region& area, const Brush& brush, int rop2);
  void InvertArea(const Region& area);
  // Fills shape(bounds) with the brush inside an outline with the pen; bounds in order.
  void FillAndStroke(const TRect& bounds, const std::function<Region(const TRect&)>& shape);
  // A line with the selected pen, from and to in logical coordinates.
  void DrawLine(TPoint from, TPoint to);
  // How a blit puts source pixels: through the raster operation, leaving out the pixels of the
  // transparent colour, or blended by the source's alpha.
  struct BlitMode {
    DWORD rop = SRCCOPY;
    bool skipsColor = false;
    COLORREF transparent = 0;
    bool blend = false;
    static BlitMode Through(DWORD rop) { return {rop, false, 0, false}; }
    static BlitMode Skipping(COLORREF color) { return {SRCCOPY, true, color, false}; }
    static BlitMode Blended() { return {SRCCOPY, false, 0, true}; }
  };
  void DrawScaled(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                  int sourceWidth, int sourceHeight, const BlitMode& mode);
  // dest in logical coordinates, src (normalised) in the source bitmap's; no source for
  // operations that do not read one.
  void Blit(const TRect& dest, const Bitmap* source, const TRect& src, bool mirrorX, bool mirrorY,
            const BlitMode& mode);

  Bitmap* target_;
  TPoint deviceOrigin_;
  std::optional<Region> deviceClip_;
  State state_;
  std::vector<State> saved_;
  int dashPhase_ = 0;  // where in its dash pattern the pen is along the current polyline
  std::optional<Path> path_;  // the path being recorded
  std::optional<Path> endedPath_;  // the ended path, until it is turned into a region

  // The cached visible area and the bitmap size it was made for.
  mutable std::optional<Region> visible_;
  mutable std::optional<TSize> visibleFor_;
};
