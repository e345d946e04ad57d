#include "platform/vcl/ButtonDrawing.h"

#include "platform/vcl/ControlText.h"

TRect DrawButtonFace(TCanvas& canvas, const TRect& bounds, const TButtonLook& look) {
  DC& dc = *canvas.Handle();
  TRect r = bounds;
  if (look.active || look.pushed) {
    dc.FrameRect(r, Brush(clWindowFrame));
    r = r.Inflate(-1, -1);
  }
  // The pushed look always has the dark frame, active or not. For bounds 0,0,75,25 the two frames
  // leave 2,2,73,23 for the face, and the content area becomes 4,4,73,23 after shrinking and
  // shifting.
  if (look.pushed) {
    dc.FrameRect(r, Brush(clBtnShadow));
    r = r.Inflate(-1, -1);
    dc.FillRect(r, Brush(clBtnFace));
    return r.Inflate(-1, -1).Offset(1, 1);
  }
  // DFCS_ADJUSTRECT makes the call shrink r to the inside of the edge, which is why r can be
  // returned as the content area.
  dc.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
  return r;
}

TRect ButtonFocusRect(const TRect& bounds) { return bounds.Inflate(-4, -4); }

void DrawPushButton(TCanvas& canvas, const TRect& bounds, const std::string& caption, const TFont* font,
                    const TButtonLook& look) {
  const TRect face = DrawButtonFace(canvas, bounds, look);
  canvas.SetFont(font);
  canvas.Font()->SetColor(clBtnText);
  DrawControlText(canvas, caption, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE, look.enabled);
  if (look.focused) canvas.DrawFocusRect(ButtonFocusRect(bounds));
}
