#pragma once
// One input method of the desktop, spoken to through the X input method protocol. Keys of a
// window that uses it go to the input method, which hands back the keys it does not take,
// tells its pre-edit for the window's control to draw at its caret (on the spot: in the
// control's own font and colours, the same on every display), and commits text. The caret is
// told to it as the spot, where it puts its candidate window.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/backend/Backend.h"

struct _xcb_xim_t;

// What the input method says back.
class X11InputMethodListener {
public:
  virtual ~X11InputMethodListener() = default;
  // A key event the input method did not take, to be typed as if it had not been there.
  virtual void OnKeyReturned(const xcb_key_press_event_t& event) = 0;
  // The window's pre-edit as it stands (empty: ended), the caret in characters.
  virtual void OnComposition(xcb_window_t window, const std::string& utf8, int caret) = 0;
  virtual void OnCommit(xcb_window_t window, const std::string& utf8) = 0;
};

class X11InputMethod {
public:
  // Connects to the input method of that name now or, if it is not running yet, once it starts.
  X11InputMethod(xcb_connection_t* connection, int screenNumber, const std::string& name,
                 X11InputMethodListener& listener);
  ~X11InputMethod();
  X11InputMethod(const X11InputMethod&) = delete;
  X11InputMethod& operator=(const X11InputMethod&) = delete;

  // Handles the protocol's own traffic; true when the event was part of it.
  bool Filter(const xcb_generic_event_t& event);
  // Whether the window's key events go to the input method now.
  bool TakesKeys(xcb_window_t window) const;
  void ForwardKey(const xcb_key_press_event_t& event);
  // Starts, changes or stops (input.enabled false) the window's use of the input method.
  void SetTextInput(xcb_window_t window, const TextInput& input);
  // The window got or lost the keyboard focus of the server.
  void SetFocused(xcb_window_t window, bool focused);
  // The window is gone.
  void Forget(xcb_window_t window);

  // The protocol library's callbacks (X11InputMethod.cpp).
  struct Callbacks;

private:
  // A window's input context: made once the input method is open, with the first input style
  // it accepts.
  struct Context {
    std::uint16_t ic = 0;  // 0 while there is none
    bool creating = false;
    std::size_t style = 0;  // the input style tried last
    TextInput input;
    bool focused = false;
    bool icFocused = false;  // as the input method was last told
    std::u32string preedit;
    int caret = 0;
  };

  // What is sent to the input method, one at a time where an answer is awaited: the protocol
  // library holds back everything behind a request until more requests come, so a key handed
  // on behind one would wait for the next key.
  struct Operation {
    enum Kind { Forward, Create, Spot, Reset, Destroy } kind;
    xcb_window_t window = 0;
    std::uint16_t ic = 0;
    xcb_key_press_event_t key{};
  };
  void Run(const Operation& operation);
  void RunWaiting();
  // Sends it; false when no answer is to be awaited.
  bool Send(const Operation& operation);
  void Answered();

  void OnContextCreated(std::uint16_t ic);
  void UpdateFocus(Context& context);
  void EndComposition(xcb_window_t window, Context& context);
  std::string ToUtf8(const char* text, std::size_t length) const;
  Context* ContextOf(std::uint16_t ic, xcb_window_t* window = nullptr);

  _xcb_xim_t* im_ = nullptr;
  X11InputMethodListener& listener_;
  bool open_ = false;
  std::map<xcb_window_t, Context> contexts_;
  std::deque<Operation> waiting_;
  std::optional<Operation> asked_;  // the request whose answer is awaited, since then
  std::chrono::steady_clock::time_point askedAt_;
};
