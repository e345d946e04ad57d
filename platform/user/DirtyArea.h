#pragma once
// The part of a framebuffer painted but not shown yet. A repaint adds one small piece per window
// painted: they are kept as rectangles and made into a region when it is shown, since a union
// with each piece would copy the whole region every time.

#include <cstddef>
#include <vector>

#include "platform/gdi/Region.h"

class DirtyArea {
public:
  void Add(const TRect& r) {
    if (!r.IsEmpty()) rects_.push_back(r);
    Compact();
  }
  void Add(const Region& r) {
    for (const TRect& piece : r.Rects()) rects_.push_back(piece);
    Compact();
  }
  bool IsEmpty() const { return rects_.empty(); }
  void Clear() { rects_.clear(); }
  Region ToRegion() const { return Region::FromRects(rects_); }

private:
  // Pieces painted over and over without being shown (a loop drawing through GetDC) are merged
  // now and then, so that they take the room of the area they cover, not of every call.
  void Compact() {
    if (rects_.size() < 2 * merged_ + kSlack) return;
    rects_ = ToRegion().Rects();
    merged_ = rects_.size();
  }

  static constexpr std::size_t kSlack = 1024;
  std::vector<TRect> rects_;
  std::size_t merged_ = 0;  // the number of rectangles after the last merge
};
