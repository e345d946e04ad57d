#include "platform/vcl/controls/Frame3D.h"

#include "platform/vcl/graphics/Canvas.h"

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  TBrush* brush = canvas.Brush();
  const TColor savedColor = brush->Color();
  const TBrushStyle savedStyle = brush->Style();
  brush->SetStyle(bsSolid);
  for (; width > 0 && !rect.IsEmpty(); --width) {
    const TRect r = rect;
    brush->SetColor(topColor);
    canvas.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1});
    canvas.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1});
    brush->SetColor(bottomColor);
    canvas.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
    canvas.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
    rect = r.Inflate(-1, -1);
  }
  if (rect.IsEmpty()) rect = {rect.Left, rect.Top, rect.Left, rect.Top};
  brush->SetColor(savedColor);
  brush->SetStyle(savedStyle);
}
