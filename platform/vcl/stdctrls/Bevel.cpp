#include "platform/vcl/stdctrls/Bevel.h"

#include <array>

#include "platform/core/ClassBuilder.h"

const TEnumInfo& EnumInfo(TBevelShape) {
  static const TEnumInfo info("TBevelShape", {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine",
                                              "bsRightLine", "bsSpacer"});
  return info;
}

const TEnumInfo& EnumInfo(TBevelStyle) {
  static const TEnumInfo info("TBevelStyle", {"bsLowered", "bsRaised"});
  return info;
}

const TClassInfo& TBevel::StaticClass() {
  static const TClassInfo info = TClassBuilder<TBevel>("TBevel", TGraphicControl::StaticClass())
      .Declare("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox)
      .Declare("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered)
      .Publish("Align", "Anchors", "Constraints", "ParentShowHint", "Shape", "ShowHint", "Style",
               "Visible")
      .Build();
  return info;
}

void RegisterBevelClass() { RegisterClass(TBevel::StaticClass()); }

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
  if (value == shape_) return;
  shape_ = value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
  if (value == style_) return;
  style_ = value;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas& canvas = *Canvas();
  TPen& pen = *canvas.Pen();
  pen.SetWidth(1);
  pen.SetStyle(psSolid);
  const TColor shade = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor light = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width(), h = Height();

  // A rectangle with inclusive corners: its left and top sides in one colour, its right and
  // bottom sides in the other, which also takes the top-right corner.
  const auto box = [&](int left, int top, int right, int bottom, TColor first, TColor second) {
    pen.SetColor(first);
    const std::array<TPoint, 3> topLeft{{{left, bottom}, {left, top}, {right, top}}};
    canvas.Polyline(topLeft);
    pen.SetColor(second);
    const std::array<TPoint, 3> bottomRight{{{right, top}, {right, bottom}, {left, bottom}}};
    canvas.Polyline(bottomRight);
  };
  const auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
    pen.SetColor(color);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };

  switch (shape_) {
    case bsBox: box(0, 0, w - 1, h - 1, shade, light); break;
    case bsFrame:
      // Etched: a rectangle of the second colour with one of the first colour over it, offset
      // by a pixel up and left.
      box(1, 1, w - 1, h - 1, light, light);
      box(0, 0, w - 2, h - 2, shade, shade);
      break;
    case bsTopLine:
      line(shade, 0, 0, w, 0);
      line(light, 0, 1, w, 1);
      break;
    case bsBottomLine:
      line(shade, 0, h - 2, w, h - 2);
      line(light, 0, h - 1, w, h - 1);
      break;
    case bsLeftLine:
      line(shade, 0, 0, 0, h);
      line(light, 1, 0, 1, h);
      break;
    case bsRightLine:
      line(shade, w - 2, 0, w - 2, h);
      line(light, w - 1, 0, w - 1, h);
      break;
    case bsSpacer: break;
  }
}
