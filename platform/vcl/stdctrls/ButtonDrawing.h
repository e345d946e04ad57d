#pragma once
// The classic push button: a raised face, a dark frame round the button Enter would press, a
// flat sunken face while pushed, and a dotted focus rectangle inside.

#include <string>

#include "platform/vcl/controls/Controls.h"

struct TButtonLook {
  bool pushed = false;
  bool active = false;   // the button Enter presses: framed in the window frame colour
  bool focused = false;
  bool enabled = true;
  unsigned textFlags = 0;  // DT_RTLREADING for a right-to-left caption
};

// Draws the frame and the face; returns the area for the content, one pixel down and right
// while pushed.
TRect DrawButtonFace(TCanvas& canvas, const TRect& bounds, const TButtonLook& look);
// Where the focus rectangle of a button goes.
TRect ButtonFocusRect(const TRect& bounds);

// A check box or radio button: the mark (DFCS_BUTTONCHECK or DFCS_BUTTONRADIO with its state
// flags) centred on the height, the caption beside it on the side of the alignment, and the
// focus rectangle round the caption.
void DrawCheckButton(TCanvas& canvas, const TRect& bounds, const std::string& caption, const TFont* font,
                     unsigned mark, TAlignment alignment, const TButtonLook& look);
// A whole push button with its caption centred on the face.
void DrawPushButton(TCanvas& canvas, const TRect& bounds, const std::string& caption, const TFont* font,
                    const TButtonLook& look);
