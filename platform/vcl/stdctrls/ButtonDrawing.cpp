#include "platform/vcl/stdctrls/ButtonDrawing.h"

#include <algorithm>

#include "platform/gdi/Edges.h"
#include "platform/vcl/controls/ControlText.h"

TRect DrawButtonFace(TCanvas& canvas, const TRect& bounds, const TButtonLook& look) {
  DC& dc = *canvas.Handle();
  TRect r = bounds;
  if (look.active || look.pushed) {
    dc.FrameRect(r, Brush(clWindowFrame));
    r = r.Inflate(-1, -1);
  }
  if (look.pushed) {
    dc.FrameRect(r, Brush(clBtnShadow));
    r = r.Inflate(-1, -1);
    dc.FillRect(r, Brush(clBtnFace));
    return r.Inflate(-1, -1).Offset(1, 1);
  }
  dc.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  return r;
}

TRect ButtonFocusRect(const TRect& bounds) { return bounds.Inflate(-4, -4); }

void DrawPushButton(TCanvas& canvas, const TRect& bounds, const std::string& caption, const TFont* font,
                    const TButtonLook& look) {
  const TRect face = DrawButtonFace(canvas, bounds, look);
  canvas.SetFont(font);
  canvas.Font()->SetColor(clBtnText);
  DrawControlText(canvas, caption, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE | look.textFlags, look.enabled);
  if (look.focused) canvas.DrawFocusRect(ButtonFocusRect(bounds));
}

void DrawCheckButton(TCanvas& canvas, const TRect& bounds, const std::string& caption, const TFont* font,
                     unsigned mark, TAlignment alignment, const TButtonLook& look) {
  const bool boxLeft = alignment != taLeftJustify;
  const int top = bounds.Top + (bounds.Height() - CHECKBOX_SIZE) / 2;
  const int left = boxLeft ? bounds.Left : bounds.Right - CHECKBOX_SIZE;
  TRect box = Bounds(left, top, CHECKBOX_SIZE, CHECKBOX_SIZE);
  if (look.pushed) mark |= DFCS_PUSHED;
  if (!look.enabled) mark |= DFCS_INACTIVE;
  canvas.Handle()->DrawFrameControl(box, DFC_BUTTON, mark);

  constexpr int kGap = 4;  // between the box and the caption
  canvas.SetFont(font);
  canvas.Font()->SetColor(clBtnText);
  TRect text{0, 0, 0, 0};
  canvas.DrawText(caption.empty() ? " " : caption, text, DT_CALCRECT | DT_SINGLELINE | look.textFlags);
  const int textLeft = boxLeft ? bounds.Left + CHECKBOX_SIZE + kGap : bounds.Left;
  const int textRight = boxLeft ? bounds.Right : bounds.Right - CHECKBOX_SIZE - kGap;
  const int width = std::min(text.Width(), textRight - textLeft);
  // A right-to-left caption stands against the box on its right.
  const bool againstBox = !boxLeft && (look.textFlags & DT_RTLREADING);
  text = Bounds(againstBox ? textRight - width : textLeft, bounds.Top + (bounds.Height() - text.Height()) / 2, width,
                text.Height());
  DrawControlText(canvas, caption, text, DT_SINGLELINE | DT_LEFT | DT_VCENTER | look.textFlags, look.enabled);
  if (look.focused && !caption.empty()) canvas.DrawFocusRect(text.Inflate(1, 0));
}
