/*
 * Keeps the window records in a table of slots and hands out handles made of a slot number and a
 * generation. Find compares the generation with the slot's, so the handle of a freed window stops
 * resolving even once the slot holds another window. Screen positions are not stored but added up
 * along the parent chain at each call.
 */
#include "platform/user/WindowManager.h"

#include "platform/user/Desktop.h"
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

std::vector<HWND>& WindowManager::Siblings(const WindowRecord& w) {
  if (WindowRecord* parent = Find(w.parent)) return parent->children;
  return topLevels;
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
