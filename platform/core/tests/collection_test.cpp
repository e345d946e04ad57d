/*
 * Exercises an owned, ordered collection: positions, deletion, change reports and assignment. The
 * Updates vector gains one entry per report, the changed item or null for the whole collection, so
 * the tests empty it before the step they measure.
 */
#include <gtest/gtest.h>

#include "platform/core/tests/FormTestClasses.h"

namespace {

std::vector<std::string> Texts(const TTestItems& items) {
  std::vector<std::string> v;
  for (int i = 0; i < items.Count(); ++i) v.push_back(items.Items(i)->Text());
  return v;
}

using Texts_ = std::vector<std::string>;

TEST(Collection, ItemsAreTypedOrderedAndOwned) {
  TTestItems items;
  TTestItem* first = items.Add();
  first->SetText("first");
  items.Add()->SetText("second");
  items.Add()->SetText("third");
  EXPECT_EQ(items.Items(1)->Index(), 1);
  EXPECT_EQ(first->Collection(), &items);

  // Moving index 2 to 0 pushes the other two up by one, so Delete(1) then removes "first".
  items.Items(2)->SetIndex(0);
  EXPECT_EQ(Texts(items), (Texts_{"third", "first", "second"}));
  items.Delete(1);
  EXPECT_EQ(Texts(items), (Texts_{"third", "second"}));
  delete items.Items(0);  // an item destroyed directly leaves its collection
  EXPECT_EQ(Texts(items), (Texts_{"second"}));

  EXPECT_THROW(items.Items(1), EListError);
  EXPECT_THROW(items.Items(0)->SetIndex(3), EListError);
  EXPECT_EQ(items.Items(0)->DisplayName(), "second");
  EXPECT_EQ(items.Add()->DisplayName(), "TTestItem");
}

TEST(Collection, UpdatesReportTheChangedItemOrTheWhole) {
  TTestItems items;
  TTestItem* item = items.Add();
  EXPECT_EQ(items.Updates, std::vector<TCollectionItem*>{nullptr}) << "an added item changes the whole";
  items.Updates.clear();

  item->SetText("changed");
  EXPECT_EQ(items.Updates, std::vector<TCollectionItem*>{item});
  items.Updates.clear();

  // Two additions, two text changes and a deletion inside the bracket collapse into a single null
  // report at EndUpdate.
  items.BeginUpdate();
  items.Add()->SetText("b");
  items.Add()->SetText("c");
  items.Delete(0);
  EXPECT_TRUE(items.Updates.empty());
  items.EndUpdate();
  EXPECT_EQ(items.Updates, std::vector<TCollectionItem*>{nullptr});
}

TEST(Collection, AssignCopiesItemByItemAndNotifiesOnce) {
  TTestItems a, b;
  a.Add()->SetText("x");
  a.Add()->SetWeight(2.5);
  b.Add()->SetText("old");
  // Filling b has already reported changes, so the list is emptied to leave just what Assign
  // reports.
  b.Updates.clear();
  b.Assign(&a);
  EXPECT_EQ(Texts(b), (Texts_{"x", ""}));
  EXPECT_EQ(b.Items(1)->Weight(), 2.5);
  EXPECT_EQ(b.Updates, std::vector<TCollectionItem*>{nullptr});

  // The message names TCollection as the target, although b is a TTestItems.
  TStringList lines;
  try {
    b.Assign(&lines);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TStringList to a TCollection");
  }
}

}  // namespace
