/*
 * Exercises TStringList, which pairs strings with object pointers, through ordering, edits, text
 * formats, change events and files. Items turns a list into a vector for comparison, and failures
 * are checked by their exact message. Sorting is a lasting mode: while it is on, Add chooses the
 * position, the duplicate rule applies, and calls that place an item by index raise. Bulk loads
 * and nested updates must reach the listeners as a single change.
 */
#include "platform/rtl/string_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <type_traits>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/stream.h"
#include "tests/support/test_environment.h"

namespace {

// Copying is ruled out at compile time; Assign is the way to carry contents from one list to
// another.
static_assert(!std::is_copy_constructible_v<TStringList>);
static_assert(!std::is_copy_assignable_v<TStringList>);

std::vector<std::string> Items(const TStrings& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
  return items;
}

using Strings = std::vector<std::string>;

// Distinct stand-in objects: the list only stores the pointers.
struct Objects {
  int storage[8] = {};
  // The result is good only as an address to compare. No TObject lives there, so it must not be
  // dereferenced.
  TObject* operator[](int i) { return reinterpret_cast<TObject*>(&storage[i]); }
};

// Only EStringListError is caught, so an unrelated exception escapes and fails the calling test.
void ExpectListError(const std::function<void()>& operation, const std::string& message) {
  try {
    operation();
    ADD_FAILURE() << "no exception";
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

TEST(StringList, SortedOrderIsCaseInsensitive) {
  TStringList list;
  list.SetSorted(true);
  for (const char* s : {"banana", "Apple", "cherry", "apple2", "\u00E4pfel", "Zebra"}) list.Add(s);
  // Case is ignored but accents are not folded into their base letter: the a-umlaut sorts after
  // "Zebra", not beside "Apple".
  EXPECT_EQ(Items(list), (Strings{"Apple", "apple2", "banana", "cherry", "Zebra", "\u00E4pfel"}));
  int index = -1;
  EXPECT_TRUE(list.Find("BANANA", index));
  EXPECT_EQ(index, 2);
  // "b" is a prefix of "banana" and so sorts just before it, which makes 2 the insertion point.
  EXPECT_FALSE(list.Find("b", index));
  EXPECT_EQ(index, 2);  // where it would go
  EXPECT_EQ(list.IndexOf("\u00C4PFEL"), 5);
  EXPECT_EQ(list.IndexOf("none"), -1);
}

TEST(StringList, SortingAnUnsortedListMovesObjectsAlong) {
  Objects o;
  TStringList list;
  list.AddObject("b", o[0]);
  list.AddObject("C", o[1]);
  list.AddObject("a", o[2]);
  list.AddObject("B", o[3]);
  // Switching the mode on sorts the items already present, and each object has to follow its
  // string: o[2] goes to index 0 with "a".
  list.SetSorted(true);
  EXPECT_EQ(Items(list), (Strings{"a", "b", "B", "C"}));  // equal strings keep their order
  EXPECT_EQ(list.Objects(0), o[2]);
  EXPECT_EQ(list.Objects(1), o[0]);
  EXPECT_EQ(list.Objects(2), o[3]);
  EXPECT_EQ(list.Objects(3), o[1]);
  EXPECT_EQ(list.IndexOfObject(o[1]), 3);
}

TEST(StringList, Duplicates) {
  TStringList list;
  list.SetSorted(true);
  list.Add("Apple");
  EXPECT_EQ(list.Add("apple"), 0);  // dupIgnore: the existing one
  EXPECT_EQ(list.Count(), 1);
  list.SetDuplicates(dupError);
  // The match ignores case, so "APPLE" collides with the stored "Apple".
  ExpectListError([&] { list.Add("APPLE"); }, "String list does not allow duplicates");
  list.SetDuplicates(dupAccept);
  list.Add("apple");
  list.Add("banana");
  EXPECT_EQ(list.Count(), 3);
  int index = -1;
  EXPECT_TRUE(list.Find("APPLE", index));
  EXPECT_EQ(index, 0);  // the first of equal strings

  TStringList unsorted;  // Duplicates rules only sorted lists
  unsorted.SetDuplicates(dupError);
  unsorted.Add("x");
  unsorted.Add("x");
  EXPECT_EQ(unsorted.Count(), 2);
}

TEST(StringList, IgnoredDuplicateKeepsItsObject) {
  Objects o;
  TStringList list;
  list.SetSorted(true);
  list.AddObject("a", o[0]);
  list.AddObject("A", o[1]);
  EXPECT_EQ(list.Objects(0), o[0]);
}

TEST(StringList, IndexOfIsCaseInsensitiveWhenUnsorted) {
  TStringList list;
  // The last line has no break after it and still becomes an item.
  list.SetText("One\r\nTwo\r\nthree\r\n\u00C9t\u00E9");
  EXPECT_EQ(list.IndexOf("TWO"), 1);
  EXPECT_EQ(list.IndexOf("Three"), 2);
  EXPECT_EQ(list.IndexOf("\u00E9T\u00C9"), 3);
  EXPECT_EQ(list.IndexOf("four"), -1);
}

TEST(StringList, ObjectsStayWithTheirStrings) {
  Objects o;
  TStringList list;
  list.AddObject("a", o[0]);
  list.AddObject("b", o[1]);
  list.InsertObject(1, "x", o[2]);
  list.Insert(0, "first");
  EXPECT_EQ(Items(list), (Strings{"first", "a", "x", "b"}));
  // A string inserted without an object gets a null one.
  EXPECT_EQ(list.Objects(0), nullptr);
  EXPECT_EQ(list.Objects(2), o[2]);
  list.Delete(1);
  EXPECT_EQ(list.Objects(1), o[2]);
  EXPECT_EQ(list.Objects(2), o[1]);
  list.Exchange(0, 2);
  EXPECT_EQ(Items(list), (Strings{"b", "x", "first"}));
  EXPECT_EQ(list.Objects(0), o[1]);
  list.Move(0, 2);
  EXPECT_EQ(Items(list), (Strings{"x", "first", "b"}));
  EXPECT_EQ(list.Objects(2), o[1]);
  // Put replaces the text alone; the object at that index stays.
  list.Put(2, "B");
  EXPECT_EQ(list.Objects(2), o[1]);
  // The callback gets two indexes, not strings, and looks them up in the list. "x" and "B" have
  // equal length and keep their order, while "first" moves to the end.
  list.CustomSort([](TStringList& l, int a, int b) { return int(l[a].size()) - int(l[b].size()); });
  EXPECT_EQ(Items(list), (Strings{"x", "B", "first"}));
  EXPECT_EQ(list.Objects(1), o[1]);
}

TEST(StringList, BadIndexesAndSortedOperationsRaise) {
  TStringList list;
  list.Add("a");
  ExpectListError([&] { list.Get(5); }, "List index out of bounds (5)");
  ExpectListError([&] { list.Delete(-1); }, "List index out of bounds (-1)");
  ExpectListError([&] { list.Objects(1); }, "List index out of bounds (1)");
  ExpectListError([&] { list.Insert(3, "x"); }, "List index out of bounds (3)");
  ExpectListError([&] { list.Move(0, 1); }, "List index out of bounds (1)");
  // Index 1 equals the count, so this insert appends; index 3 above leaves a gap and is refused.
  EXPECT_NO_THROW(list.Insert(1, "end"));
  list.SetSorted(true);
  // The indexes are valid for two items, so the sorted mode alone causes the error. The check
  // after the loop shows that the refused calls left the list as it was.
  for (auto operation : std::initializer_list<std::function<void()>>{
           [&] { list.Insert(0, "x"); }, [&] { list.Put(0, "x"); }, [&] { list.Exchange(0, 1); },
           [&] { list.Move(0, 1); }})
    ExpectListError(operation, "Operation not allowed on sorted list");
  EXPECT_EQ(Items(list), (Strings{"a", "end"}));
}

TEST(StringList, TextUsesCrLfAndSplitsOnAnyBreak) {
  TStringList list;
  list.Add("a");
  list.Add("b");
  EXPECT_EQ(list.Text(), "a\r\nb\r\n");
  // CR LF counts as one break but LF CR as two, so "a\n\rb" has an empty item in the middle. A
  // break ends an item and does not open another: "a\r\n\r\n" gives two items, not three.
  struct Case {
    const char* text;
    Strings items;
  } cases[] = {{"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
               {"a\r\n\r\n", {"a", ""}},
               {"", {}},
               {"\r\n", {""}},
               {"a\n\rb", {"a", "", "b"}},
               {"no break", {"no break"}}};
  for (const Case& c : cases) {
    list.SetText(c.text);
    EXPECT_EQ(Items(list), c.items) << c.text;
  }
}

TEST(StringList, CommaTextQuotesWhatNeedsIt) {
  TStringList list;
  // An empty list gives empty text, while a single empty string gives a pair of quotes; otherwise
  // the two could not be told apart when read back.
  EXPECT_EQ(list.CommaText(), "");
  list.Add("");
  EXPECT_EQ(list.CommaText(), "\"\"");
  // Blanks, commas, tabs and quotes force quoting, and an inner quote is doubled. An empty item
  // among others needs no quotes because the commas already mark its place.
  list.SetText("a\nb c\nd\"e\n\nf,g\nh\ttab\n\u00E9");
  EXPECT_EQ(list.CommaText(), "a,\"b c\",\"d\"\"e\",,\"f,g\",\"h\ttab\",\u00E9");
}

TEST(StringList, SetCommaText) {
  // A comma promises another item, so "a," ends with an empty one, while blanks merely separate
  // and "  " yields nothing. A closing quote ends its item even without a separator, and a missing
  // one is taken to be at the end of the text.
  struct Case {
    const char* text;
    Strings items;
  } cases[] = {
      {"a,\"b c\",\"d\"\"e\",,\"f,g\"", {"a", "b c", "d\"e", "", "f,g"}},
      {"a b", {"a", "b"}},  // blanks separate too
      {"a, b", {"a", "b"}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {",", {"", ""}},
      {"  ", {}},
      {"\"\"", {""}},
      {"\"unterminated", {"unterminated"}},
      {"\"x\"y", {"x", "y"}},
      {"  x  ,  y  ", {"x", "y"}},
  };
  TStringList list;
  for (const Case& c : cases) {
    list.SetCommaText(c.text);
    EXPECT_EQ(Items(list), c.items) << c.text;
  }
}

TEST(StringList, CommaTextRoundTrips) {
  std::vector<Strings> lists = {{"a", "b c", "d\"e", "", "f,g"}, {""}, {"", ""}, {"", "a"}, {" lead", "trail "},
                                {"\"", "\"\""}, {"x y", ",", "a\r\nb"}};
  for (const Strings& items : lists) {
    TStringList source, copy;
    // Items go in one by one because SetText would split the string that contains a line break.
    for (const std::string& s : items) source.Add(s);
    copy.SetCommaText(source.CommaText());
    EXPECT_EQ(Items(copy), items) << source.CommaText();
  }
}

TEST(StringList, NamesAndValues) {
  TStringList list;
  // The first '=' divides name from value, so "d==x" has the value "=x". A line without '=' has an
  // empty name and cannot be found by name.
  list.SetText("a=1\nB=2\nc\nd==x");
  EXPECT_EQ(list.Names(0), "a");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.Values("b"), "2");
  EXPECT_EQ(list.Values("d"), "=x");
  EXPECT_EQ(list.Values("c"), "");
  EXPECT_EQ(list.IndexOfName("A"), 0);
  EXPECT_EQ(list.IndexOfName("c"), -1);
  // The lookup ignores case and the whole line is rewritten with the caller's spelling, so "B=2"
  // becomes "b=3".
  list.SetValue("b", "3");
  EXPECT_EQ(list[1], "b=3");
  // An unknown name is appended as a new line.
  list.SetValue("e", "4");
  EXPECT_EQ(list[4], "e=4");
  // An empty value removes the line, and those after it move up.
  list.SetValue("A", "");
  EXPECT_EQ(Items(list), (Strings{"b=3", "c", "d==x", "e=4"}));
}

TEST(StringList, AssignAddStringsEquals) {
  Objects o;
  TStringList source;
  source.AddObject("b", o[0]);
  source.AddObject("a", o[1]);
  TStringList target;
  target.Add("old");
  target.Assign(source);
  EXPECT_TRUE(target.Equals(source));
  EXPECT_EQ(target.Objects(1), o[1]);
  target.AddStrings(source);
  EXPECT_EQ(Items(target), (Strings{"b", "a", "b", "a"}));
  EXPECT_FALSE(target.Equals(source));
  TStringList sorted;
  sorted.SetSorted(true);
  // A sorted target keeps its own order: "b", "a" arrive as "a", "b", with their objects.
  sorted.Assign(source);
  EXPECT_EQ(Items(sorted), (Strings{"a", "b"}));
  EXPECT_EQ(sorted.Objects(0), o[1]);
  TStringList upper;
  upper.SetText("B\nA");
  EXPECT_FALSE(upper.Equals(source));  // Equals is case-sensitive
}

TEST(StringList, ChangeNotificationsComeOncePerChange) {
  TStringList list;
  int changes = 0, changings = 0;
  int countWhenChanging = -1;
  list.OnChange = [&](TStrings* sender) {
    EXPECT_EQ(sender, &list);
    ++changes;
  };
  list.OnChanging = [&](TStrings* sender) {
    ++changings;
    // The count taken inside the handler shows whether it ran before or after the edit.
    countWhenChanging = sender->Count();
  };
  list.Add("a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(changings, 1);
  EXPECT_EQ(countWhenChanging, 0);  // before the change

  // Runs one operation with fresh counters and also demands that both events fire equally often.
  auto countOf = [&](const std::function<void()>& operation) {
    changes = changings = 0;
    operation();
    EXPECT_EQ(changings, changes);
    return changes;
  };
  EXPECT_EQ(countOf([&] {
    list.BeginUpdate();
    list.Add("b");
    list.Add("c");
    list.BeginUpdate();
    list.Delete(0);
    list.EndUpdate();
    // The inner EndUpdate closes only its own level; the outer one reports the three edits as one
    // change.
    EXPECT_EQ(changes, 0);
    list.EndUpdate();
  }), 1);
  EXPECT_EQ(countOf([&] { list.SetText("x\ny\nz"); }), 1);
  EXPECT_EQ(countOf([&] { list.SetCommaText("p,q"); }), 1);
  TStringList other;
  other.Add("o");
  EXPECT_EQ(countOf([&] { list.Assign(other); }), 1);
  EXPECT_EQ(countOf([&] { list.AddObject("s", nullptr); }), 1);
  EXPECT_EQ(countOf([&] { list.Sort(); }), 1);
  EXPECT_EQ(countOf([&] {
    list.BeginUpdate();
    list.EndUpdate();
  }), 0);
  // The list is emptied first, so that the counted Clear has nothing to change and stays silent.
  list.Clear();
  EXPECT_EQ(countOf([&] { list.Clear(); }), 0);
  EXPECT_EQ(countOf([&] { list.EndUpdate(); }), 0);  // unbalanced: ignored
}

TEST(StringList, FilesRoundTripAndOldFilesRead) {
  folian::test::TempDir dir;
  std::string name = (dir / "list.txt").string();
  TStringList list;
  list.SetText("first\n\u00E9t\u00E9\n\nlast");
  list.SaveToFile(name);
  // Raw bytes show what is really on disk: UTF-8 without a byte order mark, and CR LF after every
  // line, the last included.
  std::ifstream in(name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "first\r\n\u00E9t\u00E9\r\n\r\nlast\r\n");
  TStringList back;
  back.LoadFromFile(name);
  EXPECT_TRUE(back.Equals(list));

  // A byte such as 0xE9 before CR is not valid UTF-8, so the text is read in the older encoding.
  // The byte order mark must not end up in the first item. Its literal is split because the 'b' of
  // "bom" would otherwise be read as part of the hex escape.
  struct Case {
    std::string bytes;
    Strings items;
  } cases[] = {{"caf\xE9\r\n\x80", {"caf\u00E9", "\u20AC"}},  // Windows-1252
               {"\xEF\xBB\xBF" "bom\nline", {"bom", "line"}},
               {"lf\nonly\n", {"lf", "only"}}};
  for (const Case& c : cases) {
    TMemoryStream stream;
    stream.WriteString(c.bytes);
    // Writing leaves the position at the end, so the stream is rewound before loading.
    stream.SetPosition(0);
    back.LoadFromStream(stream);
    EXPECT_EQ(Items(back), c.items);
  }
  EXPECT_THROW(back.LoadFromFile((dir / "missing.txt").string()), EFOpenError);
}

}  // namespace
