#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ListBoxFixture.h"
#include "platform/core/TextCase.h"

namespace {

// A list box whose WndProc override records the list messages it sees, with their text.
class TWatchedListBox : public TListBox {
public:
  using TListBox::TListBox;
  // In order of arrival; the tests clear it after the box is made, to drop what making it logged.
  std::vector<std::string> seen;

  void WndProc(TMessage& message) override {
    switch (message.Msg) {
      case LB_ADDSTRING: seen.push_back(std::string("add ") + FromLParam<const char>(message.LParam)); break;
      case LB_INSERTSTRING:
        seen.push_back("insert " + std::to_string(static_cast<int>(message.WParam)) + " " +
                       FromLParam<const char>(message.LParam));
        break;
      case LB_DELETESTRING: seen.push_back("delete " + std::to_string(static_cast<int>(message.WParam))); break;
      case LB_RESETCONTENT: seen.push_back("reset"); break;
      case WM_SETFONT: seen.push_back("font"); break;
    }
    // The inherited procedure does the actual work, so every message goes on to it, logged or not;
    // without this call no item would be stored.
    TListBox::WndProc(message);
  }
};

std::vector<std::string> Contents(TCustomListBox& box) {
  std::vector<std::string> out;
  for (int i = 0; i < box.Items()->Count(); ++i) out.push_back(box.Items()->Strings(i));
  return out;
}

using ListBoxMessages = ListBoxTest;

TEST_F(ListBoxMessages, AWndProcOverrideSeesEveryChangeOfTheItemsOnce) {
  auto& box = MakeList<TWatchedListBox>(Bounds(10, 10, 150, 100));
  box.seen.clear();
  EXPECT_EQ(box.Items()->Add("Alpha"), 0);
  EXPECT_EQ(box.seen, std::vector<std::string>{"add Alpha"});
  EXPECT_EQ(Contents(box), std::vector<std::string>{"Alpha"});  // arrived exactly once

  box.Items()->Insert(0, "Zero");
  box.Items()->Add("Beta");
  // Takes out Alpha, which the insertion of Zero moved from 0 to 1.
  box.Items()->Delete(1);
  // Someone else talking to the window is seen the same way.
  SendMessage(box.Handle(), LB_ADDSTRING, 0, ToLParam("Gamma"));
  EXPECT_EQ(Contents(box), (std::vector<std::string>{"Zero", "Beta", "Gamma"}));
  box.Items()->Clear();
  EXPECT_EQ(box.seen, (std::vector<std::string>{"add Alpha", "insert 0 Zero", "add Beta", "delete 1",
                                                "add Gamma", "reset"}));
  EXPECT_EQ(box.Items()->Count(), 0);
}

TEST_F(ListBoxMessages, AFontChangeReachesTheWindowProcedure) {
  auto& box = MakeList<TWatchedListBox>(Bounds(10, 10, 150, 100), {"One"});
  box.seen.clear();
  box.Font()->SetHeight(-20);
  EXPECT_EQ(box.seen, std::vector<std::string>{"font"});
  // A negative height asks for the character height without internal leading, so the row height is
  // compared with the font's metrics and not with 20.
  EXPECT_EQ(box.ItemHeight(), box.Font()->Handle().Metrics().tmHeight);
}

TEST_F(ListBoxMessages, AnIndexWithoutAnItemIsAListIndexErrorAndChangesNothing) {
  auto& box = MakeList(Bounds(10, 10, 150, 100), {"A", "B", "C"});
  // One below the first, one past the last and one far off. Calls on the control throw EListError,
  // while the messages report LB_ERR.
  for (int bad : {-1, 3, 1000}) {
    SCOPED_TRACE(bad);
    try {
      box.Items()->Strings(bad);
      ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
    }
    EXPECT_EQ(box.Perform(LB_DELETESTRING, static_cast<WPARAM>(bad)), LB_ERR);
    EXPECT_EQ(box.Perform(LB_GETTEXTLEN, static_cast<WPARAM>(bad)), LB_ERR);
    EXPECT_THROW(box.Items()->Delete(bad), EListError);
    EXPECT_THROW(box.Items()->Objects(bad), EListError);
    EXPECT_THROW(box.Selected(bad), EListError);
    EXPECT_EQ(Contents(box), (std::vector<std::string>{"A", "B", "C"}));
  }
  EXPECT_THROW(box.Items()->Insert(5, "far"), EListError);
  EXPECT_EQ(box.Items()->Count(), 3);
}

TEST_F(ListBoxMessages, ItemDataAndTheSelectionFollowTheItems) {
  auto& box = MakeList(Bounds(10, 10, 150, 100), {"A", "B", "C"});
  // Sits on the stack: the list is given its address and must not delete it.
  TObject marker;
  box.Items()->SetObjects(2, &marker);
  box.SetItemIndex(2);
  box.Items()->Insert(0, "first");
  // The insertion at 0 pushed C from 2 to 3, and its selection and object went along.
  EXPECT_EQ(box.ItemIndex(), 3);
  EXPECT_EQ(box.Items()->Objects(3), &marker);
  EXPECT_EQ(box.Items()->IndexOfObject(&marker), 3);
  box.Items()->SetStrings(3, "renamed");
  EXPECT_EQ(box.Items()->Objects(3), &marker);
  EXPECT_EQ(box.ItemIndex(), 3);
  box.Items()->Delete(3);
  // Deleting the selected item selects no neighbour in its place.
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(box.Perform(LB_SETCURSEL, 7), LB_ERR);
}

TEST_F(ListBoxMessages, ASortedListPutsEachItemInItsPlace) {
  auto& box = MakeList(Bounds(10, 10, 150, 100), {"pear", "Apple", "fig"});
  box.SetItemIndex(0);  // pear
  box.SetSorted(true);
  EXPECT_EQ(Contents(box), (std::vector<std::string>{"Apple", "fig", "pear"}));
  EXPECT_EQ(box.Items()->Strings(box.ItemIndex()), "pear");
  EXPECT_EQ(box.Items()->Add("banana"), 1);
  // Case is ignored in sorting: by character codes the capital Z would come before banana.
  EXPECT_EQ(box.Items()->Add("Zucchini"), 4);
  EXPECT_EQ(Contents(box), (std::vector<std::string>{"Apple", "banana", "fig", "pear", "Zucchini"}));
}

// Many more items than one block of the list's storage, in scrambled order, with letters of
// every case and a few beyond ASCII: each lands where a plain sorted vector puts it (after the
// items equal to it), the selection stays on its item, and finding and deleting see the order.
TEST_F(ListBoxMessages, ALongSortedListKeepsItsOrderIndexesAndSelection) {
  auto& box = MakeList(Bounds(10, 10, 150, 100));
  box.SetSorted(true);
  const auto before = [](const std::string& a, const std::string& b) {
    return CompareText(AnsiUpperCase(a), AnsiUpperCase(b)) < 0;
  };
  const char* const stems[] = {"item", "ITEM", "Äpfel", "äpfel", "zebra", "Ωmega", "z"};
  std::vector<std::string> expected;
  std::string selected;
  for (int i = 0; i < 1500; ++i) {
    const std::string text = std::string(stems[i % 7]) + " " + std::to_string(i * 7919 % 211);
    const auto place = std::upper_bound(expected.begin(), expected.end(), text, before);
    const int index = static_cast<int>(place - expected.begin());
    ASSERT_EQ(box.Items()->Add(text), index) << text;
    expected.insert(place, text);
    if (i == 40) {
      box.SetItemIndex(index);
      selected = text;
    }
  }
  EXPECT_EQ(Contents(box), expected);
  ASSERT_GE(box.ItemIndex(), 0);
  EXPECT_EQ(box.Items()->Strings(box.ItemIndex()), selected);

  struct Find {
    int start;
    const char* text;
    bool exact;
  };
  const Find finds[] = {{-1, "ÄPFEL 1", false}, {700, "ITEM 5", false}, {1499, "zebra", false},
                        {-1, "z 3", true},       {300, "äpfel 7", true}, {-1, "nothing", false}};
  for (const Find& f : finds) {
    LRESULT found = LB_ERR;
    const std::string wanted = AnsiUpperCase(f.text);
    for (int n = 0; n < 1500 && found == LB_ERR; ++n) {
      const int i = (f.start + 1 + n) % 1500;
      const std::string item = AnsiUpperCase(expected[static_cast<std::size_t>(i)]);
      if (f.exact ? item == wanted : item.starts_with(wanted)) found = i;
    }
    EXPECT_EQ(box.Perform(f.exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING, static_cast<WPARAM>(f.start),
                          ToLParam(f.text)),
              found)
        << f.text;
  }

  for (int i = 0; i < 1200; ++i) {
    const int gone = i * 131 % static_cast<int>(expected.size());
    if (expected[static_cast<std::size_t>(gone)] == selected) continue;
    box.Items()->Delete(gone);
    expected.erase(expected.begin() + gone);
  }
  EXPECT_EQ(Contents(box), expected);
  EXPECT_EQ(box.Items()->Strings(box.ItemIndex()), selected);
  EXPECT_EQ(box.Perform(LB_GETCURSEL), box.ItemIndex());
}

TEST_F(ListBoxMessages, ItemsAndSelectionSurviveANewWindow) {
  auto& box = MakeList(Bounds(10, 10, 150, 60), {"A", "B", "C", "D", "E", "F", "G", "H"});
  box.SetMultiSelect(true);
  // The selected items 1 and 6 and the top item 3 have to be carried over to the new window, which
  // starts out without them.
  box.SetSelected(1, true);
  box.SetSelected(6, true);
  box.SetTopIndex(3);
  const HWND old = box.Handle();
  box.SetBorderStyle(bsNone);  // makes the window again
  ui_.RunUntilIdle();
  EXPECT_NE(box.Handle(), old);
  EXPECT_EQ(box.Items()->Count(), 8);
  EXPECT_EQ(box.SelCount(), 2);
  EXPECT_TRUE(box.Selected(6));
  EXPECT_EQ(box.TopIndex(), 3);
  EXPECT_TRUE(GetWindowLongPtr(box.Handle(), GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ListBoxMessages, ItemsCanBeFilledBeforeTheControlHasAParent) {
  auto* box = new TListBox(&root_);
  // There is no window yet to hold the lines, so the control keeps them and the selection and
  // gives both to the window made later.
  box->Items()->SetText("one\ntwo\nthree");
  box->SetItemIndex(1);
  box->SetBounds(5, 5, 100, 80);
  box->SetParent(&root_);
  ui_.RunUntilIdle();
  EXPECT_EQ(SendMessage(box->Handle(), LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessage(box->Handle(), LB_GETCURSEL, 0, 0), 1);
}

}  // namespace
