#pragma once
// TList: the class library's list of untyped pointers. A bad index raises
// EListError "List index out of bounds (<index>)".
#include <functional>
#include <vector>

// <0, 0, >0 for two items.
using TListSortCompare = std::function<int(void* item1, void* item2)>;

class TList {
 public:
  TList() = default;
  virtual ~TList() = default;
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  void* Items(int index) const;
  void* operator[](int index) const { return Items(index); }
  void Put(int index, void* item);
  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  // Removes the first occurrence; returns its former index or -1.
  int Remove(void* item);
  // Removes the first occurrence and returns it, or nullptr when absent.
  void* Extract(void* item);
  int IndexOf(const void* item) const;
  void Clear();
  void Exchange(int index1, int index2);
  void Move(int curIndex, int newIndex);
  // Stable; any comparison function is safe.
  void Sort(const TListSortCompare& compare);
  void* First() const;
  void* Last() const;
  const std::vector<void*>& List() const { return items_; }

 private:
  void CheckIndex(int index) const;
  std::vector<void*> items_;
};
