#pragma once
// Lists of strings, each with an optional associated object (not owned). TStrings is the
// interface controls implement over their own storage (a list box's items); TStringList keeps
// the strings itself, optionally sorted.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/Object.h"

class TStrings : public TPersistent {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  virtual int Count() const = 0;
  // EListError "List index out of bounds (N)" for a bad index, here and below.
  virtual std::string Strings(int index) const = 0;
  virtual void SetStrings(int index, const std::string& s) = 0;
  virtual TObject* Objects(int index) const = 0;
  virtual void SetObjects(int index, TObject* object) = 0;
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  // The index the string went to (the end, or its sorted place).
  virtual int Add(const std::string& s);
  int AddObject(const std::string& s, TObject* object);
  void InsertObject(int index, const std::string& s, TObject* object);
  void AddStrings(const TStrings& strings);
  virtual int IndexOf(std::string_view s) const;
  int IndexOfObject(const TObject* object) const;

  // Every line followed by CR LF; setting splits at CR LF, CR or LF.
  std::string Text() const;
  void SetText(std::string_view text);
  // The strings separated by commas, each quoted in double quotes when it holds a blank, a
  // comma or a quote; setting also splits at unquoted blanks.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  // Changes between BeginUpdate and the matching EndUpdate notify once, at the end.
  void BeginUpdate();
  void EndUpdate();

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

protected:
  virtual void SetUpdateState(bool updating);
  int UpdateCount() const { return updateCount_; }
  // How IndexOf and sorting compare; the base ignores the case of the European alphabets.
  virtual int CompareStrings(std::string_view a, std::string_view b) const;

private:
  int updateCount_ = 0;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };
const TEnumInfo& EnumInfo(TDuplicates);

class TStringList : public TStrings {
public:
  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Strings(int index) const override;
  void SetStrings(int index, const std::string& s) override;
  TObject* Objects(int index) const override;
  void SetObjects(int index, TObject* object) override;
  // EListError on a sorted list, which decides the places itself.
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  int IndexOf(std::string_view s) const override;

  // On a sorted list: whether s is there, and in index where it is or would go.
  bool Find(std::string_view s, int& index) const;
  void Sort();

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  // What Add does on a sorted list with a string already there.
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool caseSensitive);

  const TNotifyEvent& OnChange() const { return onChange_; }
  void SetOnChange(const TNotifyEvent& event) { onChange_ = event; }
  const TNotifyEvent& OnChanging() const { return onChanging_; }
  void SetOnChanging(const TNotifyEvent& event) { onChanging_ = event; }

protected:
  void SetUpdateState(bool updating) override;
  int CompareStrings(std::string_view a, std::string_view b) const override;
  virtual void Changing();
  virtual void Changed();

private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  void InsertItem(int index, const std::string& s);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = dupIgnore;
  TNotifyEvent onChange_;
  TNotifyEvent onChanging_;
};
