#pragma once
// The display under the window layer. A backend shows top-level framebuffers on a screen and
// delivers raw input in screen coordinates; it knows nothing of window procedures or child
// windows. Hit testing, capture and routing to child windows belong to the window layer, the
// same for every backend.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"

// A display that cannot be used, or a request naming a window the backend does not have.
class EBackendError : public Exception { using Exception::Exception; };

using BackendWindowId = std::uint32_t;  // 0 = none

enum class BackendEventKind {
  MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Text,
  Expose, CloseRequest, FocusIn, FocusOut, DisplayChange, StateChange, FileDrop,
  BoundsChange, MoveSizeEnd, TextDragOver, TextDragLeave, TextDrop,
  Composition, Commit
};

// Where a drag by the window's own frame holds it: the whole window moves, or an edge or corner
// follows the pointer.
enum class MoveSizeGrip { Move, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// What a window manager is to make of a top-level window.
enum class WindowRole {
  Normal,  // a program's window: in the task bar
  Dialog,  // a window with an owner, kept above it
  Tool,    // a palette with a small caption, kept above its owner, not in the task bar
  Popup,   // a menu, drop-down list or hint: never managed, never given the focus
};

struct WindowTraits {
  WindowRole role = WindowRole::Normal;
  BackendWindowId owner = 0;  // 0 = none
  bool modal = false;         // the owner (or the whole program) waits for it
  bool operator==(const WindowTraits&) const = default;
};

enum class WindowState { Normal, Minimized, Maximized };

// The sizes a window manager may give a top-level as it sizes it (its frame, a maximise, a
// drag handed over by BeginMoveSize). min == max: the window keeps its size.
struct SizeLimits {
  TSize min;
  TSize max;
  bool Fixed() const { return min == max; }
  bool operator==(const SizeLimits&) const = default;
};

// One monitor: its part of the screen, and the part of that which panels and task bars leave to
// windows.
struct MonitorArea {
  TRect bounds;
  TRect workArea;
  bool operator==(const MonitorArea&) const = default;
};

enum MouseButton { mbLeft, mbRight, mbMiddle };

// The state of the modifier keys and mouse buttons when an event happened (before it, for the
// event that changes it).
enum InputModifier : unsigned {
  imShift = 1u << 0,
  imControl = 1u << 1,
  imAlt = 1u << 2,
  imLeftButton = 1u << 3,
  imRightButton = 1u << 4,
  imMiddleButton = 1u << 5,
};

struct BackendEvent {
  BackendEventKind kind = BackendEventKind::MouseMove;
  // Mouse events: the top-level under the pointer (0 = none of ours). Keyboard, Text, focus,
  // Expose, CloseRequest, BoundsChange and MoveSizeEnd: the top-level concerned.
  // DisplayChange: 0.
  BackendWindowId window = 0;
  TPoint screen;                // pointer position in screen coordinates
  MouseButton button = mbLeft;  // ButtonDown, ButtonUp
  int wheelDelta = 0;           // Wheel: multiples of 120, positive away from the user
  // KeyDown/KeyUp: a VK_* code (platform/backend/VirtualKeys.h). Shift, Control and Alt are
  // reported as VK_SHIFT, VK_CONTROL and VK_MENU whichever side was pressed.
  int virtualKey = 0;
  bool repeat = false;          // KeyDown: the key was already down (auto-repeat)
  unsigned modifiers = 0;       // InputModifier bits
  // Text: UTF-8. A key press that types gives KeyDown and right after it Text with what it
  // typed (control characters included: "\r" for Return, "\b" for Back, "\x01" for Ctrl+A);
  // text that comes without a key press gives Text alone.
  // Composition: the input method's pre-edit text as it stands now, empty when it ended.
  // Commit: the text the input method composed, to be typed.
  std::string text;
  int compositionCaret = 0;     // Composition: the caret's place in the text, in characters
  // Expose: the area to repaint, in window coordinates. BoundsChange: where the display put
  // the window, in screen coordinates.
  TRect area;
  WindowState state = WindowState::Normal;  // StateChange: what another program made of it
  std::vector<std::string> files;  // FileDrop: the paths dropped at `screen` from another program
  // TextDragOver: another program drags text over the window at `screen`; the window layer
  // answers with AnswerTextDrag. TextDragLeave: it went away, or was dropped somewhere it was
  // not taken. TextDrop: `text` (UTF-8) dropped at `screen`.
  std::uint32_t time = 0;       // GetTickCount() when the event arrived
};

// How a top-level window takes text from the desktop's input method while one of its windows
// has the keyboard focus.
struct TextInput {
  // Keys go through the input method, which sends Composition and Commit events; otherwise
  // they type through the keyboard layout alone.
  bool enabled = false;
  std::string methodName;  // the input method to use; empty = the desktop's own
  TRect caret;             // in window coordinates: the input method puts its candidates below
  bool operator==(const TextInput&) const = default;
};

// A pointer image: colour pixels and a mask of the same size (32x32 is the classic size). A
// black mask pixel shows the colour pixel, any other mask pixel leaves the screen as it is.
struct CursorImage {
  Bitmap color;
  Bitmap mask;
  TPoint hotSpot;
};

class Backend {
public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;  // "headless" | "x11"

  // A new top-level starts hidden, not topmost, above the other non-topmost windows.
  virtual BackendWindowId CreateTopLevel(const TRect& screenBounds) = 0;
  virtual void DestroyTopLevel(BackendWindowId window) = 0;
  virtual void SetBounds(BackendWindowId window, const TRect& screenBounds) = 0;
  virtual void Show(BackendWindowId window, bool visible) = 0;
  virtual void SetTitle(BackendWindowId window, const std::string& utf8) = 0;
  // The picture the desktop shows for the window (task bar, window list): 32-bit pixels with
  // straight alpha. An empty bitmap removes it.
  virtual void SetIcon(BackendWindowId window, const Bitmap& argb) = 0;
  // The visible and clickable part of the window, in window coordinates; none = all of it.
  virtual void SetShape(BackendWindowId window, const std::optional<Region>& windowCoords) = 0;
  // Shows the dirty part of the framebuffer (window coordinates, 32-bit pixels).
  virtual void Present(BackendWindowId window, const Bitmap& framebuffer, const Region& dirty) = 0;
  // Puts the window directly below insertAfter (0 = at the top). Topmost windows stay above all
  // others: insertAfter is honoured within the window's own band.
  virtual void Restack(BackendWindowId window, BackendWindowId insertAfter, bool topmost) = 0;
  // Gives the window the keyboard focus (it is not raised: that is Restack's job).
  virtual void Activate(BackendWindowId window) = 0;
  // A Popup's role is set while it is hidden; the rest may change at any time.
  virtual void SetTraits(BackendWindowId window, const WindowTraits& traits) = 0;
  // Whether files dragged from other programs may be dropped on the window (FileDrop events).
  virtual void AcceptFileDrops(BackendWindowId window, bool accept) = 0;
  // What the window's focused control wants of the input method (see TextInput).
  virtual void SetTextInput(BackendWindowId window, const TextInput& input) = 0;
  // The answer to the last TextDragOver of the window: whether the text may be dropped there.
  virtual void AnswerTextDrag(BackendWindowId window, bool accept) = 0;
  // What a window manager may make of the window's size; a new window has no limits.
  virtual void SetSizeLimits(BackendWindowId window, const SizeLimits& limits) = 0;
  // The name under which a task bar shows and groups the program's windows.
  virtual void SetProgramTitle(const std::string& utf8) = 0;

  // Whether a window manager minimises windows (a task bar shows them and restores them). Then
  // SetState asks it, and StateChange events say when another program changed the state;
  // without one the window layer moves minimised windows out of sight itself.
  virtual bool ManagesWindowStates() = 0;
  virtual void SetState(BackendWindowId window, WindowState state) = 0;

  // Hands a drag by the left button, pressed at `screen` on the window's caption or border, to
  // the display's own mover (a window manager's), which then moves or sizes the window as it
  // does its own: BoundsChange events follow the window, MoveSizeEnd says the drag is over.
  // False when the display has none or the button is already up: the window layer drags the
  // window itself then.
  virtual bool BeginMoveSize(BackendWindowId window, MoveSizeGrip grip, TPoint screen) = 0;

  // Whether the display has put the window on the screen, its pixels following with the next
  // Present: a window manager does so a moment after Show, once it has framed it.
  virtual bool OnScreen(BackendWindowId window) const = 0;

  // The screen as it is shown; parts of the area outside the screen are black.
  virtual Bitmap CaptureScreen(const TRect& screenArea) = 0;
  // What the area would show if the window were not there: the windows below it and the
  // desktop, shown or not. None when the display cannot tell without hiding the window.
  virtual std::optional<Bitmap> CaptureBelow(BackendWindowId window, const TRect& screenArea) = 0;
  virtual TSize ScreenSize() const = 0;
  // The part of the screen that panels and task bars leave to windows (DisplayChange when it
  // changes).
  virtual TRect WorkArea() const = 0;
  // The monitors, the primary one first (DisplayChange when they change); one covering the
  // whole screen where the display tells of none.
  virtual std::vector<MonitorArea> Monitors() const = 0;
  virtual int LogicalDpi() const = 0;  // 96 unless set

  // Waits at most timeoutMs (0 = poll) for events and returns the pending ones, oldest first.
  virtual std::vector<BackendEvent> WaitEvents(std::uint32_t timeoutMs) = 0;

  virtual void SetClipboardText(const std::string& utf8) = 0;
  // The clipboard's text, whoever owns it; none when it holds no text.
  virtual std::optional<std::string> ClipboardText() = 0;
  virtual void Beep(unsigned type) = 0;
  // Opens a URL or file with the desktop's opener (an argument vector, never a shell) without
  // waiting for it. False when it could not be started.
  virtual bool OpenURL(const std::string& target) = 0;
  virtual void SetCursor(BackendWindowId window, const CursorImage& cursor) = 0;
};

// What a program wants when neither KELLIB_BACKEND nor DISPLAY names a display: the invisible
// headless screen (tests, programs that write pictures), or an error (programs that wait for a
// person, who could never see or close a window there).
enum class WithoutDisplay { UseHeadless, Refuse };

// KELLIB_BACKEND=headless|x11; without it x11 when DISPLAY is set, else as `fallback` says.
std::unique_ptr<Backend> CreateBackend(WithoutDisplay fallback);
