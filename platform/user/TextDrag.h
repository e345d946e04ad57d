#pragma once
// Text dragged from another program over a top-level window. The window layer sends the
// top-level under the pointer WM_TEXTDRAG, its lParam a TEXTDRAG*: at each position (Over) the
// window says in `accept` whether the text may be dropped there; Leave when the drag goes away
// or ends elsewhere; Drop with the text. A window that does not handle it takes no text.

#include <string>

#include "platform/core/Geometry.h"
#include "platform/user/Messages.h"

enum : UINT { WM_TEXTDRAG = 0x03F0 };  // the window layer's own

enum class TextDragStep { Over, Leave, Drop };

struct TEXTDRAG {
  TextDragStep step = TextDragStep::Over;
  TPoint screen;       // the pointer
  std::string text;    // Drop: what was dropped (UTF-8)
  bool accept = false; // Over: set by the window; Drop: whether a control took it
};
