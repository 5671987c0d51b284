#pragma once
// TStrings and TStringList in the class library's terms. Positions are
// 0-based like the library's lists; strings are UTF-8. A bad index raises
// EStringListError "List index out of bounds (<index>)".
#include <functional>
#include <string>
#include <vector>

class TObject;  // defined by platform/classes; lists only store the pointer
class TStream;
class TStrings;

using TStringsNotifyEvent = std::function<void(TStrings* sender)>;

// Abstract list of strings, each with an associated object pointer. Not
// copyable: copy the contents with Assign.
class TStrings {
 public:
  TStrings() = default;
  virtual ~TStrings() = default;
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  std::string Strings(int index) const { return Get(index); }
  std::string operator[](int index) const { return Get(index); }
  virtual void Put(int index, const std::string& s);
  virtual TObject* Objects(int index) const;
  virtual void PutObject(int index, TObject* object);

  // Return the index of the new (or, when ignored as a duplicate, the
  // existing) string.
  virtual int Add(const std::string& s);
  virtual int AddObject(const std::string& s, TObject* object);
  virtual void Insert(int index, const std::string& s) = 0;
  virtual void InsertObject(int index, const std::string& s, TObject* object);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  void AddStrings(const TStrings& source);
  // Replaces the contents (strings and objects) with the source's.
  virtual void Assign(const TStrings& source);
  // Same count and the same strings, case-sensitive; objects not compared.
  bool Equals(const TStrings& other) const;
  virtual void Exchange(int index1, int index2);
  virtual void Move(int curIndex, int newIndex);

  // Case-insensitive search; -1 when absent.
  virtual int IndexOf(const std::string& s) const;
  int IndexOfObject(const TObject* object) const;
  // "name=value" lines: the line whose name matches case-insensitively.
  int IndexOfName(const std::string& name) const;
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;
  // An empty value deletes the line.
  void SetValue(const std::string& name, const std::string& value);

  // Every line followed by CR LF.
  std::string Text() const;
  // Splits on CR LF, LF or CR; a final line break adds no empty line.
  virtual void SetText(const std::string& text);
  // Items joined with ","; an item containing a control character, space,
  // '"' or ',' is quoted with '"' (inner quotes doubled); a single empty item
  // is written as "".
  std::string CommaText() const;
  // Items separated by "," or by white space; "..." quoting with doubled
  // quotes; a trailing comma adds an empty item.
  void SetCommaText(const std::string& text);

  // Changes inside an update block notify once, at the final EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  // Text in UTF-8 (a leading BOM is skipped); bytes that are not valid
  // UTF-8 are read as Windows-1252. SaveToFile writes atomically.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream) const;
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;

  TStringsNotifyEvent OnChanging;  // before a change
  TStringsNotifyEvent OnChange;    // after a change

 protected:
  // Descendants call these around every change of their contents.
  void Changing();
  void Changed();
  // Called when an update block starts (true) and ends (false).
  virtual void SetUpdateState(bool updating);
  [[noreturn]] static void IndexError(int index);

 private:
  int updateCount_ = 0;
  bool changingSent_ = false;
  bool changePending_ = false;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// <0, 0, >0 for the strings at index1 and index2.
using TStringListSortCompare = std::function<int(TStringList& list, int index1, int index2)>;

class TStringList : public TStrings {
 public:
  TStringList() = default;
  ~TStringList() override = default;

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Get(int index) const override;
  // The string at `index` without a copy; valid until the list changes.
  const std::string& StringRef(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].text;
  }
  void Put(int index, const std::string& s) override;
  TObject* Objects(int index) const override;
  void PutObject(int index, TObject* object) override;

  // On a sorted list the string goes to its sorted place (Duplicates
  // decides about an equal string); returns the index used.
  int Add(const std::string& s) override;
  int AddObject(const std::string& s, TObject* object) override;
  // Raise EStringListError "Operation not allowed on sorted list" when
  // sorted, as do Put, Exchange and Move.
  void Insert(int index, const std::string& s) override;
  void InsertObject(int index, const std::string& s, TObject* object) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int index1, int index2) override;
  void Move(int curIndex, int newIndex) override;
  int IndexOf(const std::string& s) const override;

  // Binary search of a sorted list (case-insensitive): true when found;
  // `index` is the match or the place the string would go.
  bool Find(const std::string& s, int& index) const;
  void Sort();
  void CustomSort(const TStringListSortCompare& compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  // Applies to sorted lists; dupError raises EStringListError
  // "String list does not allow duplicates".
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }

  // The list's order: case-insensitive, Unicode-aware.
  static int CompareStrings(const std::string& a, const std::string& b);

 private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  // Against the items themselves, without the virtual count.
  void CheckIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) IndexError(index);
  }
  void CheckNotSorted() const;
  void InsertItem(int index, const std::string& s, TObject* object);

  std::vector<Item> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = dupIgnore;
};
