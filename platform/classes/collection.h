#pragma once
// TCollection and TCollectionItem: an owned, ordered list of items of one
// class, streamed as a collection (each item its properties).
#include <functional>
#include <string>
#include <vector>

#include "platform/classes/persistent.h"

class TCollection;

class TCollectionItem : public TPersistent {
  FOLIAN_CLASS(TCollectionItem, TPersistent)

 public:
  // Joins `collection` (when given) at its end.
  explicit TCollectionItem(TCollection* collection);
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  // Moves the item to another collection (or none).
  void SetCollection(TCollection* collection);
  int Index() const;
  virtual void SetIndex(int index);
  // Unique within the collection, never reused.
  int ID() const { return id_; }
  // The class name unless an item says better.
  virtual std::string DisplayName() const { return ClassName(); }
  TPersistent* GetOwner() override;

 protected:
  // Tells the collection that this item (or, with allItems, every item)
  // changed.
  void Changed(bool allItems);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

class TCollection : public TPersistent {
  FOLIAN_CLASS(TCollection, TPersistent)

 public:
  using ItemFactory = std::function<TCollectionItem*(TCollection* collection)>;
  template <typename Item>
  static ItemFactory FactoryOf() {
    return [](TCollection* collection) -> TCollectionItem* { return Create<Item>(collection); };
  }

  // `owner`: the object the collection belongs to (for GetOwner).
  TCollection(TPersistent* owner, TClass itemClass, ItemFactory factory);
  ~TCollection() override;

  TClass ItemClass() const { return itemClass_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError "List index out of bounds (<index>)" for a bad index.
  TCollectionItem* Items(int index) const;
  TCollectionItem* FindItemID(int id) const;
  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  // Clears, then adds one item per item of `source` (a collection) and
  // assigns it.
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() override { return owner_; }

  // Changes inside an update block call Update once, at the last EndUpdate.
  virtual void BeginUpdate() { ++updateCount_; }
  virtual void EndUpdate();

 protected:
  // A change of `item`, or of all items when null.
  virtual void Update(TCollectionItem* item) {}
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);
  void ItemChanged(TCollectionItem* item);

  TPersistent* owner_;
  TClass itemClass_;
  ItemFactory factory_;
  std::vector<TCollectionItem*> items_;
  int nextId_ = 0;
  int updateCount_ = 0;
};
