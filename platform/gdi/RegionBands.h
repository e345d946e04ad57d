#pragma once
// Collects a region row by row, the way the scan converters produce it, and hands all its
// rectangles to the region storage in one go. Coordinates are 64-bit so that shapes reaching the
// edge of the 32-bit plane can be computed without overflow; what lies outside that plane is cut
// off. The row calls are inline: the scan converters make one per row and span.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/RegionImpl.h"

class RegionBands {
public:
  void Reserve(std::size_t rects) { boxes_.reserve(std::min(rects, kMaxRects)); }

  // Starts the rows top..bottom-1 (bottom exclusive), which all get the spans added next.
  void BeginRow(std::int64_t top, std::int64_t bottom) {
    rowTop_ = ClampToPlane(top);
    rowBottom_ = ClampToPlane(bottom);
    rowVisible_ = rowTop_ < rowBottom_;
    rowStart_ = boxes_.size();
  }

  // Adds the span left..right-1 to the current row. Spans come from left to right; a span that
  // touches or overlaps the previous one is joined to it, an empty one is ignored.
  void AddSpan(std::int64_t left, std::int64_t right) {
    const std::int32_t l = ClampToPlane(left), r = ClampToPlane(right);
    if (!rowVisible_ || l >= r) return;
    if (boxes_.size() > rowStart_ && boxes_.back().x2 >= l) {
      boxes_.back().x2 = std::max(boxes_.back().x2, r);
      return;
    }
    if (boxes_.size() >= kMaxRects) TooMany();
    boxes_.push_back({l, rowTop_, r, rowBottom_});
  }

  // Ends the current row. Returns true when it repeated the band just above it and was joined to
  // that band.
  bool EndRow() {
    const std::size_t rowCount = boxes_.size() - rowStart_;
    bool repeats = rowCount > 0 && rowCount == rowStart_ - bandStart_ && boxes_[bandStart_].y2 == rowTop_;
    for (std::size_t i = 0; repeats && i < rowCount; ++i)
      repeats = boxes_[bandStart_ + i].x1 == boxes_[rowStart_ + i].x1 &&
                boxes_[bandStart_ + i].x2 == boxes_[rowStart_ + i].x2;
    if (repeats) {
      for (std::size_t i = bandStart_; i < rowStart_; ++i) boxes_[i].y2 = rowBottom_;
      boxes_.resize(rowStart_);
    } else if (rowCount > 0) {
      bandStart_ = rowStart_;
    }
    rowStart_ = boxes_.size();
    return repeats;
  }

  Region Build() const;

private:
  // Rows beyond this many rectangles would take hundreds of megabytes: such a shape is refused.
  static constexpr std::size_t kMaxRects = std::size_t{1} << 22;

  [[noreturn]] static void TooMany();

  std::vector<pixman_box32_t> boxes_;
  std::size_t bandStart_ = 0;  // first box of the last finished band
  std::size_t rowStart_ = 0;   // first box of the current row
  std::int32_t rowTop_ = 0, rowBottom_ = 0;
  bool rowVisible_ = false;
};
