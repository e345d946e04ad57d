#include "platform/vcl/controls/ControlText.h"

void DrawControlText(TCanvas& canvas, std::string_view text, TRect rect, unsigned flags, bool enabled) {
  canvas.Brush()->SetStyle(bsClear);
  if (enabled) {
    canvas.DrawText(text, rect, flags);
    return;
  }
  const TColor color = canvas.Font()->Color();
  TRect lower = rect.Offset(1, 1);
  canvas.Font()->SetColor(clBtnHighlight);
  canvas.DrawText(text, lower, flags);
  canvas.Font()->SetColor(clBtnShadow);
  canvas.DrawText(text, rect, flags);
  canvas.Font()->SetColor(color);
}
