#pragma once
// A sequence kept in blocks of bounded size, for long lists that grow in the middle (a sorted list
// box): inserting or erasing moves the elements of one small block, not all that follow. The
// block sizes are kept as a Fenwick tree, so that finding an index and moving the blocks after a
// change both take a logarithmic number of steps.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

template <class T>
class BlockVector {
public:
  BlockVector() = default;
  explicit BlockVector(std::vector<T>&& elements) {
    for (T& e : elements) insert(size_, std::move(e));
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  T& operator[](std::size_t index) {
    const auto [block, offset] = Locate(index);
    return blocks_[block][offset];
  }
  const T& operator[](std::size_t index) const {
    const auto [block, offset] = Locate(index);
    return blocks_[block][offset];
  }

  // index may be size(), to append.
  void insert(std::size_t index, T value) {
    // Appending to a full last block starts a new one: a list filled in order stays in full blocks.
    if (blocks_.empty() || (index == size_ && blocks_.back().size() >= kMaxBlock)) AppendBlock();
    const auto [block, offset] =
        index == size_ ? std::pair{blocks_.size() - 1, blocks_.back().size()} : Locate(index);
    std::vector<T>& b = blocks_[block];
    b.insert(b.begin() + static_cast<std::ptrdiff_t>(offset), std::move(value));
    ++size_;
    Resized(block, 1);
    if (b.size() > kMaxBlock) Split(block);
  }

  void erase(std::size_t index) {
    const auto [block, offset] = Locate(index);
    std::vector<T>& b = blocks_[block];
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(offset));
    --size_;
    Resized(block, -1);
    // Small blocks join a neighbour, so that erasing cannot leave a long run of tiny ones.
    if (b.size() < kMaxBlock / 4 && blocks_.size() > 1) {
      const std::size_t first = block + 1 < blocks_.size() ? block : block - 1;
      Merge(first);
      if (blocks_[first].size() > kMaxBlock) Split(first);
    }
    if (blocks_.size() == 1 && blocks_[0].empty()) clear();
  }

  void clear() {
    blocks_.clear();
    sizes_.clear();
    size_ = 0;
  }

  // The number of leading elements for which goesBefore holds, the sequence being partitioned by
  // it (all that satisfy it first), as std::partition_point.
  template <class GoesBefore>
  std::size_t PartitionPoint(GoesBefore goesBefore) const {
    // The last block whose first element goes before, then the place inside it.
    const auto block = std::partition_point(blocks_.begin(), blocks_.end(),
                                            [&](const std::vector<T>& b) { return goesBefore(b.front()); });
    if (block == blocks_.begin()) return 0;
    const std::vector<T>& b = *std::prev(block);
    const std::size_t start = StartOf(static_cast<std::size_t>(block - blocks_.begin()) - 1);
    return start + static_cast<std::size_t>(std::partition_point(b.begin(), b.end(), goesBefore) - b.begin());
  }

  template <class Element, class Blocks>
  class Iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;

    Iterator() = default;
    Iterator(Blocks* blocks, std::size_t block) : blocks_(blocks), block_(block) {}
    Element& operator*() const { return (*blocks_)[block_][offset_]; }
    Element* operator->() const { return &**this; }
    Iterator& operator++() {
      if (++offset_ == (*blocks_)[block_].size()) {
        ++block_;
        offset_ = 0;
      }
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return block_ == other.block_ && offset_ == other.offset_; }

  private:
    Blocks* blocks_ = nullptr;
    std::size_t block_ = 0, offset_ = 0;
  };
  using iterator = Iterator<T, std::vector<std::vector<T>>>;
  using const_iterator = Iterator<const T, const std::vector<std::vector<T>>>;

  iterator begin() { return {&blocks_, 0}; }
  iterator end() { return {&blocks_, blocks_.size()}; }
  const_iterator begin() const { return {&blocks_, 0}; }
  const_iterator end() const { return {&blocks_, blocks_.size()}; }

private:
  static constexpr std::size_t kMaxBlock = 64;

  // The block holding index (below size()) and the place in it: a descent through the tree.
  std::pair<std::size_t, std::size_t> Locate(std::size_t index) const {
    std::size_t block = 0;  // blocks before the one found so far
    for (std::size_t step = std::bit_floor(sizes_.size()); step > 0; step /= 2)
      if (block + step <= sizes_.size() && sizes_[block + step - 1] <= index) {
        block += step;
        index -= sizes_[block - 1];
      }
    return {block, index};
  }

  // The number of elements in the blocks before block.
  std::size_t StartOf(std::size_t block) const {
    std::size_t start = 0;
    for (std::size_t i = block; i > 0; i &= i - 1) start += sizes_[i - 1];
    return start;
  }

  void Resized(std::size_t block, std::ptrdiff_t change) {
    for (std::size_t i = block + 1; i <= sizes_.size(); i += i & (~i + 1))
      sizes_[i - 1] += static_cast<std::size_t>(change);
  }

  // An empty block at the end. Its node covers the blocks up to it that the nodes before do not.
  void AppendBlock() {
    const std::size_t node = blocks_.size() + 1;
    const std::size_t covered = node & (~node + 1);
    sizes_.push_back(StartOf(node - 1) - StartOf(node - covered));
    blocks_.emplace_back().reserve(kMaxBlock + 1);
  }

  // After blocks come or go in the middle.
  void Rebuild() {
    sizes_.assign(blocks_.size(), 0);
    for (std::size_t i = 1; i <= sizes_.size(); ++i) {
      sizes_[i - 1] += blocks_[i - 1].size();
      const std::size_t parent = i + (i & (~i + 1));
      if (parent <= sizes_.size()) sizes_[parent - 1] += sizes_[i - 1];
    }
  }

  // Moves the upper half of a block into a new block after it.
  void Split(std::size_t block) {
    std::vector<T>& b = blocks_[block];
    const auto middle = b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2);
    std::vector<T> upper;
    upper.reserve(kMaxBlock + 1);  // blocks fill up again: grow each once
    upper.assign(std::make_move_iterator(middle), std::make_move_iterator(b.end()));
    b.erase(middle, b.end());
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
    Rebuild();
  }

  // Appends the block after first to first.
  void Merge(std::size_t first) {
    std::vector<T>& b = blocks_[first];
    std::vector<T>& next = blocks_[first + 1];
    b.insert(b.end(), std::make_move_iterator(next.begin()), std::make_move_iterator(next.end()));
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(first) + 1);
    Rebuild();
  }

  std::vector<std::vector<T>> blocks_;
  // Node i (from 1) holds the sizes of the blocks after i - lowbit(i) up to i.
  std::vector<std::size_t> sizes_;
  std::size_t size_ = 0;
};
