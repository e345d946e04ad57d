#pragma once
// Messages as the class library handles them: a record with the result, and the control
// messages that controls send each other (CM_...) above CM_BASE, clear of the window layer's
// codes and of WM_USER ranges that programs use.

#include <string>

#include "platform/core/Geometry.h"
#include "platform/user/Messages.h"

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

enum : UINT {
  CM_BASE = 0xB000,
  CM_ACTIVATE = CM_BASE + 0,
  CM_DEACTIVATE = CM_BASE + 1,
  CM_ENABLEDCHANGED = CM_BASE + 3,
  CM_COLORCHANGED = CM_BASE + 4,
  CM_FONTCHANGED = CM_BASE + 5,
  CM_CURSORCHANGED = CM_BASE + 6,
  CM_CTL3DCHANGED = CM_BASE + 7,
  CM_PARENTFONTCHANGED = CM_BASE + 8,
  CM_PARENTCOLORCHANGED = CM_BASE + 9,
  CM_HITTEST = CM_BASE + 10,
  CM_VISIBLECHANGED = CM_BASE + 11,
  CM_ENTER = CM_BASE + 12,
  CM_EXIT = CM_BASE + 13,
  CM_SHOWHINTCHANGED = CM_BASE + 15,
  CM_PARENTSHOWHINTCHANGED = CM_BASE + 16,
  CM_TEXTCHANGED = CM_BASE + 18,
  CM_MOUSEENTER = CM_BASE + 19,
  CM_MOUSELEAVE = CM_BASE + 20,
  CM_DIALOGKEY = CM_BASE + 22,
  CM_DIALOGCHAR = CM_BASE + 23,
  CM_FOCUSCHANGED = CM_BASE + 24,
  CM_BUTTONPRESSED = CM_BASE + 34,  // WParam: a group index, LParam: the button now down in it
  CM_HINTSHOW = CM_BASE + 48,
  CM_RECREATEWND = CM_BASE + 51,  // sent by RecreateWnd; the control makes its window again
  CM_CONTROLCHANGE = CM_BASE + 54,
  CM_CHANGED = CM_BASE + 55,
  CM_BIDIMODECHANGED = CM_BASE + 60,
  CM_PARENTBIDIMODECHANGED = CM_BASE + 61,
  CM_CONTEXTMENU = CM_BASE + 74,
  CM_FREEDEVICECONTEXTS = CM_BASE + 90  // posted: canvases give back the contexts they hold
};

class TControl;

// The LParam of CM_HINTSHOW: what the hint shows and where; a handler may change it or answer
// a non-zero Result to show no hint.
struct THintInfo {
  TControl* HintControl = nullptr;
  TPoint HintPos;           // screen coordinates of the hint window's top-left corner
  std::string HintStr;
  TPoint CursorPos;         // in the control's client coordinates
  int HideTimeout = 0;      // milliseconds the hint stays up
};

// WM_GETDLGCODE: the keys a control takes itself rather than leave to dialog handling.
enum : LRESULT {
  DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004,
  DLGC_WANTCHARS = 0x0080
};
