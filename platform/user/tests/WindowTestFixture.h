#pragma once
// A desktop of its own on the headless screen with a virtual clock, and windows of a class that
// records every message it receives, for message-sequence tests: the expected messages are a
// table compared with what the windows really received.

#include <gtest/gtest.h>

#include <functional>
#include <unordered_map>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Clock.h"
#include "platform/user/Automation.h"
#include "platform/user/Desktop.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Window.h"
#include "platform/user/WindowErrors.h"

// One message a window received; params are compared only when the expectation gives them.
struct Received {
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

struct Expected {
  HWND hwnd;
  UINT message = 0;
  std::optional<WPARAM> wParam = std::nullopt;
  std::optional<LPARAM> lParam = std::nullopt;
};

const char* MessageName(UINT message);
bool operator==(const Received& r, const Expected& e);
std::ostream& operator<<(std::ostream& os, const Received& r);
std::ostream& operator<<(std::ostream& os, const Expected& e);
// gtest prints handles through this.
std::ostream& operator<<(std::ostream& os, HWND h);

// What a handler answers; none passes the message on to DefWindowProc.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class WindowTest : public ::testing::Test {
protected:
  static constexpr const char* kRecorderClass = "Recorder";

  WindowTest();
  ~WindowTest() override;

  // A top-level popup window (screen coordinates) or a child window (parent client coordinates)
  // of the recording class, painted white.
  HWND CreateTop(const TRect& bounds, DWORD style = WS_POPUP | WS_VISIBLE, DWORD exStyle = 0);
  HWND CreateChild(HWND parent, const TRect& bounds, DWORD style = WS_CHILD | WS_VISIBLE, LONG_PTR id = 0);

  // Runs before the default processing of every message of the window.
  void Handle(HWND hwnd, Handler handler) { handlers_[hwnd] = std::move(handler); }

  // The recorded messages of these codes (all when empty), in order; the log is then cleared.
  std::vector<Received> Take(const std::set<UINT>& only = {});
  void ClearLog() { log_.clear(); }

  COLORREF ScreenPixel(int x, int y) { return display_->CaptureScreen({x, y, x + 1, y + 1}).Pixel(0, 0); }

  VirtualClock clock_{1000};
  HeadlessBackend* display_;  // owned by the desktop
  Desktop desktop_;
  UiAutomation ui_;

private:
  static LRESULT RecorderProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static WindowTest* current_;
  std::vector<Received> log_;
  std::unordered_map<HWND, Handler> handlers_;
};

// Compares a received sequence with a table of expectations.
void ExpectSequence(const std::vector<Received>& got, const std::vector<Expected>& want);
