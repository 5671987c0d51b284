/*
 * Holds lists of strings with an object pointer beside them, and converts them to and from line
 * text, comma text and files. TStrings composes its operations from basic ones such as Get, Insert
 * and Delete, while TStringList stores the items in a vector. Changes to that vector run between
 * Changing and Changed, and BeginUpdate and EndUpdate merge the notices of a group of changes. A
 * sorted list refuses calls that place a string by index, and its Add finds the place by binary
 * search.
 */
#include "platform/rtl/string_list.h"

#include "platform/rtl/atomic_file.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/merge_sort.h"
#include "platform/rtl/stream.h"
#include "platform/rtl/string_utils.h"

namespace {

constexpr char kDelimiter = ',';
constexpr char kQuote = '"';

// The cast keeps bytes from 0x80 up, which make up non-ASCII characters in UTF-8, from counting as
// negative and so as blanks where char is signed.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// One item of a delimited text starting at `pos` (which is not blank).
std::string ReadDelimitedItem(std::string_view text, std::size_t& pos) {
  std::string item;
  // Returns the text inside the quotes and leaves pos just after the closing one. The input "a
  // ""b""",c gives a "b" with pos on the comma. Without a closing quote the item runs to the end
  // of the text.
  if (text[pos] == kQuote) {
    ++pos;
    while (pos < text.size()) {
      char c = text[pos++];
      if (c != kQuote) {
        item += c;
      } else if (pos < text.size() && text[pos] == kQuote) {
        item += kQuote;  // a doubled quote
        ++pos;
      } else {
        break;
      }
    }
    return item;
  }
  // An unquoted item stops at a blank or comma and leaves pos on it. A quote further inside is
  // kept as an ordinary character.
  std::size_t start = pos;
  while (pos < text.size() && !IsBlankOrControl(text[pos]) && text[pos] != kDelimiter) ++pos;
  return std::string(text.substr(start, pos - start));
}

}  // namespace

// TStrings

void TStrings::IndexError(int index) {
  throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

void TStrings::Put(int index, const std::string& s) {
  // The object is fetched before Delete, which would lose it, and goes back in with the new
  // string.
  TObject* object = Objects(index);
  BeginUpdate();
  Delete(index);
  InsertObject(index, s, object);
  EndUpdate();
}

// This base version stores no objects: it checks the index and answers null, and PutObject ignores
// what it is given.
TObject* TStrings::Objects(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const std::string& s) {
  int index = Count();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  BeginUpdate();
  int index = Add(s);
  PutObject(index, object);
  EndUpdate();
  return index;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  BeginUpdate();
  Insert(index, s);
  PutObject(index, object);
  EndUpdate();
}

void TStrings::AddStrings(const TStrings& source) {
  BeginUpdate();
  for (int i = 0; i < source.Count(); ++i) AddObject(source.Get(i), source.Objects(i));
  EndUpdate();
}

void TStrings::Assign(const TStrings& source) {
  // Assigning a list to itself would otherwise clear the source before it is copied.
  if (&source == this) return;
  BeginUpdate();
  Clear();
  AddStrings(source);
  EndUpdate();
}

// Compares strings exactly and in order, and leaves the objects out. IndexOf is looser, as it
// matches through AnsiSameText.
bool TStrings::Equals(const TStrings& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != other.Get(i)) return false;
  return true;
}

void TStrings::Exchange(int index1, int index2) {
  BeginUpdate();
  // Both strings and both objects are read before the first Put overwrites one of them.
  std::string s1 = Get(index1), s2 = Get(index2);
  TObject* o1 = Objects(index1);
  TObject* o2 = Objects(index2);
  Put(index1, s2);
  PutObject(index1, o2);
  Put(index2, s1);
  PutObject(index2, o1);
  EndUpdate();
}

void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  // Checked before anything is deleted, so a bad target cannot cost the list its item.
  if (newIndex < 0 || newIndex >= Count()) IndexError(newIndex);
  BeginUpdate();
  std::string s = Get(curIndex);
  TObject* object = Objects(curIndex);
  Delete(curIndex);
  InsertObject(newIndex, s, object);
  EndUpdate();
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiSameText(Get(i), s)) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (Objects(i) == object) return i;
  return -1;
}

// The name is what stands before the first equals sign. Lines without one are passed over, and the
// first match wins.
int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    std::string line = Get(i);
    std::size_t equals = line.find('=');
    if (equals != std::string::npos && AnsiSameText(std::string_view(line).substr(0, equals), name)) return i;
  }
  return -1;
}

std::string TStrings::Names(int index) const {
  std::string line = Get(index);
  std::size_t equals = line.find('=');
  return equals == std::string::npos ? "" : line.substr(0, equals);
}

std::string TStrings::Values(const std::string& name) const {
  int index = IndexOfName(name);
  if (index < 0) return "";
  std::string line = Get(index);
  // Cuts at the first equals sign, so the line a=b=c has the value b=c. An empty result can mean
  // an empty value or a missing name.
  return line.substr(line.find('=') + 1);
}

// An empty value removes the line, so this call cannot store a name with nothing after it. An
// existing line is rewritten with the name as spelled in this call.
void TStrings::SetValue(const std::string& name, const std::string& value) {
  int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
  } else if (index >= 0) {
    Put(index, name + "=" + value);
  } else {
    Add(name + "=" + value);
  }
}

std::string TStrings::Text() const {
  std::string text;
  // The last line gets a line break too, which SetText does not read back as an extra empty line.
  for (int i = 0; i < Count(); ++i) text.append(Get(i)).append("\r\n");
  return text;
}

void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      Add(text.substr(start));
      break;
    }
    Add(text.substr(start, end - start));
    // CR LF counts as one break, and a lone CR or LF also ends a line. In a CR LF b, the break is
    // found at 1 and the next line starts at 3.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  EndUpdate();
}

std::string TStrings::CommaText() const {
  // A list holding one empty string is written as two quotes, since plain empty text would read
  // back as an empty list.
  if (Count() == 1 && Get(0).empty()) return std::string(2, kQuote);
  std::string text;
  for (int i = 0; i < Count(); ++i) {
    std::string item = Get(i);
    bool quote = false;
    for (char c : item) quote = quote || IsBlankOrControl(c) || c == kQuote || c == kDelimiter;
    if (i > 0) text += kDelimiter;
    text += quote ? AnsiQuotedStr(item, kQuote) : item;
  }
  return text;
}

void TStrings::SetCommaText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < text.size() && IsBlankOrControl(text[pos])) ++pos;
  };
  skipBlanks();
  // Blanks separate items as commas do, so "a b, c" gives a, b and c. An empty item is read when
  // pos stands on a comma, as in "a,,b"; that comma is then passed, so the loop moves forward.
  while (pos < text.size()) {
    Add(ReadDelimitedItem(text, pos));
    skipBlanks();
    if (pos < text.size() && text[pos] == kDelimiter) {
      // The loop ends once this comma is passed, so the empty item after it has to be added here:
      // "a," gives a and an empty string.
      if (pos + 1 == text.size()) Add("");  // a trailing delimiter
      ++pos;
      skipBlanks();
    }
  }
  EndUpdate();
}

// Calls nest, and only the outermost pair switches the update state.
void TStrings::BeginUpdate() {
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, which keeps the count from going
  // negative.
  if (updateCount_ == 0) return;
  if (--updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool updating) {
  if (updating) {
    changingSent_ = false;
    changePending_ = false;
  } else if (changePending_) {
    // Cleared before the handler is called, so the handler can start an update of its own with
    // fresh flags.
    changePending_ = false;
    if (OnChange) OnChange(this);
  }
}

// Inside an update OnChanging fires at the first change, not at BeginUpdate, and later changes
// stay silent. Outside one it fires on each call.
void TStrings::Changing() {
  if (updateCount_ > 0) {
    if (changingSent_) return;
    changingSent_ = true;
  }
  if (OnChanging) OnChanging(this);
}

// Inside an update the change is just noted, and closing the outermost update sends one OnChange.
void TStrings::Changed() {
  if (updateCount_ > 0) {
    changePending_ = true;
  } else if (OnChange) {
    OnChange(this);
  }
}

void TStrings::LoadFromStream(TStream& stream) {
  // Reads from the current position to the end, not from the start.
  Int64 size = stream.Size() - stream.Position();
  std::string bytes(static_cast<std::size_t>(std::max<Int64>(size, 0)), '\0');
  stream.ReadBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  std::string_view view(bytes);
  if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
  // Bytes that are not valid UTF-8 are taken as code page 1252. A lone E9 byte, for example, is
  // invalid as UTF-8 and becomes é.
  SetText(IsValidUtf8(view) ? std::string(view) : Cp1252ToUtf8(view));
}

void TStrings::SaveToStream(TStream& stream) const { stream.WriteString(Text()); }

void TStrings::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TStrings::SaveToFile(const std::string& fileName) const {
  // Through SaveToStream, so a list with its own file form (rich text) keeps it.
  TAtomicFileStream file(fileName);
  SaveToStream(file);
  // Commit comes last, so an exception during the writing skips it.
  file.Commit();
}

// TStringList

int TStringList::CompareStrings(const std::string& a, const std::string& b) { return AnsiCompareText(a, b); }

// Guards the calls that choose a string's place or replace its text, since they could break the
// order that Find depends on.
void TStringList::CheckNotSorted() const {
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
}

std::string TStringList::Get(int index) const { return StringRef(index); }

void TStringList::Put(int index, const std::string& s) {
  CheckNotSorted();
  // The index is checked before Changing, so a bad one raises without telling the handlers of a
  // change. The item's object stays in place.
  CheckIndex(index);
  Changing();
  items_[static_cast<std::size_t>(index)].text = s;
  Changed();
}

TObject* TStringList::Objects(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].object;
}

// Allowed on a sorted list, because objects play no part in the order.
void TStringList::PutObject(int index, TObject* object) {
  CheckIndex(index);
  Changing();
  items_[static_cast<std::size_t>(index)].object = object;
  Changed();
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, TObject* object) {
  int index = Count();
  // An unsorted list skips Find and appends at Count(); its duplicates setting has no effect. On a
  // sorted list Find sets index to the match or to the place where the string belongs.
  if (sorted_ && Find(s, index)) {
    // Returns the place of the existing string, and the object passed in is dropped.
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) throw EStringListError("String list does not allow duplicates");
  }
  InsertItem(index, s, object);
  return index;
}

void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::string& s, TObject* object) {
  CheckNotSorted();
  if (index != Count()) CheckIndex(index);
  InsertItem(index, s, object);
}

// Does no checks of its own: the callers supply a valid index and, for a sorted list, the right
// place.
void TStringList::InsertItem(int index, const std::string& s, TObject* object) {
  Changing();
  items_.insert(items_.begin() + index, Item{s, object});
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list sends no notices.
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

void TStringList::Exchange(int index1, int index2) {
  CheckNotSorted();
  CheckIndex(index1);
  CheckIndex(index2);
  Changing();
  std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
  Changed();
}

void TStringList::Move(int curIndex, int newIndex) {
  CheckNotSorted();
  if (curIndex == newIndex) return;
  CheckIndex(curIndex);
  CheckIndex(newIndex);
  Changing();
  // The item is taken out first, so newIndex is its final position in the list.
  Item item = std::move(items_[static_cast<std::size_t>(curIndex)]);
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, std::move(item));
  Changed();
}

int TStringList::IndexOf(const std::string& s) const {
  // The binary search is valid only while the list is in CompareStrings order, so an unsorted list
  // is scanned from the start.
  if (!sorted_) return TStrings::IndexOf(s);
  int index = 0;
  return Find(s, index) ? index : -1;
}

// Sets index even when nothing matches, to the place where s would be inserted. Looking for d in
// a, c, e: c is smaller, so low becomes 2; e is larger, so high becomes 1, and index is 2.
bool TStringList::Find(const std::string& s, int& index) const {
  int low = 0, high = Count() - 1;
  bool found = false;
  while (low <= high) {
    int mid = low + (high - low) / 2;
    int c = CompareStrings(items_[static_cast<std::size_t>(mid)].text, s);
    if (c < 0) {
      low = mid + 1;
    } else {
      // A match also moves high down, so with dupAccept the search continues to the left and ends
      // on the first of several equal strings. AddObject therefore inserts a new duplicate ahead
      // of the old ones.
      high = mid - 1;
      if (c == 0) {
        found = true;
        if (duplicates_ != dupAccept) low = mid;  // the only match: stop here
      }
    }
  }
  index = low;
  return found;
}

void TStringList::Sort() {
  CustomSort([](TStringList& list, int a, int b) { return CompareStrings(list.items_[a].text, list.items_[b].text); });
}

// The comparison receives positions in the list, not strings. Items it calls equal keep their
// order.
void TStringList::CustomSort(const TStringListSortCompare& compare) {
  // A sorted list keeps its own order.
  if (sorted_ || Count() < 2) return;
  Changing();
  // The comparison sees the list unchanged while the order is worked out.
  rtl_detail::StableSortBy(items_, [&](std::size_t a, std::size_t b) {
    return compare(*this, static_cast<int>(a), static_cast<int>(b)) < 0;
  });
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  // Sort has to run before the flag is set, because CustomSort does nothing on a sorted list.
  // Switching sorting off leaves the items in their present order.
  if (sorted) Sort();
  sorted_ = sorted;
}
