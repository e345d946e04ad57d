#pragma once
// The drawing tools of a canvas: font, pen and brush. Each notifies OnChange once per change of
// its state (a setter given the value it already holds notifies nothing), and each holds the
// graphics layer's value (Handle) that a canvas selects into its device context.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Colors.h"
#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/core/Sets.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

class TBitmap;

class TGraphicsObject : public TPersistent {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& event) { onChange_ = event; }

protected:
  virtual void Changed();
  // Stores the value and notifies, unless the field holds it already.
  template <class T>
  void Update(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }

private:
  TNotifyEvent onChange_;
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
const TEnumInfo& EnumInfo(TFontStyle);

enum TFontPitch { fpDefault, fpVariable, fpFixed };
const TEnumInfo& EnumInfo(TFontPitch);

using TFontCharset = unsigned char;

class TFont : public TGraphicsObject {
public:
  TFont();

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  // Negative: the character height in pixels; positive: the cell height.
  int Height() const { return height_; }
  void SetHeight(int height);
  // Points at PixelsPerInch: Size = -Height * 72 / PixelsPerInch, rounded to the nearest
  // integer, halves away from zero. A positive Height gives a negative Size, and back.
  int Size() const;
  void SetSize(int size);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The resolution Size is measured at; changing it keeps Height, so Size follows.
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int pixelsPerInch);

  // The logical font this font describes, and the font resolved from it (made on first use and
  // kept until a property changes).
  LogFont GetLogFont() const;
  const Font& Handle() const;

  void Assign(const TPersistent* source) override;

protected:
  void Changed() override;

private:
  std::string name_;
  int height_;
  TFontStyles style_;
  TFontCharset charset_;
  TFontPitch pitch_ = fpDefault;
  TColor color_;
  int pixelsPerInch_ = 96;
  mutable std::optional<Font> handle_;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
const TEnumInfo& EnumInfo(TPenStyle);

// How the pen combines with what is drawn on, named after the result.
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
  pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
const TEnumInfo& EnumInfo(TPenMode);
// The binary raster operation (R2_...) of a pen mode.
int PenModeToRop2(TPenMode mode);

class TPen : public TGraphicsObject {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Width() const { return width_; }
  // Widths below one are one pixel.
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode mode);

  // The pen a device context strokes with (the mode is the context's ROP2, set apart).
  Pen Handle() const;

  void Assign(const TPersistent* source) override;

private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
const TEnumInfo& EnumInfo(TBrushStyle);

class TBrush : public TGraphicsObject {
public:
  TBrush();
  ~TBrush() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TColor Color() const { return color_; }
  // Setting a colour makes a clear brush solid.
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  // A pattern the brush tiles instead of its colour and style; a copy is kept, so a new pattern
  // is given with SetBitmap. Nullptr or an empty bitmap goes back to colour and style.
  TBitmap* Bitmap() const { return bitmap_.get(); }
  void SetBitmap(const TBitmap* bitmap);

  // The brush made from the properties, kept until one changes.
  const Brush& Handle() const;

  void Assign(const TPersistent* source) override;

protected:
  void Changed() override;

private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
  std::unique_ptr<TBitmap> bitmap_;
  mutable std::optional<Brush> handle_;
};
