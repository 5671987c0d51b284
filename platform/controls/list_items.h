#pragma once
// Platform-internal: the Items of list boxes and combo boxes: strings with
// objects (optionally sorted) whose every change is told to the control
// that shows them.
#include "platform/rtl/string_list.h"

namespace folian::controls {

class TListItemsView {
 public:
  virtual void ItemInserted(int index) = 0;
  virtual void ItemDeleted(int index) = 0;
  // The text of one item was replaced.
  virtual void ItemChanged(int index) = 0;
  // Anything else: cleared (`cleared`), sorted or reordered.
  virtual void ItemsReset(bool cleared) = 0;

 protected:
  ~TListItemsView() = default;
};

class TListItems : public TStrings {
 public:
  // Duplicates are kept, also when sorted.
  explicit TListItems(TListItemsView& view) : view_(view) { list_.SetDuplicates(dupAccept); }

  int Count() const override { return list_.Count(); }
  std::string Get(int index) const override { return list_.Get(index); }
  void Put(int index, const std::string& s) override;
  TObject* Objects(int index) const override { return list_.Objects(index); }
  void PutObject(int index, TObject* object) override { list_.PutObject(index, object); }
  int Add(const std::string& s) override { return AddObject(s, nullptr); }
  int AddObject(const std::string& s, TObject* object) override;
  void Insert(int index, const std::string& s) override { InsertObject(index, s, nullptr); }
  void InsertObject(int index, const std::string& s, TObject* object) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int index1, int index2) override;
  void Move(int curIndex, int newIndex) override;
  int IndexOf(const std::string& s) const override { return list_.IndexOf(s); }

  bool Sorted() const { return list_.Sorted(); }
  void SetSorted(bool value);

 private:
  template <typename F>
  void Change(F&& change);

  TStringList list_;
  TListItemsView& view_;
};

}  // namespace folian::controls
