#pragma once
// A virtual screen in memory: top-level framebuffers composed in stacking order through their
// shapes onto a desktop colour. Tests drive it by injecting input, which takes the same event
// path real input takes on a display: events in screen coordinates, the window under the
// pointer found by the composition.

#include <filesystem>
#include <map>
#include <set>

#include "platform/backend/Backend.h"
#include "platform/backend/WindowStack.h"

class HeadlessBackend final : public Backend {
public:
  HeadlessBackend();

  const char* Name() const override { return "headless"; }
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
  void SetSizeLimits(BackendWindowId window, const SizeLimits& limits) override;
  void SetTextInput(BackendWindowId window, const TextInput& input) override;
  // Recorded for TextDragAnswer.
  void AnswerTextDrag(BackendWindowId window, bool accept) override;
  void SetProgramTitle(const std::string& utf8) override { programTitle_ = utf8; }
  bool ManagesWindowStates() override { return false; }
  void SetState(BackendWindowId, WindowState) override {}
  bool BeginMoveSize(BackendWindowId, MoveSizeGrip, TPoint) override { return false; }
  bool OnScreen(BackendWindowId window) const override { return SurfaceOf(window).shown; }
  Bitmap CaptureScreen(const TRect& screenArea) override;
  // Composed from the windows below and the desktop.
  std::optional<Bitmap> CaptureBelow(BackendWindowId window, const TRect& screenArea) override;
  TSize ScreenSize() const override { return screenSize_; }
  TRect WorkArea() const override { return {0, 0, screenSize_.cx, screenSize_.cy}; }
  // As set by SetMonitors; by default one, the whole screen.
  std::vector<MonitorArea> Monitors() const override;
  int LogicalDpi() const override { return dpi_; }
  // Returns what is queued at once when a virtual clock is installed or events are waiting;
  // otherwise the wait is real time, as a program's timers expect.
  std::vector<BackendEvent> WaitEvents(std::uint32_t timeoutMs) override;
  void SetClipboardText(const std::string& utf8) override { clipboard_ = utf8; }
  std::optional<std::string> ClipboardText() override { return clipboard_; }
  void Beep(unsigned type) override { beeps_.push_back(type); }
  // Records the target; nothing is started.
  bool OpenURL(const std::string& target) override;
  void SetCursor(BackendWindowId window, const CursorImage& cursor) override;

  // The virtual screen. A new size is announced with DisplayChange and has one monitor again.
  void SetScreenSize(TSize size);
  // Monitors inside the screen, the primary one first; an empty list gives the default back.
  // Announced with DisplayChange. Raises EBackendError for a monitor that is empty, outside the
  // screen, or whose work area lies outside it.
  void SetMonitors(std::vector<MonitorArea> monitors);
  void SetDesktopColor(TColor color);
  TColor DesktopColor() const { return desktopColor_; }
  void SetLogicalDpi(int dpi);
  // The whole composed screen, brought up to date.
  const Bitmap& ComposedScreen();
  // PNG files (24-bit) of the screen, or of one window's presented pixels whether or not they
  // are covered. Raises EWriteError when the file cannot be written.
  void ScreenshotPNG(const std::filesystem::path& path);
  void WindowScreenshotPNG(BackendWindowId window, const std::filesystem::path& path) const;

  // What the backend was asked to do, for tests.
  const std::vector<unsigned>& Beeps() const { return beeps_; }
  const std::vector<std::string>& OpenedURLs() const { return openedURLs_; }
  // The window's presented pixels (empty before its first Present).
  const Bitmap& WindowImage(BackendWindowId window) const;
  const std::string& Title(BackendWindowId window) const;
  const WindowTraits& Traits(BackendWindowId window) const;
  const std::optional<SizeLimits>& Limits(BackendWindowId window) const;  // none until set
  const std::string& ProgramTitle() const { return programTitle_; }
  const Bitmap& Icon(BackendWindowId window) const;  // empty without one
  const std::optional<CursorImage>& Cursor(BackendWindowId window) const;
  const TextInput& TextInputOf(BackendWindowId window) const;
  std::vector<BackendWindowId> StackingOrder() const;  // topmost first
  // The window input at the point goes to: the highest shown one whose shape holds it, painted
  // yet or not, as a display gives a mapped window its input before its first picture.
  BackendWindowId WindowAt(TPoint screen) const;
  BackendWindowId FocusWindow() const { return focus_; }
  TPoint PointerPos() const { return pointer_; }

  // Input, queued for WaitEvents as a display would queue it. Keys go to the focus window; a
  // key that types (in the US layout) is followed by its Text event.
  void InjectMouseMove(TPoint screen);
  void InjectButton(MouseButton button, bool down);
  void InjectWheel(int delta);
  void InjectKey(int virtualKey, bool down);
  // A key pressed and released that types `utf8` instead of what the US layout gives, as the
  // last key of a dead-key or compose sequence, or a key of another layout, does.
  void InjectKeyTyping(int virtualKey, const std::string& utf8);
  // Text that comes without a key press, as an input method commits it.
  void InjectText(const std::string& utf8);
  // An input method's pre-edit and its committed text, for the focus window. As an input method
  // sees no keys of a window that does not use it, nothing comes to such a window.
  void InjectComposition(const std::string& utf8, int caret);
  void InjectCommit(const std::string& utf8);
  // Files dragged from another program and dropped at the pointer; only onto a window that
  // accepts them, as a display's drag protocol does.
  void InjectFileDrop(const std::vector<std::string>& files);
  // Text another program drags over the window under the pointer (TextDragOver, at each move
  // while it is held), leaves (TextDragLeave) or drops there: a drop goes only where the last
  // answer took it, as a display's drag protocol has it; elsewhere it ends as a leave.
  void InjectTextDragOver();
  void InjectTextDragLeave();
  void InjectTextDrop(const std::string& utf8);
  // The window layer's last answer to a text drag, and the window it was about (none before).
  std::optional<std::pair<BackendWindowId, bool>> TextDragAnswer() const { return textDragAnswer_; }

private:
  // `typed` replaces the US layout's text of a key press when given.
  void QueueKey(int virtualKey, bool down, const std::string* typed);
  struct Surface {
    bool shown = false;
    bool presented = false;
    Bitmap pixels;
    std::string title;
    WindowTraits traits;
    std::optional<SizeLimits> limits;
    bool acceptsDrops = false;
    Bitmap icon;
    std::optional<CursorImage> cursor;
    TextInput textInput;
  };

  Surface& SurfaceOf(BackendWindowId window);
  const Surface& SurfaceOf(BackendWindowId window) const;
  // Brings the stack's visibility in line with the surface: composed once shown and presented.
  void UpdateVisibility(BackendWindowId window);
  // Marks the window's area of the screen for composing again.
  void Damage(const StackedWindow& w);
  void Damage(const TRect& screenArea);
  // Composes the screen area clip (inside the screen) into out, whose pixel (0, 0) is the
  // screen's origin, from the desktop and the shown windows below upTo (0: all of them).
  void ComposeArea(Bitmap& out, TPoint origin, const TRect& clip, BackendWindowId upTo) const;
  BackendEvent NewEvent(BackendEventKind kind, BackendWindowId window) const;
  void Queue(BackendEvent event) { queue_.push_back(std::move(event)); }
  void QueueExpose(const StackedWindow& w);

  TSize screenSize_{1280, 1024};
  std::vector<MonitorArea> monitors_;  // empty: the whole screen
  TColor desktopColor_ = clBackground;
  int dpi_ = 96;
  Bitmap screen_;
  Region damaged_;

  BackendWindowId nextId_ = 1;
  WindowStack stack_;
  std::map<BackendWindowId, Surface> surfaces_;
  BackendWindowId focus_ = 0;

  TPoint pointer_;
  unsigned modifiers_ = 0;
  std::set<int> keysDown_;
  std::vector<BackendEvent> queue_;

  std::optional<std::pair<BackendWindowId, bool>> textDragAnswer_;
  BackendWindowId textDragWindow_ = 0;  // under the text being dragged; 0 = no drag
  std::optional<std::string> clipboard_;
  std::string programTitle_;
  std::vector<unsigned> beeps_;
  std::vector<std::string> openedURLs_;
};
