#pragma once
// A small Korean input method of the tests' own, served over the X input method protocol on a
// thread with a connection of its own, as a desktop's input method runs beside the program.
// It knows a few keys of the two-set layout (g ㅎ, r ㄱ, s ㄴ, d ㅇ; k ㅏ, j ㅓ, n ㅜ) and joins
// them into syllables as it goes: "ㅎ", "하", "한", and the next consonant commits "한" and
// starts anew. Return commits the pre-edit; other keys commit it and go on to the program.
// Programs draw its pre-edit themselves (on the spot).

#include <xcb/xcb.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Geometry.h"

class HangulInputMethod {
public:
  // Serves under the name on the display until destroyed; Running() says whether it could.
  HangulInputMethod(const std::string& display, const std::string& name);
  ~HangulInputMethod();
  HangulInputMethod(const HangulInputMethod&) = delete;
  HangulInputMethod& operator=(const HangulInputMethod&) = delete;

  bool Running() const { return running_; }
  // How many key presses programs handed to it.
  int KeysSeen() const { return keysSeen_; }
  // How many input contexts programs have made.
  int ContextsMade() const { return contextsMade_; }
  // Whether a program's input context has the focus, as the program last said.
  bool ContextFocused() const { return contextFocused_; }
  // The last spot a program told it, in its window's coordinates.
  std::optional<TPoint> Spot() const;

  struct Server;  // the thread's side (HangulInputMethod.cpp)

private:
  xcb_connection_t* c_ = nullptr;
  int stop_[2] = {-1, -1};  // a pipe: written to stop the thread
  std::thread thread_;
  bool running_ = false;
  std::atomic<int> keysSeen_{0};
  std::atomic<int> contextsMade_{0};
  std::atomic<bool> contextFocused_{false};
  mutable std::mutex mutex_;
  std::optional<TPoint> spot_;
};
