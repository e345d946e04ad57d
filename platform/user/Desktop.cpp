#include "platform/user/Desktop.h"

#include "platform/user/Window.h"
#include "platform/user/WindowErrors.h"
#include "platform/user/WindowManager.h"

namespace {
Desktop* current = nullptr;
}  // namespace

Desktop::Desktop(std::unique_ptr<Backend> backend)
    : manager_(std::make_unique<WindowManager>()), previous_(current) {
  if (!backend) throw EWindowError("A desktop needs a display backend");
  manager_->backend = std::move(backend);
  current = this;
}

Desktop::~Desktop() {
  // The window calls below act on this desktop, whichever is current.
  current = this;
  // Top-level windows take their children and owned windows with them.
  for (HWND h : manager_->AllWindows())
    if (IsWindow(h) && !GetAncestor(h, GA_PARENT)) DestroyWindow(h);
  current = previous_;
}

Backend& Desktop::Display() { return *manager_->backend; }

Desktop& Desktop::Current() {
  if (!current) {
    // Never destroyed: at exit its windows would run their handlers on a half torn-down program.
    static Desktop* fallback = new Desktop(CreateBackend());
    return *fallback;
  }
  return *current;
}
