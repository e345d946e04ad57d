// An area gathered piece by piece reads as the union of its pieces, with what was removed taken
// out, however many pieces came between two reads.
#include <gtest/gtest.h>

#include <random>

#include "platform/user/GatheredArea.h"

TEST(GatheredArea, ReadsAsTheUnionOfItsPieces) {
  for (const int pieces : {1, 50, 5000}) {  // the last folds its pieces several times on the way
    SCOPED_TRACE(pieces);
    std::mt19937 rng(static_cast<unsigned>(pieces));
    std::uniform_int_distribution<int> at(0, 300), size(1, 12);
    GatheredArea area;
    Region expected;
    EXPECT_TRUE(area.IsEmpty());
    for (int i = 0; i < pieces; ++i) {
      const TRect r = Bounds(at(rng), at(rng), size(rng), size(rng));
      if (i % 3 == 0) area.Add(Region::Rect(r).Offsetted(1, 2));
      else area.Add(r.Offset(1, 2));
      expected.CombineWith(Region::Rect(r.Offset(1, 2)), RGN_OR);
      if (i % 997 == 0) {
        EXPECT_EQ(area.ToRegion(), expected);  // a read between the pieces
      }
    }
    area.Add(TRect{10, 10, 10, 40});  // empty: adds nothing
    EXPECT_FALSE(area.IsEmpty());
    EXPECT_EQ(area.ToRegion(), expected);

    const Region hole = Region::Rect(0, 0, 150, 150);
    area.Remove(hole);
    area.Add(TRect{400, 400, 410, 410});
    expected.CombineWith(hole, RGN_DIFF);
    expected.CombineWith(Region::Rect(400, 400, 410, 410), RGN_OR);
    EXPECT_EQ(area.ToRegion(), expected);

    area.Clear();
    EXPECT_TRUE(area.IsEmpty());
    EXPECT_TRUE(area.ToRegion().IsEmpty());
  }
}
