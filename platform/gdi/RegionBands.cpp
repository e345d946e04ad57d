#include "platform/gdi/RegionBands.h"

#include <algorithm>
#include <limits>

#include "platform/gdi/RegionImpl.h"

namespace {
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
std::int32_t Clamp(std::int64_t v) { return static_cast<std::int32_t>(std::clamp(v, kMin, kMax)); }

// Rows beyond this many rectangles would take hundreds of megabytes: such a shape is refused.
constexpr std::size_t kMaxRects = std::size_t{1} << 22;
}  // namespace

void RegionBands::BeginRow(std::int64_t top, std::int64_t bottom) {
  rowTop_ = Clamp(top);
  rowBottom_ = Clamp(bottom);
  rowVisible_ = rowTop_ < rowBottom_;
  rowStart_ = boxes_.size();
}

void RegionBands::AddSpan(std::int64_t left, std::int64_t right) {
  const std::int32_t l = Clamp(left), r = Clamp(right);
  if (!rowVisible_ || l >= r) return;
  if (boxes_.size() > rowStart_ && boxes_.back().x2 >= l) {
    boxes_.back().x2 = std::max(boxes_.back().x2, r);
    return;
  }
  if (boxes_.size() >= kMaxRects) throw ERegionError("The region has too many rectangles to be built");
  boxes_.push_back({l, rowTop_, r, rowBottom_});
}

bool RegionBands::EndRow() {
  const std::size_t rowCount = boxes_.size() - rowStart_;
  const std::size_t bandCount = rowStart_ - bandStart_;
  const bool repeats = rowCount > 0 && rowCount == bandCount &&
                       boxes_[bandStart_].y2 == rowTop_ &&
                       std::equal(boxes_.begin() + static_cast<std::ptrdiff_t>(bandStart_),
                                  boxes_.begin() + static_cast<std::ptrdiff_t>(rowStart_),
                                  boxes_.begin() + static_cast<std::ptrdiff_t>(rowStart_),
                                  [](const pixman_box32_t& a, const pixman_box32_t& b) {
                                    return a.x1 == b.x1 && a.x2 == b.x2;
                                  });
  if (repeats) {
    for (std::size_t i = bandStart_; i < rowStart_; ++i) boxes_[i].y2 = rowBottom_;
    boxes_.resize(rowStart_);
  } else if (rowCount > 0) {
    bandStart_ = rowStart_;
  }
  rowStart_ = boxes_.size();
  return repeats;
}

Region RegionBands::Build() const { return RegionFromBoxes(boxes_); }
