#pragma once
// Update regions, WM_PAINT and device contexts of windows and of the screen.

#include <optional>

#include "platform/gdi/DC.h"
#include "platform/gdi/Region.h"
#include "platform/user/Messages.h"

// A device context handed out by the window layer; a WM_PAINT whose wParam is not 0 carries one.
using HDC = DC*;
inline WPARAM DCToWParam(HDC dc) { return reinterpret_cast<WPARAM>(dc); }
inline HDC WParamToDC(WPARAM w) { return reinterpret_cast<HDC>(w); }

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  bool fErase = false;  // true when the background is still to be erased by the window
  TRect rcPaint;        // the bounds of the area to paint, client coordinates
};

// The context clips to the update region within the visible part of the client area; the update
// region is empty afterwards. WM_NCPAINT and WM_ERASEBKGND are sent first when due.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT& ps);
bool EndPaint(HWND hwnd, const PAINTSTRUCT& ps);

// Rectangles and regions in client coordinates; none = the whole client area. Windows without
// WS_CLIPCHILDREN pass the invalidation on to the children under it.
bool InvalidateRect(HWND hwnd, const std::optional<TRect>& rect, bool erase);
bool InvalidateRgn(HWND hwnd, const std::optional<Region>& region, bool erase);
bool ValidateRect(HWND hwnd, const std::optional<TRect>& rect);
bool ValidateRgn(HWND hwnd, const std::optional<Region>& region);
// False when nothing is to be painted.
bool GetUpdateRect(HWND hwnd, TRect& rect, bool erase);
Region GetUpdateRgn(HWND hwnd);
// Paints the window at once if its update region is not empty.
bool UpdateWindow(HWND hwnd);

enum : UINT {
  RDW_INVALIDATE = 0x0001, RDW_INTERNALPAINT = 0x0002, RDW_ERASE = 0x0004, RDW_VALIDATE = 0x0008,
  RDW_NOINTERNALPAINT = 0x0010, RDW_NOERASE = 0x0020, RDW_NOCHILDREN = 0x0040,
  RDW_ALLCHILDREN = 0x0080, RDW_UPDATENOW = 0x0100, RDW_ERASENOW = 0x0200, RDW_FRAME = 0x0400,
  RDW_NOFRAME = 0x0800
};
bool RedrawWindow(HWND hwnd, const std::optional<TRect>& rect, const std::optional<Region>& region,
                  UINT flags);

// A context over the client area (GetDC) or the whole window (GetWindowDC), clipped to what is
// visible of it. GetDC(nullptr) is the screen: its pixels are a capture of the composed screen.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
// The screen as it would be without the window's top-level (and what lies above it), while it
// stays shown; nullptr when the display cannot tell without hiding it. Released with ReleaseDC.
HDC GetScreenDCBelow(HWND hwnd);
// The pixels drawn through the context are shown at the next idle moment of the queue.
bool ReleaseDC(HWND hwnd, HDC dc);

// The visible part of a window in its own window coordinates: its rectangle within its
// ancestors' client areas and window regions, less the siblings above it that clip.
Region VisibleWindowRegion(HWND hwnd);
