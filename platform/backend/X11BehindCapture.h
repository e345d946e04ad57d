#pragma once
// What lies behind one of our windows, read from the X server while the window stays mapped.
// With the Composite extension's automatic redirection the server keeps every top-level's whole
// picture off screen (and still shows them itself), so the top-levels below ours can be read
// one by one, bottom first, through their shapes, over the desktop's own background.

#include <xcb/xcb.h>

#include <optional>

#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"

class X11BehindCapture {
public:
  X11BehindCapture(xcb_connection_t* connection, xcb_screen_t* screen);
  X11BehindCapture(const X11BehindCapture&) = delete;
  X11BehindCapture& operator=(const X11BehindCapture&) = delete;

  // The area (screen coordinates) as the windows below ours and the desktop show it; none when
  // the server has no Composite or refuses it, and for the first request: the top-levels are
  // redirected then and asked to repaint, which only a capture after a repaint can rely on.
  std::optional<Bitmap> Capture(xcb_window_t ours, const TRect& area, TSize screenSize);

private:
  enum class State { Untried, Redirected, Unavailable };
  // Redirects the top-levels and exposes them all; false when the server cannot.
  bool Redirect();
  // The top-level (a child of the root) our window is, or lies in under a window manager.
  xcb_window_t TopLevelOf(xcb_window_t window) const;
  // The root's background over onScreen (inside area, the bitmap's place on the screen),
  // through a bottom-most window that takes it over.
  void PaintDesktop(Bitmap& into, const TRect& area, const TRect& onScreen) const;
  // The window's pixels inside its shape over the part of onScreen it covers.
  void PaintWindow(Bitmap& into, const TRect& area, const TRect& onScreen, xcb_window_t window) const;

  xcb_connection_t* c_;
  xcb_screen_t* screen_;
  State state_ = State::Untried;
};
