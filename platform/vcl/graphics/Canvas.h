#pragma once
// A canvas: drawing with a pen, a brush and a font over a device context. The tools are selected
// into the context lazily, the first time a drawing call needs them after they changed. The
// context is either the canvas's own (a subclass makes it in CreateHandle: a bitmap's pixels, a
// control's window) or a foreign one attached with SetHandle, such as the one a paint message
// carries; the canvas never owns a foreign context.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Events.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/DC.h"
#include "platform/vcl/graphics/GraphicsObjects.h"

class TGraphic;

// A ternary raster operation, as the blits take it.
using TCopyMode = std::uint32_t;
constexpr TCopyMode cmBlackness = BLACKNESS, cmDstInvert = DSTINVERT, cmMergeCopy = MERGECOPY,
                    cmMergePaint = MERGEPAINT, cmNotSrcCopy = NOTSRCCOPY, cmNotSrcErase = NOTSRCERASE,
                    cmPatCopy = PATCOPY, cmPatInvert = PATINVERT, cmPatPaint = PATPAINT,
                    cmSrcAnd = SRCAND, cmSrcCopy = SRCCOPY, cmSrcErase = SRCERASE,
                    cmSrcInvert = SRCINVERT, cmSrcPaint = SRCPAINT, cmWhiteness = WHITENESS;

class TCanvas : public TPersistent {
public:
  TCanvas();
  ~TCanvas() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  // The device context; a canvas without one asks CreateHandle for it and raises
  // EInvalidOperation when there is still none.
  DC* Handle();
  // Attaches a foreign context (not owned), or detaches with nullptr. The tools are selected
  // into the new context when drawing next needs them.
  void SetHandle(DC* dc);
  bool HandleAllocated() const { return handle_ != nullptr; }

  TPen* Pen() const { return pen_.get(); }
  TBrush* Brush() const { return brush_.get(); }
  TFont* Font() const { return font_.get(); }
  void SetPen(const TPen* pen) { pen_->Assign(pen); }
  void SetBrush(const TBrush* brush) { brush_->Assign(brush); }
  void SetFont(const TFont* font) { font_->Assign(font); }
  TCopyMode CopyMode() const { return copyMode_; }
  void SetCopyMode(TCopyMode mode) { copyMode_ = mode; }
  // ExtTextOut options TextOut and TextRect add: ETO_RTLREADING reads the text right to left.
  unsigned TextFlags() const { return textFlags_; }
  void SetTextFlags(unsigned flags) { textFlags_ = flags; }

  // Lines: the end point of each is not drawn. LineTo leaves PenPos at its end point.
  TPoint PenPos();
  void SetPenPos(TPoint p) { MoveTo(p.X, p.Y); }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);

  // Shapes: outlined with the pen, filled with the brush, within right/bottom exclusive bounds.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  void Polygon(std::span<const TPoint> points);

  // Areas with the brush alone.
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void FillRgn(const Region& region);
  void FrameRgn(const Region& region, int width, int height);
  // The dotted focus outline, drawn by inverting (a second call removes it).
  void DrawFocusRect(const TRect& rect);

  // Text in the font's colour, on the brush's colour unless the brush is clear. TextOut moves
  // PenPos to the end of the text.
  void TextOut(int x, int y, std::string_view text);
  // The text at (x, y), clipped to rect (which is filled first unless the brush is clear).
  void TextRect(const TRect& rect, int x, int y, std::string_view text);
  // Formatted text (DT_... flags) in the rectangle; returns its height. With DT_CALCRECT it
  // only measures, giving back the rectangle the text needs.
  int DrawText(std::string_view text, TRect& rect, unsigned format);
  TSize TextExtent(std::string_view text);
  int TextWidth(std::string_view text) { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) { return TextExtent(text).cy; }

  // Graphics at their own size or stretched to a rectangle; transparent ones leave their
  // transparent pixels out.
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& rect, TGraphic* graphic);
  // Pixels of another canvas, scaled from source to dest through CopyMode.
  void CopyRect(const TRect& dest, TCanvas& canvas, const TRect& source);

  // A pixel as 0x00BBGGRR; CLR_INVALID outside the visible area.
  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

  // The visible area in logical coordinates.
  TRect ClipRect();

  // Serialises drawing from several threads: Lock blocks until no other thread holds the canvas.
  void Lock();
  bool TryLock();
  void Unlock();
  int LockCount() const { return lockCount_; }

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& event) { onChange_ = event; }
  const TNotifyEvent& OnChanging() const { return onChanging_; }
  void SetOnChanging(const TNotifyEvent& event) { onChanging_ = event; }

protected:
  // Called by drawing around each change of the pixels.
  virtual void Changing();
  virtual void Changed();
  // Makes the canvas's own device context when one is needed and none is attached: subclasses
  // call SetHandle here. The base has none to make.
  virtual void CreateHandle();

private:
  enum TCanvasState { csHandleValid, csFontValid, csPenValid, csBrushValid };
  using TCanvasStates = TSet<TCanvasState>;

  // The context with the given tools selected.
  DC& Required(TCanvasStates state);
  // Runs one drawing call on the context between Changing and Changed.
  void Drawing(TCanvasStates state, const std::function<void(DC&)>& draw);
  void SelectPen(DC& dc);
  void SelectBrush(DC& dc);
  void SelectFont(DC& dc);
  void ToolChanged(TObject* sender);
  DC* handle_ = nullptr;
  TCanvasStates state_;
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  TCopyMode copyMode_ = cmSrcCopy;
  unsigned textFlags_ = 0;
  std::recursive_mutex lock_;
  int lockCount_ = 0;
  TNotifyEvent onChange_;
  TNotifyEvent onChanging_;
};
