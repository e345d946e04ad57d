#include "platform/gdi/TextCarets.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/gdi/BidiText.h"
#include "platform/gdi/FontData.h"

TextCarets::TextCarets(const Font& font, std::string_view utf8, bool rightToLeftReading) {
  const VisualText v = ReorderText(utf8, rightToLeftReading);
  left_.assign(v.count, 0);
  right_.assign(v.count, 0);
  rtl_.assign(v.count, 0);
  visual_ = v.logical;
  const FontData& data = font.Data();
  for (std::size_t i = 0; i < v.chars.size(); ++i) {
    const std::size_t c = v.logical[i];
    left_[c] = width_;
    width_ += data.Advance(v.chars[i]);
    right_[c] = width_;
    rtl_[c] = v.levels[i] & 1;
  }
  order_.resize(v.count + 1);
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  // Positions at one x keep their logical order, so every one of them is reached.
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return CaretX(a) < CaretX(b); });
}

int TextCarets::CaretX(std::size_t pos) const {
  const std::size_t n = Count();
  if (n == 0) return 0;
  if (pos < n) return rtl_[pos] ? right_[pos] : left_[pos];
  return rtl_[n - 1] ? left_[n - 1] : right_[n - 1];
}

std::size_t TextCarets::Rank(std::size_t pos) const {
  return static_cast<std::size_t>(std::find(order_.begin(), order_.end(), std::min(pos, Count())) - order_.begin());
}

std::size_t TextCarets::Right(std::size_t pos) const {
  const std::size_t rank = Rank(pos);
  return order_[std::min(rank + 1, order_.size() - 1)];
}

std::size_t TextCarets::Left(std::size_t pos) const {
  const std::size_t rank = Rank(pos);
  return order_[rank == 0 ? 0 : rank - 1];
}

std::size_t TextCarets::PosAt(int x) const {
  std::size_t best = order_.front();
  for (std::size_t pos : order_)
    if (std::abs(CaretX(pos) - x) < std::abs(CaretX(best) - x)) best = pos;
  return best;
}

std::vector<std::pair<int, int>> TextCarets::Spans(std::size_t from, std::size_t to) const {
  if (from > to) std::swap(from, to);
  std::vector<std::pair<int, int>> spans;
  for (std::size_t c : visual_) {
    if (c < from || c >= to || left_[c] == right_[c]) continue;
    if (!spans.empty() && spans.back().second == left_[c]) spans.back().second = right_[c];
    else spans.emplace_back(left_[c], right_[c]);
  }
  return spans;
}
