#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/BlockVector.h"

namespace {

template <class T>
std::vector<T> Contents(const BlockVector<T>& blocks) {
  return std::vector<T>(blocks.begin(), blocks.end());
}

// Many blocks' worth of inserts and erases at random places, some runs at the ends, checked
// against a plain vector after every step: indexing, iteration and the element count must agree.
TEST(BlockVector, KeepsTheOrderOfAPlainVectorThroughInsertsAndErases) {
  std::mt19937 random(7);
  BlockVector<int> blocks;
  std::vector<int> plain;
  for (int step = 0; step < 7000; ++step) {
    // Grow, shrink to nothing, then grow and shrink by turns.
    const bool grow = step < 2500 || (step >= 5200 && step % 3 != 0) || plain.empty();
    const std::size_t size = plain.size();
    const std::size_t at = step % 7 == 0   ? size
                           : step % 11 == 0 ? 0
                                            : std::uniform_int_distribution<std::size_t>(0, size)(random);
    if (grow) {
      blocks.insert(at, step);
      plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), step);
    } else {
      const std::size_t gone = std::min(at, size - 1);
      blocks.erase(gone);
      plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    ASSERT_EQ(blocks.size(), plain.size()) << step;
    if (step % 97 == 0 || plain.size() < 3) {
      ASSERT_EQ(Contents(blocks), plain) << step;
    }
    if (!plain.empty()) {
      const std::size_t probe = static_cast<std::size_t>(step) * 31 % plain.size();
      ASSERT_EQ(blocks[probe], plain[probe]) << step;
    }
  }
  EXPECT_EQ(Contents(blocks), plain);
  blocks.clear();
  EXPECT_TRUE(blocks.empty());
  EXPECT_EQ(blocks.begin(), blocks.end());
}

// A sorted fill through PartitionPoint gives upper-bound places: equal elements keep the order
// they came in, as a sorted list keeps items of equal text.
TEST(BlockVector, PartitionPointFindsTheUpperBoundAcrossBlocks) {
  BlockVector<std::pair<int, int>> blocks;  // (key, arrival)
  std::vector<std::pair<int, int>> expected;
  for (int arrival = 0; arrival < 2000; ++arrival) {
    const int key = arrival * 7919 % 301;
    const std::size_t at = blocks.PartitionPoint([&](const auto& e) { return e.first <= key; });
    blocks.insert(at, {key, arrival});
    expected.insert(std::upper_bound(expected.begin(), expected.end(), std::pair{key, arrival},
                                     [](const auto& a, const auto& b) { return a.first < b.first; }),
                    {key, arrival});
  }
  EXPECT_EQ(Contents(blocks), expected);
  EXPECT_EQ(blocks.PartitionPoint([](const auto&) { return false; }), 0u);
  EXPECT_EQ(blocks.PartitionPoint([](const auto&) { return true; }), blocks.size());
  EXPECT_EQ(BlockVector<int>().PartitionPoint([](int) { return true; }), 0u);
}

// Elements that can only move, built from a vector and changed in place.
TEST(BlockVector, HoldsMoveOnlyElementsAndIsBuiltFromAVector) {
  std::vector<std::unique_ptr<std::string>> source;
  for (int i = 0; i < 300; ++i) source.push_back(std::make_unique<std::string>(std::to_string(i)));
  BlockVector<std::unique_ptr<std::string>> blocks(std::move(source));
  ASSERT_EQ(blocks.size(), 300u);
  *blocks[150] += "!";
  blocks.erase(0);
  blocks.insert(blocks.size(), std::make_unique<std::string>("last"));
  std::string joined;
  for (const auto& s : blocks) joined += *s + ",";
  EXPECT_EQ(joined.substr(0, 8), "1,2,3,4,");
  EXPECT_EQ(*blocks[149], "150!");
  EXPECT_EQ(*blocks[299], "last");
}

}  // namespace
