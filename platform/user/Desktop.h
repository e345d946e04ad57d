#pragma once
// A desktop: the windows, queue and input state of one display. The window calls act on the
// current desktop. Creating one makes it current until it is destroyed (the newest one left
// comes back then), so each test runs on a desktop of its own; the first call without one
// creates a process-wide default on the backend CreateBackend chooses.

#include <memory>

#include "platform/backend/Backend.h"
#include "platform/user/Handle.h"

class WindowManager;

class Desktop {
public:
  explicit Desktop(std::unique_ptr<Backend> backend);
  ~Desktop();  // destroys every window still alive
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  static Desktop& Current();
  WindowManager& Manager() { return *manager_; }
  Backend& Display();
  // The display's window of a top-level window (0 for a child or a dead handle), for tests and
  // tools that look at it from outside.
  BackendWindowId DisplayWindowOf(HWND topLevel);

private:
  std::unique_ptr<WindowManager> manager_;
  Desktop* previous_ = nullptr;  // the live desktops made before and after this one
  Desktop* next_ = nullptr;
};
