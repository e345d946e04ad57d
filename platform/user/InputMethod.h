#pragma once
// The desktop's input method. While it composes, the focused window is told with
// WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION (GCS_COMPSTR | GCS_CURSORPOS) as the pre-edit
// changes and WM_IME_ENDCOMPOSITION, and shows the pre-edit itself at its caret. What it
// commits arrives as WM_IME_CHAR, one per character, which DefWindowProc turns into WM_CHAR.
// Each window says whether it uses the input method, which one, and where its caret is, so
// that the input method's candidate window sits below it.

#include <string>

#include "platform/backend/Backend.h"
#include "platform/user/Messages.h"

enum : LPARAM { GCS_COMPSTR = 0x0008, GCS_CURSORPOS = 0x0080, GCS_RESULTSTR = 0x0800 };

struct CompositionString {
  std::string text;  // UTF-8
  int caret = 0;     // in characters from the start of text
};
// The pre-edit the window is to show: empty unless it is the one composing.
CompositionString GetCompositionString(HWND hwnd);

// Whether keys to the window go through the input method; without it they type through the
// keyboard alone. Windows use it unless told otherwise.
void SetImeEnabled(HWND hwnd, bool enabled);
bool ImeEnabled(HWND hwnd);
// The input method the window uses, by name; empty for the desktop's own.
void SetImeName(HWND hwnd, const std::string& name);
// Where the window's caret is drawn, in client coordinates.
void SetImeCaret(HWND hwnd, const TRect& caret);

// For the window layer: tells the display what the focus window wants of the input method, and
// ends a composition the focus left. Called whenever the focus moves.
void SyncTextInput();
// For the input router: the display's pre-edit and committed text, for the focus window.
void RouteComposition(const BackendEvent& e);
void RouteCommit(const BackendEvent& e);
