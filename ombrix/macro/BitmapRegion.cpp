#include "ombrix/macro/BitmapRegion.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace {

// Rectangles per region made from the list: large pictures need few unions, and each region
// made from the list stays small.
constexpr std::size_t kBatch = 2000;

// Gathers the runs row by row. A full list becomes a region of its whole rows, so that every
// batch lies below the result gathered so far and joins it by appending; the runs of the row in
// progress start the next list. Only a row of more runs than a list holds is split.
class TRunCollector {
public:
  TRunCollector() { runs_.reserve(kBatch); }

  void Add(int x0, int x1, int y) {
    runs_.push_back({x0, y, x1, y + 1});
    if (runs_.size() < kBatch) return;
    const std::size_t whole = rowStart_ > 0 ? rowStart_ : runs_.size();
    Unite(std::span<const TRect>(runs_).first(whole));
    runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(whole));
    rowStart_ = 0;
  }

  void EndRow() { rowStart_ = runs_.size(); }

  // Also the last list when it is empty: a picture without runs gives an empty region.
  Region Result() {
    Unite(runs_);
    return std::move(*result_);
  }

private:
  void Unite(std::span<const TRect> runs) {
    Region part = Region::FromRects(runs);
    if (result_) result_->CombineWith(part, RGN_OR);
    else result_ = std::move(part);
  }

  std::vector<TRect> runs_;
  std::size_t rowStart_ = 0;  // where the runs of the row in progress begin
  std::optional<Region> result_;
};

}  // namespace

Region BitmapToRgn(const Bitmap& picture, TColor transColor, bool inverted) {
  // Rows are read in the 32-bit layout: B, G, R and a byte that does not count.
  Bitmap converted;
  const Bitmap* pixels = &picture;
  if (picture.PixelFormat() != pf32bit) {
    converted = picture;
    converted.SetPixelFormat(pf32bit);
    pixels = &converted;
  }
  // A pixel's blue, green and red as the low three bytes of a little-endian word.
  static_assert(std::endian::native == std::endian::little);
  const COLORREF rgb = ColorToRGB(transColor);
  const std::uint32_t key = static_cast<std::uint32_t>(GetBValue(rgb) | GetGValue(rgb) << 8 | GetRValue(rgb) << 16);

  TRunCollector runs;
  const int width = pixels->Width();
  for (int y = 0; y < pixels->Height(); ++y) {
    const std::uint8_t* row = pixels->ScanLine(y);
    auto inRun = [&](int x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + 4 * x, 4);
      return ((pixel & 0xFFFFFF) == key) == inverted;
    };
    for (int x = 0; x < width;) {
      if (!inRun(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && inRun(x)) ++x;
      runs.Add(start, x, y);
    }
    runs.EndRow();
  }
  return runs.Result();
}
