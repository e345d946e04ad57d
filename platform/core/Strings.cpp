#include "platform/core/Strings.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Filer.h"
#include "platform/core/ListIndex.h"
#include "platform/core/TextCase.h"
#include "platform/core/UpdateScope.h"

namespace {

// An empty string is quoted too: a list holding one empty string becomes "" in quotes, while an
// empty list gives no text at all.
bool NeedsQuotes(std::string_view s) {
  return s.empty() || std::any_of(s.begin(), s.end(), [](char c) {
           return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
         });
}

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

const TClassInfo& TStrings::StaticClass() {
  static const TClassInfo info = TClassBuilder<TStrings>("TStrings", TPersistent::StaticClass()).Build();
  return info;
}

int TStrings::Add(const std::string& s) {
  int index = Count();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  // Add may choose a sorted place or return a string already there, so the object goes to the
  // index it reports.
  int index = Add(s);
  SetObjects(index, object);
  return index;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  Insert(index, s);
  SetObjects(index, object);
}

void TStrings::AddStrings(const TStrings& strings) {
  WhileUpdating(*this, [&] {
    for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Strings(i), strings.Objects(i));
  });
}

int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(Strings(i), s) == 0) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (Objects(i) == object) return i;
  return -1;
}

int TStrings::CompareStrings(std::string_view a, std::string_view b) const {
  const int order = AnsiCompareText(a, b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) text += Strings(i) + "\r\n";
  return text;
}

void TStrings::SetText(std::string_view text) {
  WhileUpdating(*this, [&] {
    Clear();
    std::size_t start = 0;
    // A line end closes a line and does not open another: "a", CR LF, CR LF gives "a" and one
    // empty string, and a last line without a line end is still added.
    while (start < text.size()) {
      std::size_t end = text.find_first_of("\r\n", start);
      if (end == std::string_view::npos) end = text.size();
      Add(std::string(text.substr(start, end - start)));
      // Steps onto the LF of a CR LF pair, so that it does not count as a second line end.
      if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        ++end;
      start = end + 1;
    }
  });
}

std::string TStrings::CommaText() const {
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    if (i > 0) text += ',';
    std::string s = Strings(i);
    if (!NeedsQuotes(s)) {
      text += s;
      continue;
    }
    text += '"';
    for (char c : s) {
      // Quotes inside are doubled: say "hi" becomes "say ""hi""".
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

// Each round reads one item, then at most one comma with the blanks around it. For example, a "b,
// c", gives three items: a, then b, c in one piece, then an empty one for the trailing comma. Two
// commas in a row also give an empty item, because the unquoted branch stops at once.
void TStrings::SetCommaText(std::string_view text) {
  WhileUpdating(*this, [&] {
    Clear();
    std::size_t i = 0;
    auto skipBlanks = [&] { while (i < text.size() && IsBlank(text[i])) ++i; };
    skipBlanks();
    while (i < text.size()) {
      std::string item;
      if (text[i] == '"') {
        ++i;
        while (i < text.size()) {
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              item += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          item += text[i++];
        }
      } else {
        while (i < text.size() && text[i] != ',' && !IsBlank(text[i])) item += text[i++];
      }
      Add(item);
      skipBlanks();
      if (i < text.size() && text[i] == ',') {
        ++i;
        skipBlanks();
        if (i == text.size()) Add("");  // a trailing comma ends with an empty item
      }
    }
  });
}

void TStrings::BeginUpdate() {
  // The state is announced before the count rises, and in EndUpdate after it has fallen to zero;
  // otherwise Changing and Changed would see a nonzero count and notify nobody.
  if (updateCount_ == 0) SetUpdateState(true);
  ++updateCount_;
}

void TStrings::EndUpdate() {
  // A call without a matching BeginUpdate does nothing, so the count never goes negative.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Assign(const TPersistent* source) {
  const auto* strings = dynamic_cast<const TStrings*>(source);
  // Null lands here as well and ends in the base's EConvertError.
  if (!strings) return TPersistent::Assign(source);
  // Clearing first would destroy the very strings to be copied.
  if (strings == this) return;
  WhileUpdating(*this, [&] {
    Clear();
    AddStrings(*strings);
  });
}

void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Strings",
      [this](const TFormValue& value) {
        if (value.Kind() != TFormValue::TKind::List) throw EReadError("String list expected");
        WhileUpdating(*this, [&] {
          Clear();
          for (const TFormValue& line : value.List()) {
            if (line.Kind() != TFormValue::TKind::String) throw EReadError("String expected");
            Add(std::string(line.Text()));
          }
        });
      },
      [this] {
        std::vector<TFormValue> lines;
        lines.reserve(static_cast<std::size_t>(Count()));
        for (int i = 0; i < Count(); ++i) lines.push_back(TFormValue::OfString(Strings(i)));
        return TFormValue::OfList(std::move(lines));
      },
      Count() > 0);
}

const TEnumInfo& EnumInfo(TDuplicates) {
  static const TEnumInfo info("TDuplicates", {"dupIgnore", "dupAccept", "dupError"});
  return info;
}

const TClassInfo& TStringList::StaticClass() {
  static const TClassInfo info = TClassBuilder<TStringList>("TStringList", TStrings::StaticClass()).Build();
  return info;
}

std::string TStringList::Strings(int index) const {
  CheckListIndex(index, Count());
  return items_[index].text;
}

void TStringList::SetStrings(int index, const std::string& s) {
  CheckListIndex(index, Count());
  // A new text in place could break the order that Find needs.
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  Changing();
  items_[index].text = s;
  Changed();
}

TObject* TStringList::Objects(int index) const {
  CheckListIndex(index, Count());
  return items_[index].object;
}

void TStringList::SetObjects(int index, TObject* object) {
  CheckListIndex(index, Count());
  Changing();
  items_[index].object = object;
  Changed();
}

void TStringList::Insert(int index, const std::string& s) {
  if (sorted_) throw EListError("Operation not allowed on sorted list");
  // An index equal to Count() is valid and appends.
  if (index < 0 || index > Count()) ListIndexError(index);
  InsertItem(index, s);
}

// Leaves out the sorted check of Insert, so that Add can place a string in a sorted list. The
// caller vouches for the index.
void TStringList::InsertItem(int index, const std::string& s) {
  Changing();
  items_.insert(items_.begin() + index, Item{s, nullptr});
  Changed();
}

void TStringList::Delete(int index) {
  CheckListIndex(index, Count());
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list notifies nobody.
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

int TStringList::Add(const std::string& s) {
  if (!sorted_) return TStrings::Add(s);
  int index;
  // Find sets index whether or not it succeeds. With dupAccept a repeated string is inserted ahead
  // of its equals.
  if (Find(s, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EListError("String list does not allow duplicates");
  }
  InsertItem(index, s);
  return index;
}

int TStringList::IndexOf(std::string_view s) const {
  if (!sorted_) return TStrings::IndexOf(s);
  int index;
  return Find(s, index) ? index : -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
  // Binary search for the first string not below s.
  int low = 0, high = Count();
  // Items before low compare below s, and items from high on do not. In b, d, f the search for e
  // tries d, then f, and ends with index 2 and false; among equal strings it ends at the first.
  while (low < high) {
    int mid = (low + high) / 2;
    if (CompareStrings(items_[mid].text, s) < 0)
      low = mid + 1;
    else
      high = mid;
  }
  index = low;
  return low < Count() && CompareStrings(items_[low].text, s) == 0;
}

void TStringList::Sort() {
  Changing();
  // Stable, so strings that compare as equal keep their order.
  std::stable_sort(items_.begin(), items_.end(), [this](const Item& a, const Item& b) {
    return CompareStrings(a.text, b.text) < 0;
  });
  Changed();
}

// Turning sorting off leaves the items where they are and only lifts the restrictions.
void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  if (sorted) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
  if (caseSensitive == caseSensitive_) return;
  caseSensitive_ = caseSensitive;
  // The new comparison may order the items differently, and Find would miss strings in the old
  // order.
  if (sorted_) Sort();
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
  // Compares by byte values, so "Zebra" comes before "apple"; without case sensitivity it comes
  // after.
  if (caseSensitive_) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return TStrings::CompareStrings(a, b);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

void TStringList::Changing() {
  // During an update this does nothing; SetUpdateState makes the one call at each end of it.
  if (UpdateCount() == 0 && onChanging_.Assigned()) onChanging_(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && onChange_.Assigned()) onChange_(this);
}
