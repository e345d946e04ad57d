/*
 * Keeps a list of items that the collection owns, where each item knows its collection. An item
 * enters the list in its constructor and leaves it in its destructor, so deleting an item is how
 * it is removed. Changes are reported through Update, with null for the whole list. Between
 * BeginUpdate and EndUpdate these reports are held back, and the outermost EndUpdate sends a
 * single one.
 */
#include "platform/core/Collection.h"

#include <algorithm>

#include "platform/core/ClassBuilder.h"
#include "platform/core/ListIndex.h"
#include "platform/core/UpdateScope.h"

const TClassInfo& TCollectionItem::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCollectionItem>("TCollectionItem", TPersistent::StaticClass()).Build();
  return info;
}

TCollectionItem::TCollectionItem(TCollection* collection) : collection_(collection) {
  // The collection reports the new item from Add, once the item is fully built.
  if (collection_) collection_->items_.push_back(this);
}

TCollectionItem::~TCollectionItem() {
  if (collection_) collection_->RemoveItem(this);
}

// Searches the list on each call, so no stored index has to be kept right when items move.
int TCollectionItem::Index() const {
  if (!collection_) return -1;
  auto& items = collection_->items_;
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int index) {
  if (collection_) collection_->MoveItem(this, index);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::Changed(bool allItems) {
  if (collection_) collection_->Changed(allItems ? nullptr : this);
}

const TClassInfo& TCollection::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCollection>("TCollection", TPersistent::StaticClass()).Build();
  return info;
}

TCollection::~TCollection() {
  // Clear raises the count to 2 and lowers it to 1, so it never reaches 0 and no Update is sent.
  ++updateCount_;  // no notifications while going away
  Clear();
}

TCollectionItem* TCollection::Items(int index) const {
  CheckListIndex(index, Count());
  return items_[index];
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = CreateItem();
  Changed(nullptr);
  return item;
}

void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear() {
  if (items_.empty()) return;
  // Each delete makes the item take itself off the list, which is what ends the loop. Going from
  // the back moves no other items.
  BeginUpdate();
  while (!items_.empty()) delete items_.back();
  EndUpdate();
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
  // An EndUpdate without a BeginUpdate is ignored, so the count cannot become negative.
  if (updateCount_ > 0 && --updateCount_ == 0) Update(nullptr);
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) return TPersistent::Assign(source);
  // Clearing first would destroy the very items to be copied.
  if (other == this) return;
  WhileUpdating(*this, [&] {
    Clear();
    for (const TCollectionItem* item : other->items_) Add()->Assign(item);
  });
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed(TCollectionItem* item) {
  if (updateCount_ == 0) Update(item);
}

void TCollection::MoveItem(TCollectionItem* item, int index) {
  CheckListIndex(index, Count());
  int current = item->Index();
  if (current == index) return;
  items_.erase(items_.begin() + current);
  // The index is the final position: moving a to 2 in a b c d leaves b c d, then b c a d.
  items_.insert(items_.begin() + index, item);
  Changed(nullptr);
}

void TCollection::RemoveItem(TCollectionItem* item) {
  items_.erase(std::find(items_.begin(), items_.end(), item));
  // The item no longer refers to the collection when Update runs.
  item->collection_ = nullptr;
  Changed(nullptr);
}
