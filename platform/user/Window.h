#pragma once
// Windows: classes, creation and destruction, the parent/child tree, the window longs with a
// replaceable window procedure, and window text.

#include <string>

#include "platform/core/Colors.h"
#include "platform/user/Cursor.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowStyles.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  // The colour WM_ERASEBKGND fills with; clNone leaves the background alone.
  TColor hbrBackground = clNone;
  // Set by the default WM_SETCURSOR over the client area; null leaves the cursor alone.
  HCURSOR hCursor;
  std::string lpszClassName;
};

// False when a class of that name exists already. A class without a procedure raises
// EWindowError.
bool RegisterClass(const WNDCLASS& wc);
bool UnregisterClass(const std::string& className);
bool GetClassInfo(const std::string& className, WNDCLASS& out);
std::string GetClassName(HWND hwnd);

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// A child window's position is in its parent's client coordinates, a top-level's in screen
// coordinates. An unknown class, or WS_CHILD without a live parent, raises EWindowError; a window
// whose WM_NCCREATE answers false or WM_CREATE answers -1 is destroyed and the result is null.
HWND CreateWindowEx(DWORD exStyle, const std::string& className, const std::string& windowName,
                    DWORD style, int x, int y, int width, int height, HWND parent,
                    LONG_PTR idOrMenu = 0, void* param = nullptr);

// Sends WM_DESTROY down the tree (parent first), then WM_NCDESTROY up (children first); owned
// windows go before their owner. Safe inside the window's own handler.
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);

// A child's parent, otherwise the owner.
HWND GetParent(HWND hwnd);
// Returns the previous parent; null makes the window a top-level one.
HWND SetParent(HWND child, HWND newParent);
bool IsChild(HWND parent, HWND hwnd);
enum : UINT { GA_PARENT = 1, GA_ROOT = 2, GA_ROOTOWNER = 3 };
HWND GetAncestor(HWND hwnd, UINT flags);

LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
// Returns the previous value; for GWL_WNDPROC, the previous procedure.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
// GWL_WNDPROC as a typed call: installs proc and returns the one it replaces.
WNDPROC SubclassWindow(HWND hwnd, WNDPROC proc);
LONG_PTR ProcToLong(WNDPROC proc);
WNDPROC LongToProc(LONG_PTR value);

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Window text is UTF-8; these go through WM_SETTEXT, WM_GETTEXTLENGTH and WM_GETTEXT.
bool SetWindowText(HWND hwnd, const std::string& text);
std::string GetWindowText(HWND hwnd);
int GetWindowTextLength(HWND hwnd);
