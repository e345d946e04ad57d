#pragma once
// The X11 backend's state, shared by its sources: the connection, our windows and the events
// translated so far.

#include <xcb/xcb.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/backend/WindowStack.h"
#include "platform/backend/X11Backend.h"
#include "platform/backend/X11BehindCapture.h"
#include "platform/backend/X11Clipboard.h"
#include "platform/backend/X11ImageRead.h"
#include "platform/backend/X11Keyboard.h"
#include "platform/backend/X11Presenter.h"

struct XcbDisconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

struct X11Backend::Impl {
  struct Native {
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
  };

  std::unique_ptr<xcb_connection_t, XcbDisconnect> connection;
  xcb_connection_t* c = nullptr;
  xcb_screen_t* screen = nullptr;
  TSize screenSize;
  int logicalDpi = 96;
  std::uint8_t xkbEvent = 0;
  xcb_atom_t wmProtocols = 0, wmDeleteWindow = 0, motifHints = 0, netWmName = 0,
             utf8String = 0, netWmState = 0, netWmStateAbove = 0, netActiveWindow = 0;

  std::unique_ptr<X11Keyboard> keyboard;
  std::unique_ptr<X11Presenter> presenter;
  std::unique_ptr<X11Clipboard> clipboard;
  std::unique_ptr<X11BehindCapture> behind;
  std::unique_ptr<X11ImageReader> screenReader;
  xcb_window_t clipboardWindow = 0;

  WindowStack stack;
  std::map<BackendWindowId, Native> natives;
  std::map<xcb_window_t, BackendWindowId> ids;
  BackendWindowId nextId = 1;
  BackendWindowId pendingFocus = 0;  // asked to focus while hidden
  std::set<xcb_keycode_t> keysDown;
  std::vector<BackendEvent> pending;

  explicit Impl(const X11Options& options);
  ~Impl();

  const Native& NativeOf(BackendWindowId id) const {
    stack.Get(id);  // raises for an unknown window
    return natives.at(id);
  }
  BackendWindowId IdOf(xcb_window_t window) const {
    auto it = ids.find(window);
    return it == ids.end() ? 0 : it->second;
  }
  void SetupAtoms();
  void SetupKeyboardEvents();
  void Restack(BackendWindowId id);
  void SetAboveState(const Native& n, bool above);
  void Focus(const Native& n);
  void SendToRoot(xcb_window_t window, xcb_atom_t type, std::initializer_list<std::uint32_t> data);

  // Handles what has arrived, without waiting.
  void Drain();
  // Handles events as they arrive until done() holds or timeoutMs have passed.
  void PumpUntil(const std::function<bool()>& done, std::uint32_t timeoutMs);
  void CheckConnection() const;
  void Process(const xcb_generic_event_t& event);
  BackendEvent NewEvent(BackendEventKind kind, BackendWindowId window, TPoint at,
                        std::uint16_t state) const;
  BackendWindowId PointerWindow(xcb_window_t eventWindow, TPoint at) const;
};
