#pragma once
// The state behind the window calls: the window table, classes, the queue, timers and the input
// state. Private to the window layer; other layers use the calls, not this.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Icon.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Region.h"
#include "platform/user/Cursor.h"
#include "platform/user/GatheredArea.h"
#include "platform/user/Paint.h"
#include "platform/user/ScrollBar.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

// A z-ordered list of windows, front to back. New windows go to the front and dying ones usually
// leave from either end, which a deque does in constant time.
using WindowList = std::deque<HWND>;

struct WindowRecord {
  HWND handle;
  std::shared_ptr<const WNDCLASS> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  std::string text;
  HWND parent;  // null for a top-level window
  HWND owner;
  WindowList children;
  TRect rect;                  // the window in parent-client (top-level: screen) coordinates
  TRect client;                // the client area in window coordinates
  std::optional<Region> shape; // window coordinates
  bool destroying = false;
  TRect normalRect;  // the restored rectangle while minimised or maximised
  bool restoreToMaximized = false;
  // The program waits for the window (SetWindowModal); a window manager keeps it above the
  // window that was active then.
  bool modal = false;
  HWND modalFor;

  // Painting: what the client area still has to paint (client coordinates), whether its
  // background must be erased first, and whether the frame must be drawn again. The update
  // region and the frame flag change through the WindowManager, which keeps count of them.
  const Region& Update() const { return update_.ToRegion(); }
  bool FrameDirty() const { return frameDirty_; }
  bool erase = false;
  bool ncActive = false;  // the frame is drawn active

  int menuBarHeight = 0;
  // WM_SETICON: the icons of the window, small (caption) and big.
  std::optional<Icon> icons[2];
  SCROLLINFO hscroll;
  SCROLLINFO vscroll;
  UINT mouseTracking = 0;  // TME_* flags of TrackMouseEvent
  // The input method while the window has the focus (platform/user/InputMethod.h).
  bool imeEnabled = true;
  std::string imeName;
  TRect imeCaret;  // client coordinates

  // Top-level windows only: the display's window and the pixels painted into it, with the part
  // not yet shown (window coordinates).
  BackendWindowId display = 0;
  std::shared_ptr<Bitmap> framebuffer;
  GatheredArea dirty;

private:
  friend class WindowManager;
  GatheredArea update_;
  bool frameDirty_ = false;
  bool paintDue_ = false;             // update_ is not empty or frameDirty_ is set
  std::size_t paintDueInTree_ = 0;    // windows with paint due: this one and its descendants
  std::size_t childrenWithoutPaint_ = 0;  // the first this many children have none in their trees
  bool meetsSibling_ = true;          // the rectangle shares pixels with a sibling's
  bool childrenMeetingKnown_ = false; // the children's meetsSibling_ hold for their rectangles
};

// A device context handed out by GetDC, GetWindowDC or BeginPaint.
struct DCRecord {
  HWND hwnd;
  std::shared_ptr<Bitmap> surface;  // kept alive while the context is out
  std::unique_ptr<DC> dc;
  bool screen = false;
};

struct TimerRecord {
  HWND hwnd;
  UINT_PTR id = 0;
  std::uint32_t interval = 0;
  std::uint32_t due = 0;
  TIMERPROC proc = nullptr;
  bool system = false;  // the window layer's own (WM_SYSTIMER), apart from the program's ids
};

// A key message and the text its key press typed, until TranslateMessage asks.
struct TypedKey {
  MSG key;
  std::string text;
};

// The state of an interactive loop that owns the mouse for a while: moving or sizing a window,
// pressing a caption button or a scroll bar.
struct TrackingState {
  enum class Kind { None, MoveSize, CaptionButton, ScrollBar } kind = Kind::None;
  HWND hwnd;
  int hitTest = 0;     // what is being dragged or pressed
  TPoint start;        // screen point where it started
  TRect startRect;     // the window then, in parent coordinates
  bool pressed = false;  // a caption button drawn pushed in
  int scrollBar = 0;   // SB_HORZ / SB_VERT
  int scrollPart = 0;  // the part of the bar being pressed
  int thumbOffset = 0; // pointer offset within the thumb while dragging it
  bool keyboard = false; // a move/size loop driven by the arrow keys
  TPoint keyPoint;       // the point the arrow keys move, screen coordinates
  TPoint lastMouse;      // where the pointer was last seen during a keyboard loop
};


class WindowManager {
public:
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // The live window of a handle, or null. Never keep the pointer across a call that may send a
  // message: the window may be gone afterwards.
  WindowRecord* Find(HWND hwnd);
  WindowRecord& Get(HWND hwnd);  // raises EWindowError for a dead handle
  HWND Allocate(std::unique_ptr<WindowRecord> window);
  void Free(HWND hwnd);
  // The z-ordered list the window is in: its parent's children or the top-level windows.
  WindowList& Siblings(const WindowRecord& w);
  // Puts the window into that list before the given position / takes it out.
  void Link(WindowRecord& w, WindowList::iterator at);
  void Unlink(WindowRecord& w);

  // The update region and frame flag of a window. Each window counts the windows of its tree
  // with paint due, so that the search for the next one skips the trees with none.
  void AddToUpdate(WindowRecord& w, const Region& area);
  void RemoveFromUpdate(WindowRecord& w, const Region& area);
  void ClearUpdate(WindowRecord& w);
  void SetFrameDirty(WindowRecord& w, bool dirty);
  // Whether the window's rectangle shares pixels with a sibling's: worked out for all the
  // children of a parent at once, when first asked after one of them came or moved. Windows that
  // meet no sibling need not look for the ones that clip them. Always true for top-level windows.
  bool MeetsSibling(WindowRecord& w);
  // The window's rectangle has changed.
  void Moved(WindowRecord& w);

  // The first window with paint due in the tree of hwnd, in tree order (a window, then its
  // children's trees front to back), that is visible and not minimised, as are the windows
  // between it and hwnd, and lies within the tree of filter if one is given; or null.
  HWND FindPaintDue(HWND hwnd, HWND filter);

  // Screen positions of a window's top-left corner and of its client area's.
  TPoint WindowScreenOrigin(const WindowRecord& w);
  TPoint ClientScreenOrigin(const WindowRecord& w);

  std::map<std::string, std::shared_ptr<const WNDCLASS>> classes;
  WindowList topLevels;
  std::deque<MSG> posted;
  bool quitPosted = false;
  int quitCode = 0;
  MSG lastMessage;
  HWND active;
  HWND focus;
  HWND capture;

  std::unique_ptr<Backend> backend;
  std::vector<std::unique_ptr<DCRecord>> dcs;
  std::vector<TimerRecord> timers;
  UINT_PTR nextThreadTimerId = 1;
  std::deque<BackendEvent> rawInput;
  std::deque<TypedKey> typedKeys;
  TrackingState tracking;
  TPoint cursorPos;
  std::uint8_t keyState[256] = {};  // bit 0x80 down, bit 1 toggled
  HWND mouseWindow;                 // the window the pointer was last over
  // The last button press, for double clicks.
  struct {
    UINT message = 0;
    HWND hwnd;
    TPoint screen;
    std::uint32_t time = 0;
    bool valid = false;
  } lastClick;
  int logicalDpi = 0;  // 0: the display's
  HCURSOR currentCursor;
  // Display windows we asked to activate whose FocusIn has not come back yet.
  std::deque<BackendWindowId> focusRequests;
  bool menuKeyAlone = false;  // Alt or F10 went down with no other key since
  // The input method: the pre-edit being composed and the window showing it, and what the
  // display was last told and for which top-level.
  struct {
    HWND window;
    std::string text;
    int caret = 0;
  } composition;
  HWND textInputTop;
  TextInput textInput;
  bool helpMode = false;      // SC_CONTEXTHELP: the next click asks for help
  // The window whose bounds are being set to where the display put it: the display is not
  // asked to put it there again.
  HWND placedByDisplay;

  // The windows of the tree in creation order of their slots, for tear-down.
  std::vector<HWND> AllWindows() const;

private:
  void PaintStateChanged(WindowRecord& w);
  // Adds count to the paint counts of the window and its ancestors.
  void AddToPaintCounts(WindowRecord& w, std::ptrdiff_t count);
  HWND FindPaintDue(HWND hwnd, HWND filter, bool underFilter);

  struct Slot {
    std::uint32_t generation = 0;
    std::unique_ptr<WindowRecord> window;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
};

// The manager of the current desktop (see Desktop.h) and its display.
WindowManager& TheWindowManager();
Backend& TheDisplay();
