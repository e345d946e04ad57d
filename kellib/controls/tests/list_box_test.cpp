// The auto-scrolling list box: its horizontal range follows the widest item as items come and
// go, whoever changes the list, measured with the real font.
#include "kellib/controls/tests/KelControlsFixture.h"

#include "kellib/controls/KelCtrls.h"
#include "platform/core/Exception.h"
#include "platform/user/ListBoxMessages.h"

namespace {

const std::string kShort = "ab", kLong = "a much longer item than the others", kMiddle = "a middle item";

class KelListBoxTest : public KelControlTest {
protected:
  KelListBoxTest() : list_(Make<TKelListBox>(MakeRoot(Bounds(0, 0, 300, 200)), Bounds(10, 10, 120, 100))) {
    list_.HandleNeeded();
  }

  // What the list was told its range is.
  int Range() { return static_cast<int>(list_.Perform(LB_GETHORIZONTALEXTENT)); }
  // The width of an item with its margin, in the list's font.
  int Width(const std::string& text) { return list_.Font()->Handle().TextExtent(text + "I").cx; }

  TKelListBox& list_;
};

TEST_F(KelListBoxTest, TheRangeFollowsTheWidestItemAsItemsComeAndGo) {
  ASSERT_LT(Width(kShort), Width(kMiddle));
  ASSERT_LT(Width(kMiddle), Width(kLong));
  EXPECT_EQ(Range(), 0);
  list_.Items()->Add(kShort);
  EXPECT_EQ(Range(), Width(kShort));
  list_.Items()->Add(kLong);
  EXPECT_EQ(Range(), Width(kLong));
  list_.Items()->Insert(0, kMiddle);
  EXPECT_EQ(Range(), Width(kLong));

  // Deleting a narrower item keeps the range; deleting the widest measures the rest again.
  list_.Items()->Delete(list_.Items()->IndexOf(kShort));
  EXPECT_EQ(Range(), Width(kLong));
  list_.Items()->Delete(list_.Items()->IndexOf(kLong));
  EXPECT_EQ(Range(), Width(kMiddle));

  // Messages from outside the Items list count as well.
  list_.Perform(LB_ADDSTRING, 0, ToLParam(kLong.c_str()));
  EXPECT_EQ(Range(), Width(kLong));
  list_.Perform(LB_DELETESTRING, 1);
  EXPECT_EQ(Range(), Width(kMiddle));

  list_.SetHorzScrollExtent(40);
  EXPECT_EQ(Range(), 40 + Width(kMiddle));
  list_.Items()->Clear();
  EXPECT_EQ(Range(), 40);
}

TEST_F(KelListBoxTest, AFixedExtentAloneWhenItemsDoNotCount) {
  list_.Items()->Add(kLong);
  list_.SetAutoHorzScroll(false);
  list_.SetHorzScrollExtent(500);
  EXPECT_EQ(Range(), 500);
  list_.Items()->Add(kLong + kLong);
  EXPECT_EQ(Range(), 500);
  list_.SetAutoHorzScroll(true);
  EXPECT_EQ(Range(), 500 + Width(kLong + kLong));

  // The list scrolls at most 65535 pixels: a larger range stops there rather than wrapping.
  list_.SetHorzScrollExtent(70000);
  EXPECT_EQ(Range(), 0xFFFF);
}

TEST_F(KelListBoxTest, ALargerFontWidensTheRangeAtOnce) {
  list_.Items()->Add(kMiddle);
  const int before = Range();
  list_.Font()->SetSize(list_.Font()->Size() * 2);
  EXPECT_EQ(Range(), Width(kMiddle));
  EXPECT_GT(Range(), before + before / 2);
}

TEST_F(KelListBoxTest, DeletingAnItemThatIsNotThereFailsAndChangesNothing) {
  list_.Items()->Add(kShort);
  EXPECT_THROW(list_.Perform(LB_DELETESTRING, 5), EListError);
  EXPECT_EQ(list_.Items()->Count(), 1);
  EXPECT_EQ(Range(), Width(kShort));
}

}  // namespace
