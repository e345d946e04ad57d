#pragma once
// Driving the window layer in tests: input injected into the headless display (the same path real
// input takes), the queue run until nothing is left, and a virtual clock moved so that every
// timer fires at its exact time.

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Clock.h"
#include "platform/user/Messages.h"

class UiAutomation {
public:
  UiAutomation(HeadlessBackend& display, VirtualClock& clock);
  ~UiAutomation();

  // Dispatches (with TranslateMessage) until the queue is empty, paints done and nothing due.
  // A loop that never goes idle raises EWindowError. Returns false once WM_QUIT was seen.
  bool RunUntilIdle();
  // Moves the clock forward, stopping at each timer's due time to let it fire.
  void AdvanceClock(std::uint32_t ms);

  void MoveTo(TPoint screen);
  void Press(MouseButton button);
  void Release(MouseButton button);
  void Click(TPoint screen, MouseButton button = mbLeft);
  void DoubleClick(TPoint screen, MouseButton button = mbLeft);
  // Press at `from`, move to `to` in a few steps, release there.
  void Drag(TPoint from, TPoint to, MouseButton button = mbLeft);
  void Wheel(int delta);
  void KeyDown(int virtualKey);
  void KeyUp(int virtualKey);
  void PressKey(int virtualKey);
  // Holds the keys down in order and lets them go in reverse: {VK_CONTROL, VK_A}.
  void KeyCombination(std::initializer_list<int> virtualKeys);
  // Text in any language, arriving as an input method commits it: a WM_CHAR per character,
  // its Unicode code point in wParam.
  void TypeText(const std::string& utf8);
  // A key press that types `utf8`, as the last key of a dead-key or compose sequence does:
  // WM_KEYDOWN, the WM_CHARs through TranslateMessage, WM_KEYUP.
  void PressKeyTyping(int virtualKey, const std::string& utf8);

  // An input method session on the focus window: its pre-edit as it changes (the caret in
  // characters, -1 for its end; empty text ends it), and the text it commits.
  void Compose(const std::string& utf8, int caret = -1);
  void Commit(const std::string& utf8);

  bool QuitSeen() const { return quitSeen_; }
  int ExitCode() const { return exitCode_; }

private:
  HeadlessBackend& display_;
  VirtualClock& clock_;
  ScopedClock installed_;
  bool quitSeen_ = false;
  int exitCode_ = 0;
};

// Calls the action once, with the window, when a modal loop starts or a top-level window other
// than the one active now becomes active. Returns the action that was waiting before.
using ModalWindowAction = std::function<void(HWND)>;
ModalWindowAction OnNextModalWindow(ModalWindowAction action);
// Called by modal loops (a modal form, a message box) when they start.
void NotifyModalLoopStarted(HWND hwnd);
