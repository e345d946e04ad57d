#pragma once
// Collections: an ordered list of items of one kind that the collection owns, stored in form
// files as < item ... end >. A component keeps one for a property (labels, panels) and learns
// of changes by overriding Update.

#include <string>
#include <vector>

#include "platform/core/Object.h"

class TCollection;

class TCollectionItem : public TPersistent {
public:
  // Joins collection at its end; the collection owns the item from then on.
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TCollection* Collection() const { return collection_; }
  int Index() const;
  // Moves the item within its collection (EListError for a bad index).
  void SetIndex(int index);
  // How an editor lists the item; the base gives the class name.
  virtual std::string DisplayName() const;

protected:
  // Tells the collection this item (or, with allItems, the whole collection) changed.
  void Changed(bool allItems);

private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
};

class TCollection : public TPersistent {
public:
  explicit TCollection(TPersistent* owner = nullptr) : owner_(owner) {}
  ~TCollection() override;

  static const TClassInfo& StaticClass();
  const TClassInfo& ClassType() const override { return StaticClass(); }

  TPersistent* Owner() const { return owner_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // EListError "List index out of bounds (N)" for a bad index, here and in Delete.
  TCollectionItem* Items(int index) const;
  TCollectionItem* Add();
  void Delete(int index);
  void Clear();
  // Changes between BeginUpdate and the matching EndUpdate give one Update(nullptr) at the end.
  void BeginUpdate();
  void EndUpdate();

  void Assign(const TPersistent* source) override;

protected:
  virtual TCollectionItem* CreateItem() = 0;
  // A change of item, or of the collection as a whole when item is null.
  virtual void Update(TCollectionItem* item);
  void Changed(TCollectionItem* item);

private:
  friend class TCollectionItem;
  void MoveItem(TCollectionItem* item, int index);
  void RemoveItem(TCollectionItem* item);

  TPersistent* owner_;
  std::vector<TCollectionItem*> items_;
  int updateCount_ = 0;
};

// A collection of one item class, which has a constructor taking the collection.
template <class TItem>
class TTypedCollection : public TCollection {
public:
  using TCollection::TCollection;
  TItem* Add() { return static_cast<TItem*>(TCollection::Add()); }
  TItem* Items(int index) const { return static_cast<TItem*>(TCollection::Items(index)); }

protected:
  TCollectionItem* CreateItem() override { return new TItem(this); }
};
