#pragma once
// The real desktop through xcb: top-level windows of our own drawing (no window-manager
// decorations) that tell a window manager their roles and follow its states, shapes,
// shared-memory presentation, xkbcommon keyboard, the CLIPBOARD selection, root-window capture.

#include <memory>

#include "platform/backend/Backend.h"

struct X11Options {
  const char* display = nullptr;   // null: $DISPLAY
  bool allowSharedMemory = true;   // false: images always go as plain requests
  // How long a server that took the connection may take to answer it; a remote one over a slow
  // link needs seconds, one that never answers would otherwise hold the program for ever.
  int answerTimeoutMs = 10000;
};

class X11Backend final : public Backend {
public:
  // Raises EBackendError when the display cannot be opened, does not answer within
  // answerTimeoutMs, or its screen is not TrueColor with 24-bit colour in 32-bit pixels.
  explicit X11Backend(const X11Options& options = {});
  ~X11Backend() override;

  const char* Name() const override { return "x11"; }
  BackendWindowId CreateTopLevel(const TRect& screenBounds) override;
  void DestroyTopLevel(BackendWindowId window) override;
  void SetBounds(BackendWindowId window, const TRect& screenBounds) override;
  void Show(BackendWindowId window, bool visible) override;
  void SetTitle(BackendWindowId window, const std::string& utf8) override;
  void SetIcon(BackendWindowId window, const Bitmap& argb) override;
  void SetShape(BackendWindowId window, const std::optional<Region>& windowCoords) override;
  void Present(BackendWindowId window, const Bitmap& framebuffer, const Region& dirty) override;
  void Restack(BackendWindowId window, BackendWindowId insertAfter, bool topmost) override;
  void Activate(BackendWindowId window) override;
  void SetTraits(BackendWindowId window, const WindowTraits& traits) override;
  void AcceptFileDrops(BackendWindowId window, bool accept) override;
  // WM_NORMAL_HINTS' minimum and maximum sizes; a fixed size also takes resizing and maximising
  // off the window manager's functions (Motif hints).
  void SetSizeLimits(BackendWindowId window, const SizeLimits& limits) override;
  // Through the input method XMODIFIERS names (or the one named), when it runs.
  void SetTextInput(BackendWindowId window, const TextInput& input) override;
  void AnswerTextDrag(BackendWindowId window, bool accept) override;
  void SetProgramTitle(const std::string& utf8) override;
  bool ManagesWindowStates() override;
  void SetState(BackendWindowId window, WindowState state) override;
  // Through _NET_WM_MOVERESIZE, where the window manager lists it as supported.
  bool BeginMoveSize(BackendWindowId window, MoveSizeGrip grip, TPoint screen) override;
  bool OnScreen(BackendWindowId window) const override;
  Bitmap CaptureScreen(const TRect& screenArea) override;
  std::optional<Bitmap> CaptureBelow(BackendWindowId window, const TRect& screenArea) override;
  TSize ScreenSize() const override;
  TRect WorkArea() const override;
  // RandR's monitors where the server has version 1.5.
  std::vector<MonitorArea> Monitors() const override;
  // The server's Xft.dpi resource when it has one, else 96.
  int LogicalDpi() const override;
  std::vector<BackendEvent> WaitEvents(std::uint32_t timeoutMs) override;
  void SetClipboardText(const std::string& utf8) override;
  std::optional<std::string> ClipboardText() override;
  void Beep(unsigned type) override;
  bool OpenURL(const std::string& target) override;
  void SetCursor(BackendWindowId window, const CursorImage& cursor) override;

  // The X window behind a top-level, for tests that look at it from another client.
  std::uint32_t NativeWindow(BackendWindowId window) const;
  // Returns once the server has handled every request sent so far, so that other clients see
  // their effect.
  void Sync();
  bool UsesSharedMemory() const;
  // Whether the last screen capture came through shared memory.
  bool CapturesWithSharedMemory() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
