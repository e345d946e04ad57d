#pragma once
// An area that grows piece by piece and is read seldom: the part of a framebuffer painted but not
// shown yet, the update region of a window. A repaint adds one small piece per window painted,
// and destroying children one by one adds one to their parent each: the pieces are kept as
// rectangles and made into a region once, when it is read, since a union with each piece would
// copy the whole region every time.

#include <cstddef>
#include <vector>

#include "platform/gdi/Region.h"

class GatheredArea {
public:
  void Add(const TRect& r) {
    if (r.IsEmpty()) return;
    pieces_.push_back(r);
    FoldWhenLarge();
  }
  void Add(const Region& r) {
    for (const TRect& piece : r.Rects()) pieces_.push_back(piece);
    FoldWhenLarge();
  }
  void Remove(const Region& r) {
    Fold();
    whole_.CombineWith(r, RGN_DIFF);
  }
  void Clear() {
    whole_ = Region();
    pieces_.clear();
  }
  bool IsEmpty() const { return pieces_.empty() && whole_.IsEmpty(); }
  const Region& ToRegion() const {
    Fold();
    return whole_;
  }

private:
  void Fold() const {
    if (pieces_.empty()) return;
    whole_.CombineWith(Region::FromRects(pieces_), RGN_OR);
    pieces_.clear();
  }
  // Pieces added over and over without a read (a loop drawing through GetDC) are folded now and
  // then, so that they take the room of the area they cover, not of every call.
  void FoldWhenLarge() {
    if (pieces_.size() >= 2 * whole_.RectCount() + kSlack) Fold();
  }

  static constexpr std::size_t kSlack = 1024;
  mutable Region whole_;
  mutable std::vector<TRect> pieces_;  // not empty, each
};
