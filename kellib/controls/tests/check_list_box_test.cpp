// The auto-scrolling check list box: the range has room for the check box before the items.
#include "kellib/controls/tests/KelControlsFixture.h"

#include "kellib/controls/KelChLst.h"
#include "platform/gdi/Edges.h"

namespace {

// The check list box keeps the box and a pixel either side before each item.
constexpr int kCheckWidth = CHECKBOX_SIZE + 2;

class KelCheckListBoxTest : public KelControlTest {
protected:
  KelCheckListBoxTest()
      : list_(Make<TKelCheckListBox>(MakeRoot(Bounds(0, 0, 300, 200)), Bounds(10, 10, 120, 100))) {
    list_.HandleNeeded();
  }
  int Range() { return static_cast<int>(list_.Perform(LB_GETHORIZONTALEXTENT)); }
  int Width(const std::string& text) { return list_.Font()->Handle().TextExtent(text + "I").cx; }

  TKelCheckListBox& list_;
};

TEST_F(KelCheckListBoxTest, TheRangeHoldsTheCheckBoxEvenWhenEmpty) {
  EXPECT_EQ(Range(), kCheckWidth);
  list_.Items()->Add("a fairly long item");
  list_.Items()->Add("short");
  EXPECT_EQ(Range(), Width("a fairly long item") + kCheckWidth);
  list_.SetHorzScrollExtent(30);
  EXPECT_EQ(Range(), 30 + Width("a fairly long item") + kCheckWidth);
  list_.Items()->Delete(0);
  EXPECT_EQ(Range(), 30 + Width("short") + kCheckWidth);
  list_.SetAutoHorzScroll(false);
  EXPECT_EQ(Range(), 30 + kCheckWidth);
  list_.Items()->Clear();
  EXPECT_EQ(Range(), 30 + kCheckWidth);
}

}  // namespace
