/*
 * Changes the window manager's capture field through one helper and notifies the window that loses
 * it.
 */
#include "platform/user/Capture.h"

#include "platform/user/MessageQueue.h"
#include "platform/user/Window.h"
#include "platform/user/WindowManager.h"

namespace {

HWND ChangeCapture(HWND hwnd) {
  WindowManager& wm = TheWindowManager();
  const HWND old = wm.capture;
  if (old == hwnd) return old;
  // Stored before sending, so a WM_CAPTURECHANGED handler that calls GetCapture sees the new
  // holder.
  wm.capture = hwnd;
  if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, HandleToLParam(hwnd));
  return old;
}

}  // namespace

HWND SetCapture(HWND hwnd) {
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  return ChangeCapture(hwnd);
}

bool ReleaseCapture() {
  ChangeCapture(nullptr);
  return true;
}

HWND GetCapture() { return TheWindowManager().capture; }
