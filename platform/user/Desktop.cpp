#include "platform/user/Desktop.h"

#include "platform/user/Window.h"
#include "platform/user/WindowErrors.h"
#include "platform/user/WindowManager.h"

namespace {
Desktop* current = nullptr;
Desktop* newest = nullptr;  // the last of the live desktops, linked from newest to oldest
}  // namespace

Desktop::Desktop(std::unique_ptr<Backend> backend) : manager_(std::make_unique<WindowManager>()) {
  if (!backend) throw EWindowError("A desktop needs a display backend");
  manager_->backend = std::move(backend);
  previous_ = newest;
  if (newest) newest->next_ = this;
  newest = current = this;
}

Desktop::~Desktop() {
  // The window calls below act on this desktop, whichever is current.
  current = this;
  // Top-level windows take their children and owned windows with them. Handlers may open new
  // windows while dying, so this goes round again, but not for ever: what a handler that always
  // opens another leaves is freed with the manager, unannounced.
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds && !manager_->AllWindows().empty(); ++round)
    for (HWND h : manager_->AllWindows())
      if (IsWindow(h) && !GetAncestor(h, GA_PARENT)) {
        // A destructor has no one to report to: a handler's error ends only its own window.
        try {
          DestroyWindow(h);
        } catch (...) {
        }
      }
  // Desktops may go in any order: the newest one left becomes current.
  if (previous_) previous_->next_ = next_;
  if (next_) next_->previous_ = previous_;
  if (newest == this) newest = previous_;
  current = newest;
}

Backend& Desktop::Display() { return *manager_->backend; }

BackendWindowId Desktop::DisplayWindowOf(HWND topLevel) {
  const WindowRecord* w = manager_->Find(topLevel);
  return w ? w->display : 0;
}

Desktop& Desktop::Current() {
  if (!current) {
    // Never destroyed: at exit its windows would run their handlers on a half torn-down program.
    static Desktop* fallback = new Desktop(CreateBackend(WithoutDisplay::UseHeadless));
    return *fallback;
  }
  return *current;
}
