#include "platform/user/WindowManager.h"

#include "platform/user/Desktop.h"
#include "platform/user/RectOverlaps.h"
#include "platform/user/WindowErrors.h"

namespace {
// Generations stay below the one of the z-order constants (see Handle.h).
constexpr std::uint32_t kLastGeneration = 0xFFFFFFFEu;
}  // namespace

WindowManager::WindowManager() = default;
WindowManager::~WindowManager() = default;

WindowRecord* WindowManager::Find(HWND hwnd) {
  const std::uint32_t slot = hwnd.Slot();
  if (!hwnd || slot >= slots_.size()) return nullptr;
  Slot& s = slots_[slot];
  if (s.generation != hwnd.Generation() || !s.window) return nullptr;
  return s.window.get();
}

WindowRecord& WindowManager::Get(HWND hwnd) {
  WindowRecord* w = Find(hwnd);
  if (!w) throw EWindowError("Invalid window handle");
  return *w;
}

HWND WindowManager::Allocate(std::unique_ptr<WindowRecord> window) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({0, nullptr});
  }
  Slot& s = slots_[slot];
  // A fresh slot goes from 0 to 1, and 0xFFFFFFFE wraps back to 1, so a live handle never carries
  // generation 0 or 0xFFFFFFFF.
  s.generation = s.generation >= kLastGeneration ? 1 : s.generation + 1;
  s.window = std::move(window);
  s.window->handle = HWND::Make(slot, s.generation);
  return s.window->handle;
}

void WindowManager::Free(HWND hwnd) {
  if (!Find(hwnd)) return;
  slots_[hwnd.Slot()].window.reset();
  freeSlots_.push_back(hwnd.Slot());
}

WindowList& WindowManager::Siblings(const WindowRecord& w) {
  if (WindowRecord* parent = Find(w.parent)) return parent->children;
  return topLevels;
}

void WindowManager::Link(WindowRecord& w, WindowList::iterator at) {
  WindowList& list = Siblings(w);
  const auto index = static_cast<std::size_t>(at - list.begin());
  list.insert(at, w.handle);
  if (WindowRecord* parent = Find(w.parent)) {
    if (index <= parent->childrenWithoutPaint_)
      parent->childrenWithoutPaint_ = w.paintDueInTree_ ? index : parent->childrenWithoutPaint_ + 1;
    AddToPaintCounts(*parent, static_cast<std::ptrdiff_t>(w.paintDueInTree_));
    parent->childrenMeetingKnown_ = false;
  }
}

void WindowManager::Unlink(WindowRecord& w) {
  WindowList& list = Siblings(w);
  // Windows mostly leave from one end (the newest is in front, the oldest at the back): the
  // search runs from both ends at once.
  std::size_t front = 0, back = list.size();
  while (front < back && list[front] != w.handle && list[back - 1] != w.handle) ++front, --back;
  if (front == back) return;
  const std::size_t index = list[front] == w.handle ? front : back - 1;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  if (WindowRecord* parent = Find(w.parent)) {
    if (index < parent->childrenWithoutPaint_) --parent->childrenWithoutPaint_;
    AddToPaintCounts(*parent, -static_cast<std::ptrdiff_t>(w.paintDueInTree_));
  }
}

// Only a window that comes or moves can make two meet: one that leaves keeps the answers true
// (at worst some still say they meet a sibling that has gone).
bool WindowManager::MeetsSibling(WindowRecord& w) {
  WindowRecord* parent = Find(w.parent);
  if (!parent) return true;
  if (!parent->childrenMeetingKnown_) {
    std::vector<TRect> rects;
    rects.reserve(parent->children.size());
    for (HWND c : parent->children) rects.push_back(Get(c).rect);
    const std::vector<bool> meets = RectsMeetingOthers(rects);
    for (std::size_t i = 0; i < meets.size(); ++i) Get(parent->children[i]).meetsSibling_ = meets[i];
    parent->childrenMeetingKnown_ = true;
  }
  return w.meetsSibling_;
}

void WindowManager::Moved(WindowRecord& w) {
  if (WindowRecord* parent = Find(w.parent)) parent->childrenMeetingKnown_ = false;
}

void WindowManager::AddToUpdate(WindowRecord& w, const Region& area) {
  w.update_.Add(area);
  PaintStateChanged(w);
}

void WindowManager::RemoveFromUpdate(WindowRecord& w, const Region& area) {
  w.update_.Remove(area);
  PaintStateChanged(w);
}

void WindowManager::ClearUpdate(WindowRecord& w) {
  w.update_.Clear();
  PaintStateChanged(w);
}

void WindowManager::SetFrameDirty(WindowRecord& w, bool dirty) {
  w.frameDirty_ = dirty;
  PaintStateChanged(w);
}

void WindowManager::PaintStateChanged(WindowRecord& w) {
  const bool due = w.frameDirty_ || !w.update_.IsEmpty();
  if (due == w.paintDue_) return;
  w.paintDue_ = due;
  AddToPaintCounts(w, due ? 1 : -1);
}

void WindowManager::AddToPaintCounts(WindowRecord& w, std::ptrdiff_t count) {
  if (count == 0) return;
  for (WindowRecord* tree = &w; tree; tree = Find(tree->parent)) {
    const bool had = tree->paintDueInTree_ != 0;
    tree->paintDueInTree_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(tree->paintDueInTree_) + count);
    // A tree that has paint due again may lie anywhere among its parent's children.
    if (!had && tree->paintDueInTree_)
      if (WindowRecord* parent = Find(tree->parent)) parent->childrenWithoutPaint_ = 0;
  }
}

HWND WindowManager::FindPaintDue(HWND hwnd, HWND filter) { return FindPaintDue(hwnd, filter, false); }

HWND WindowManager::FindPaintDue(HWND hwnd, HWND filter, bool underFilter) {
  WindowRecord* w = Find(hwnd);
  if (!w || !w->paintDueInTree_ || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) return nullptr;
  underFilter = underFilter || !filter || hwnd == filter;
  if (underFilter && w->paintDue_) return hwnd;
  // The children found without paint due at the front are skipped from now on, until one of
  // their trees has some again.
  std::size_t& skipped = w->childrenWithoutPaint_;
  for (std::size_t i = skipped; i < w->children.size(); ++i) {
    const WindowRecord* child = Find(w->children[i]);
    if (!child || !child->paintDueInTree_) {
      if (i == skipped) ++skipped;
      continue;
    }
    if (HWND found = FindPaintDue(child->handle, filter, underFilter)) return found;
  }
  return nullptr;
}

// Recurses with ClientScreenOrigin: a child at Left 10 in a top-level parent at Left 100 whose
// client.Left is 4 lies at 114.
TPoint WindowManager::WindowScreenOrigin(const WindowRecord& w) {
  TPoint origin{w.rect.Left, w.rect.Top};
  if (const WindowRecord* parent = Find(w.parent)) {
    const TPoint p = ClientScreenOrigin(*parent);
    origin = {origin.X + p.X, origin.Y + p.Y};
  }
  return origin;
}

TPoint WindowManager::ClientScreenOrigin(const WindowRecord& w) {
  const TPoint o = WindowScreenOrigin(w);
  return {o.X + w.client.Left, o.Y + w.client.Top};
}

std::vector<HWND> WindowManager::AllWindows() const {
  std::vector<HWND> all;
  for (const Slot& s : slots_)
    if (s.window) all.push_back(s.window->handle);
  return all;
}

WindowManager& TheWindowManager() { return Desktop::Current().Manager(); }
Backend& TheDisplay() { return Desktop::Current().Display(); }
