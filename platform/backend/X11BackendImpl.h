#pragma once
// The X11 backend's state, shared by its sources: the connection, our windows and the events
// translated so far.

#include <xcb/xcb.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/WindowStack.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/X11BehindCapture.h"
#include "platform/backend/X11Clipboard.h"
#include "platform/backend/X11ImageRead.h"
#include "platform/backend/X11InputMethod.h"
#include "platform/backend/X11Keyboard.h"
#include "platform/backend/X11Presenter.h"

struct XcbDisconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

struct X11Backend::Impl : X11InputMethodListener {
  struct Native {
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    WindowTraits traits;
    bool above = false;
    WindowState state = WindowState::Normal;  // as the window manager was told or told us
    // Maximised for the window manager; kept while minimised, to come back maximised.
    bool maximized = false;
    bool acceptsDrops = false;
    bool exposed = false;  // mapped and exposed since it was last shown
    // The window manager moves or sizes the window (BeginMoveSize): its bounds follow what the
    // window manager makes of them until it lets go of the pointer.
    bool movedByDisplay = false;
    // The request that handed it over: only what the server did after it can end the drag.
    std::uint32_t moveSizeRequest = 0;
    // Our own requests for new bounds the server has not answered yet, oldest first: their
    // answers, and notices older than them, are no news (a window manager may answer late).
    struct BoundsRequest {
      std::uint32_t sequence;
      TRect bounds;
    };
    std::deque<BoundsRequest> boundsRequests;
    // Kept to write again on a new X window (MakeWindow).
    std::optional<SizeLimits> limits;
    std::string title;
    std::vector<std::uint32_t> icon;  // _NET_WM_ICON's value; empty = none
    bool focused = false;  // it has the server's keyboard focus
    TextInput textInput;
    std::string inputMethod;  // the name of the input method it uses; empty = none
  };
  // A drag from another program over one of our windows (X11Drops.cpp).
  struct Drag {
    xcb_window_t source = 0;
    BackendWindowId target = 0;
    bool offersFiles = false;
    xcb_atom_t textType = 0;      // the best text type offered; 0 = none
    bool takesFiles = false;      // the target takes the files: no need to ask the program
    bool textAnnounced = false;   // the program heard of the text (TextDragOver)
    bool accepted = false;
    TPoint at;
  };

  std::unique_ptr<xcb_connection_t, XcbDisconnect> connection;
  xcb_connection_t* c = nullptr;
  xcb_screen_t* screen = nullptr;
  int screenNumber = 0;
  TSize screenSize;
  TRect workArea;
  std::vector<MonitorArea> monitors;  // primary first
  bool hasMonitors = false;           // RandR 1.5 tells of them
  std::uint8_t randrEvent = 0;
  int logicalDpi = 96;
  std::uint8_t xkbEvent = 0;
  xcb_atom_t wmProtocols = 0, wmDeleteWindow = 0, motifHints = 0, netWmName = 0,
             utf8String = 0, netWmState = 0, netWmStateAbove = 0, netActiveWindow = 0,
             netWmIcon = 0;
  // What window managers and task bars read and ask (X11WindowManager.cpp).
  xcb_atom_t wmState = 0, wmChangeState = 0, wmClientLeader = 0, wmSelection = 0, netWmPid = 0,
             netWmPing = 0, netWmWindowType = 0, typeNormal = 0, typeDialog = 0,
             typeUtility = 0, netWmStateModal = 0, netWorkArea = 0, netCurrentDesktop = 0,
             netWmStateMaxVert = 0, netWmStateMaxHorz = 0, netSupported = 0, netWmMoveResize = 0;
  std::string programTitle;
  std::string hostName;  // the machine we run on, as other clients are told
  xcb_atom_t xdndAware = 0, xdndEnter = 0, xdndPosition = 0, xdndStatus = 0, xdndLeave = 0,
             xdndDrop = 0, xdndFinished = 0, xdndSelection = 0, xdndTypeList = 0,
             xdndActionCopy = 0, uriList = 0, dropProperty = 0, textPlainUtf8 = 0, textPlain = 0;
  Drag drag;

  std::unique_ptr<X11Keyboard> keyboard;
  std::unique_ptr<X11Presenter> presenter;
  std::unique_ptr<X11Clipboard> clipboard;
  std::unique_ptr<X11BehindCapture> behind;
  std::unique_ptr<X11ImageReader> screenReader;
  xcb_window_t clipboardWindow = 0;
  // The input methods our windows use, by name, started as they are first asked for; the one
  // XMODIFIERS names (none when it names none) from the start (X11TextInput.cpp).
  std::string desktopInputMethod;
  std::map<std::string, std::unique_ptr<X11InputMethod>> inputMethods;

  WindowStack stack;
  std::map<BackendWindowId, Native> natives;
  std::map<xcb_window_t, BackendWindowId> ids;
  BackendWindowId nextId = 1;
  BackendWindowId pendingFocus = 0;  // asked to focus while hidden
  std::set<xcb_keycode_t> keysDown;
  std::vector<BackendEvent> pending;

  explicit Impl(const X11Options& options);
  ~Impl() override;

  const Native& NativeOf(BackendWindowId id) const {
    stack.Get(id);  // raises for an unknown window
    return natives.at(id);
  }
  Native& NativeOf(BackendWindowId id) {
    stack.Get(id);
    return natives.at(id);
  }
  BackendWindowId IdOf(xcb_window_t window) const {
    auto it = ids.find(window);
    return it == ids.end() ? 0 : it->second;
  }
  void SetupAtoms();
  // Makes the X window of a top-level from what we know of it: when it is created, and again
  // when another program destroyed it while the program keeps the window.
  void MakeWindow(BackendWindowId id);
  void WriteBounds(Native& n, const TRect& screenBounds);
  void WriteSizeHints(const Native& n, const TRect& screenBounds);
  // The Motif hints: none of the window manager's decorations; without resizing and maximising
  // for a window of fixed size.
  void WriteMotifHints(const Native& n);
  void WriteTitle(const Native& n);
  void WriteIcon(const Native& n);
  void WriteShape(const Native& n, const std::optional<Region>& windowCoords);
  void WriteDropAware(const Native& n);
  // Identity a window manager and task bars read: class, machine, process, hints, protocols.
  void Identify(xcb_window_t window);
  void WriteClass(xcb_window_t window);
  // Type, transient-for and the states we ask for, from the window's traits.
  void WriteRole(Native& n, const WindowTraits& traits);
  void WriteNetState(const Native& n);
  void ChangeNetState(const Native& n, bool add, xcb_atom_t state, xcb_atom_t other = 0);
  bool Mapped(BackendWindowId id) const;
  bool WindowManagerRunning();
  void ReadWorkArea();
  // The monitors (X11Monitors.cpp).
  void SetupMonitors();
  void ReadMonitors();
  // Reads the work area and monitors again: a DisplayChange when they or the screen's size
  // changed.
  void RereadDisplay(bool sizeChanged);
  bool IsMonitorChange(std::uint8_t eventType) const;
  // A property of ours or of the root changed: states and work area follow.
  void OnPropertyChange(const xcb_property_notify_event_t& e);
  void OnWmState(Native& n);
  void OnNetWmState(Native& n);
  void ReportState(const Native& n);  // a StateChange with the window's state
  void OnClientMessage(const xcb_client_message_event_t& e);
  void OnDestroyed(xcb_window_t window);
  // The window manager's side of a drag it took over, and of moves and sizes it makes on its own
  // or for other programs (X11MoveSize.cpp).
  bool WindowManagerSupports(xcb_atom_t feature);
  void OnConfigured(const xcb_configure_notify_event_t& e, std::uint32_t sequence);
  // True when a notice of `bounds` answers one of our own requests that a newer one overtook;
  // `bySize` when only its size tells.
  bool AnswersOlderRequest(Native& n, const TRect& bounds, bool bySize);
  std::optional<TPoint> RootPosition(xcb_window_t window);
  // The display put the window there: a BoundsChange when that is news.
  void FollowBounds(BackendWindowId id, const TRect& bounds);
  // The window manager let go of the pointer, or input reaches the window again.
  // `sequence`: the last request the server had done when it sent the event that says so.
  void EndDisplayMoveSize(xcb_window_t window, std::uint32_t sequence);
  // True when the message was one of a drag.
  bool OnDragMessage(const xcb_client_message_event_t& e);
  void OnDropData(const xcb_selection_notify_event_t& e);
  void FinishDrop(bool accepted);
  void AnswerPosition(bool accept);
  // The text of a drop in the type it came as.
  std::string DroppedText(std::string_view bytes) const;
  void SendToSource(xcb_atom_t type, std::initializer_list<std::uint32_t> data);
  // Tells a window manager that an iconic window we unmapped is gone from the screen.
  void Withdraw(const Native& n);
  void SetupKeyboardEvents();
  void Restack(BackendWindowId id);
  void Focus(const Native& n);
  // Returns the request's sequence number.
  std::uint32_t SendToRoot(xcb_window_t window, xcb_atom_t type, std::initializer_list<std::uint32_t> data);

  // Handles what has arrived, without waiting.
  void Drain();
  // Handles events as they arrive until done() holds or timeoutMs have passed.
  void PumpUntil(const std::function<bool()>& done, std::uint32_t timeoutMs);
  void CheckConnection() const;
  void Process(const xcb_generic_event_t& event);
  // A key event as typed, through the keyboard layout and its compose table.
  void OnKey(const xcb_key_press_event_t& e);

  // Input methods (X11TextInput.cpp).
  void StartDesktopInputMethod();
  X11InputMethod* InputMethodNamed(const std::string& name);
  X11InputMethod* InputMethodOf(xcb_window_t window);
  void ApplyTextInput(Native& n, const TextInput& input);
  // The window's X window was made again: its input context too.
  void RemakeTextInput(Native& n, xcb_window_t old);
  bool FilterInputMethods(const xcb_generic_event_t& event);
  void OnKeyReturned(const xcb_key_press_event_t& event) override;
  void OnComposition(xcb_window_t window, const std::string& utf8, int caret) override;
  void OnCommit(xcb_window_t window, const std::string& utf8) override;
  BackendEvent NewEvent(BackendEventKind kind, BackendWindowId window, TPoint at,
                        std::uint16_t state) const;
  BackendWindowId PointerWindow(xcb_window_t eventWindow, TPoint at) const;
};
