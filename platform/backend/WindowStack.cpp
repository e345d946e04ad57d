/*
 * Keeps the windows in one vector ordered front to back, topmost windows first and the others
 * after them. Lookups by id go through IndexOf, which throws for an id that is not held, and new
 * places come from TopOfBand. References from Add and Get point into the vector, so a later Add,
 * Remove or Restack can invalidate them.
 */
#include "platform/backend/WindowStack.h"

#include <algorithm>
#include <string>

std::size_t WindowStack::IndexOf(BackendWindowId id) const {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [id](const StackedWindow& w) { return w.id == id; });
  if (it == windows_.end()) throw EBackendError("Unknown top-level window " + std::to_string(id));
  return static_cast<std::size_t>(it - windows_.begin());
}

std::size_t WindowStack::TopOfBand(bool topmost) const {
  if (topmost) return 0;
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [](const StackedWindow& w) { return !w.topmost; });
  return static_cast<std::size_t>(it - windows_.begin());
}

StackedWindow& WindowStack::Add(BackendWindowId id, const TRect& bounds) {
  StackedWindow w;
  w.id = id;
  w.bounds = bounds;
  auto at = windows_.begin() + static_cast<std::ptrdiff_t>(TopOfBand(false));
  return *windows_.insert(at, std::move(w));
}

void WindowStack::Remove(BackendWindowId id) {
  windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(IndexOf(id)));
}

StackedWindow& WindowStack::Get(BackendWindowId id) { return windows_[IndexOf(id)]; }
const StackedWindow& WindowStack::Get(BackendWindowId id) const { return windows_[IndexOf(id)]; }

void WindowStack::Restack(BackendWindowId id, BackendWindowId insertAfter, bool topmost) {
  // A window cannot go below itself: once it is erased, the lookup of insertAfter would throw and
  // the window would be lost.
  if (insertAfter == id) insertAfter = 0;
  if (insertAfter) IndexOf(insertAfter);  // an unknown window raises before anything moves
  std::size_t from = IndexOf(id);
  StackedWindow moved = std::move(windows_[from]);
  windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(from));
  moved.topmost = topmost;

  // Indexes are computed after the erase, which may have shifted them. With A topmost and B, C, D
  // below, putting D after B finds B at 1 and inserts at 2: A, B, D, C.
  std::size_t at = TopOfBand(topmost);
  if (insertAfter) {
    std::size_t after = IndexOf(insertAfter);
    if (windows_[after].topmost == topmost) at = after + 1;
  }
  windows_.insert(windows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
}

BackendWindowId WindowStack::Above(BackendWindowId id) const {
  std::size_t at = IndexOf(id);
  return at == 0 ? 0 : windows_[at - 1].id;
}

bool WindowStack::Covers(const StackedWindow& w, TPoint screen) { return w.visible && WithinShape(w, screen); }

bool WindowStack::WithinShape(const StackedWindow& w, TPoint screen) {
  if (!w.bounds.Contains(screen)) return false;
  return !w.shape || w.shape->Contains(screen.X - w.bounds.Left, screen.Y - w.bounds.Top);
}

BackendWindowId WindowStack::WindowAt(TPoint screen) const {
  for (const StackedWindow& w : windows_)
    if (Covers(w, screen)) return w.id;
  return 0;
}
