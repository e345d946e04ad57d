/*
 * Exercises TStringList: splitting and joining text, comma text, sorting, attached objects, index
 * errors and change events. Contents copies a list into a vector, so a whole list can be compared
 * with the expected Lines in one check. Each test starts with new lists, but the steps inside a
 * test often build on the ones before, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/core/Strings.h"

namespace {

std::vector<std::string> Contents(const TStrings& s) {
  std::vector<std::string> v;
  for (int i = 0; i < s.Count(); ++i) v.push_back(s.Strings(i));
  return v;
}

using Lines = std::vector<std::string>;

TEST(StringList, TextJoinsWithCrLfAndSplitsAtAnyLineEnd) {
  struct Case {
    const char* text;
    Lines lines;
  };
  // A line end closes a line instead of separating two, so one at the end of the text adds no
  // empty string, while "\r\n\r\n" holds two empty lines. CR LF counts as a single end.
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"\r\n\r\n", {"", ""}},
      {"x\n\ny", {"x", "", "y"}},
  };
  for (const Case& c : cases) {
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(Contents(list), c.lines) << c.text;
  }
  TStringList list;
  list.SetText("a\nb");
  // The last line gets a line end too, so the text that comes out can be longer than the text that
  // went in.
  EXPECT_EQ(list.Text(), "a\r\nb\r\n");
}

TEST(StringList, CommaTextQuotesWhatNeedsItAndSplitsAtBlanks) {
  TStringList list;
  for (const char* s : {"plain", "two words", "say \"hi\"", "", "a,b"}) list.Add(s);
  // A blank, a quote or a comma makes an entry quoted, and quotes inside it are doubled. The empty
  // string is written as "" so that it stays visible between the commas.
  EXPECT_EQ(list.CommaText(), R"(plain,"two words","say ""hi""","","a,b")");

  TStringList back;
  back.SetCommaText(list.CommaText());
  EXPECT_EQ(Contents(back), Contents(list));

  // Outside quotes a blank separates entries as a comma does, but the blank after "b," adds none.
  // Two commas in a row and a comma at the end each give an empty string.
  back.SetCommaText("a b, c,,d,");
  EXPECT_EQ(Contents(back), (Lines{"a", "b", "c", "", "d", ""}));
}

TEST(StringList, SortedListsKeepOrderAndHandleDuplicatesAsAsked) {
  TStringList list;
  for (const char* s : {"pear", "Apple", "fig"}) list.Add(s);
  list.SetSorted(true);
  EXPECT_EQ(Contents(list), (Lines{"Apple", "fig", "pear"}));
  // Add returns the place the sorting chose: "banana" goes between "Apple" and "fig", which moves
  // "pear" from 2 to 3.
  EXPECT_EQ(list.Add("banana"), 1);
  EXPECT_EQ(list.IndexOf("PEAR"), 3);
  EXPECT_EQ(list.IndexOf("kiwi"), -1);

  EXPECT_EQ(list.Add("apple"), 0) << "dupIgnore gives the index of the one already there";
  EXPECT_EQ(list.Count(), 4);
  list.SetDuplicates(dupAccept);
  list.Add("apple");
  EXPECT_EQ(list.Count(), 5);
  list.SetDuplicates(dupError);
  // "FIG" clashes with "fig" because comparison still ignores case at this point.
  EXPECT_THROW(list.Add("FIG"), EListError);
  EXPECT_THROW(list.Insert(0, "zzz"), EListError) << "a sorted list decides the places";

  list.SetCaseSensitive(true);
  EXPECT_EQ(list.IndexOf("PEAR"), -1);

  // Case is ignored beyond ASCII too.
  TStringList words;
  // This list is not sorted, so the indexes found are simply the order of adding.
  for (const char* s : {"Жук", "ёлка", "Über"}) words.Add(s);
  EXPECT_EQ(words.IndexOf("ЖУК"), 0);
  EXPECT_EQ(words.IndexOf("ЁЛКА"), 1);
  EXPECT_EQ(words.IndexOf("über"), 2);
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
  TStringList a, b;
  TStringList marker;
  a.AddObject("one", &marker);
  a.Add("two");
  // Objects are only compared by address here, so any object will do, even the list itself.
  // Inserting at 0 moves "one" and its marker to index 1, and the Delete below moves them back.
  a.InsertObject(0, "zero", &a);
  EXPECT_EQ(a.Objects(1), &marker);
  EXPECT_EQ(a.IndexOfObject(&a), 0);
  b.Assign(&a);
  EXPECT_EQ(Contents(b), (Lines{"zero", "one", "two"}));
  EXPECT_EQ(b.Objects(1), &marker);
  a.Delete(0);
  EXPECT_EQ(a.Objects(0), &marker);
}

TEST(StringList, BadIndexesNameTheIndex) {
  TStringList list;
  list.Add("only");
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // The list holds one string, so index 1 is already out of bounds for reading. Insert also
  // accepts an index equal to Count, so its first bad index is 2.
  const Case cases[] = {
      {[&] { list.Strings(1); }, "List index out of bounds (1)"},
      {[&] { list.SetStrings(-1, "x"); }, "List index out of bounds (-1)"},
      {[&] { list.Delete(5); }, "List index out of bounds (5)"},
      {[&] { list.Insert(2, "x"); }, "List index out of bounds (2)"},
      {[&] { list.Objects(1); }, "List index out of bounds (1)"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.message;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  list.Insert(1, "end");  // inserting at Count appends
  EXPECT_EQ(Contents(list), (Lines{"only", "end"}));
}

TEST(StringList, ChangeNotificationsFoldInsideAnUpdate) {
  TStringList list;
  std::vector<std::string> events;
  // Both handlers record Count at the moment they run, which shows that one comes before the list
  // is altered and the other after.
  list.SetOnChanging(TNotifyEvent([&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    events.push_back("changing " + std::to_string(list.Count()));
  }));
  list.SetOnChange(TNotifyEvent([&](TObject*) { events.push_back("change " + std::to_string(list.Count())); }));

  list.Add("a");
  EXPECT_EQ(events, (Lines{"changing 0", "change 1"}));
  events.clear();

  // Updates nest, and the inner EndUpdate reports nothing. Count runs 1, 2, 1, 2 through the
  // steps, so the two events carry the count before the first change and after the last.
  list.BeginUpdate();
  list.Add("b");
  list.BeginUpdate();
  list.Delete(0);
  list.EndUpdate();
  list.Add("c");
  list.EndUpdate();
  EXPECT_EQ(events, (Lines{"changing 1", "change 2"}));

  events.clear();
  list.SetText("x\ny\nz");
  EXPECT_EQ(events, (Lines{"changing 2", "change 3"})) << "setting the text notifies once";
}

}  // namespace
