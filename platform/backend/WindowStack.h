#pragma once
// The backends' own record of their top-level windows: bounds, shape, visibility and stacking
// order, topmost windows in a band above the others. Both backends keep one, so restacking and
// "which window is under this point" follow the same rules everywhere.

#include <optional>
#include <vector>

#include "platform/backend/Backend.h"

struct StackedWindow {
  BackendWindowId id = 0;
  TRect bounds;                  // screen coordinates
  std::optional<Region> shape;   // window coordinates; none = the whole window
  bool visible = false;          // takes part in the screen and in hit testing
  bool topmost = false;
};

class WindowStack {
public:
  // A new hidden window at the top of the non-topmost band.
  StackedWindow& Add(BackendWindowId id, const TRect& bounds);
  void Remove(BackendWindowId id);
  // Raises EBackendError for a window the stack does not hold.
  StackedWindow& Get(BackendWindowId id);
  const StackedWindow& Get(BackendWindowId id) const;

  // Moves the window directly below insertAfter (0, or a window of the other band: the top of
  // its own band).
  void Restack(BackendWindowId id, BackendWindowId insertAfter, bool topmost);
  // The window directly above this one; 0 when it is at the top.
  BackendWindowId Above(BackendWindowId id) const;

  // Topmost first.
  const std::vector<StackedWindow>& TopFirst() const { return windows_; }
  // The highest visible window whose bounds and shape hold the point; 0 for none.
  BackendWindowId WindowAt(TPoint screen) const;
  // Whether the point is on the window's visible part (bounds and shape).
  static bool Covers(const StackedWindow& w, TPoint screen);
  // Whether the point is inside the window's bounds and shape, shown or not.
  static bool WithinShape(const StackedWindow& w, TPoint screen);

private:
  std::size_t IndexOf(BackendWindowId id) const;
  // Where a window of the band belongs when it goes to the top of it.
  std::size_t TopOfBand(bool topmost) const;

  std::vector<StackedWindow> windows_;
};
