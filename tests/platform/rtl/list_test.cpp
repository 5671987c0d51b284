/*
 * Drives TList, a list of untyped pointers, through edits, reordering, sorting and bad indexes.
 * The fixture gives each test a fresh list and five ints whose addresses serve as items, so p(i)
 * identifies an element and a sort callback can read the number behind it. List() exposes the
 * stored pointers, which lets a test check contents and order in one comparison.
 */
#include "platform/rtl/list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/rtl/exceptions.h"

namespace {

class ListTest : public ::testing::Test {
 protected:
  int values[5] = {30, 10, 40, 20, 50};
  void* p(int i) { return &values[i]; }
  TList list;
};

TEST_F(ListTest, AddInsertDeleteRemoveExtract) {
  list.Add(p(0));
  list.Add(p(1));
  list.Insert(0, p(2));
  // Index 3 equals the count at this point, so the insert appends.
  list.Insert(3, p(3));
  EXPECT_EQ(list.List(), (std::vector<void*>{p(2), p(0), p(1), p(3)}));
  EXPECT_EQ(list.IndexOf(p(1)), 2);
  EXPECT_EQ(list.First(), p(2));
  EXPECT_EQ(list.Last(), p(3));
  list.Delete(0);
  EXPECT_EQ(list.Remove(p(1)), 1);
  EXPECT_EQ(list.Remove(p(1)), -1);
  // Extract answers with the pointer, or null when it is absent, where Remove answers with the
  // index or -1.
  EXPECT_EQ(list.Extract(p(3)), p(3));
  EXPECT_EQ(list.Extract(p(4)), nullptr);
  EXPECT_EQ(list.List(), (std::vector<void*>{p(0)}));
  list.Put(0, p(4));
  EXPECT_EQ(list[0], p(4));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListTest, ExchangeMoveSort) {
  for (int i = 0; i < 5; ++i) list.Add(p(i));
  list.Exchange(0, 4);
  EXPECT_EQ(list[0], p(4));
  EXPECT_EQ(list[4], p(0));
  // The item is taken out and put back so that it ends at index 2; the two it passes shift down by
  // one.
  list.Move(0, 2);
  EXPECT_EQ(list.List(), (std::vector<void*>{p(1), p(2), p(4), p(3), p(0)}));
  list.Sort([](void* a, void* b) { return *static_cast<int*>(a) - *static_cast<int*>(b); });
  std::vector<int> sorted;
  for (void* item : list.List()) sorted.push_back(*static_cast<int*>(item));
  EXPECT_EQ(sorted, (std::vector<int>{10, 20, 30, 40, 50}));
}

TEST_F(ListTest, SortSurvivesAComparisonThatIsNoOrder) {
  for (int round = 0; round < 40; ++round) list.Add(p(round % 5));
  // Claiming that every item precedes every other breaks the ordering std::sort requires. The
  // resulting order is open, but all 40 pointers must survive, eight of each.
  list.Sort([](void*, void*) { return -1; });
  EXPECT_EQ(list.Count(), 40);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(std::count(list.List().begin(), list.List().end(), p(i)), 8);
}

TEST_F(ListTest, BadIndexesRaise) {
  auto expectError = [](const std::function<void()>& operation, const std::string& message) {
    try {
      operation();
      ADD_FAILURE() << "no exception";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), message);
    }
  };
  expectError([&] { list.First(); }, "List index out of bounds (0)");
  // Last looks for index count - 1, which is -1 on an empty list, and the message shows that
  // number.
  expectError([&] { list.Last(); }, "List index out of bounds (-1)");
  list.Add(p(0));
  expectError([&] { list.Items(3); }, "List index out of bounds (3)");
  expectError([&] { list.Insert(2, p(1)); }, "List index out of bounds (2)");
  expectError([&] { list.Delete(-1); }, "List index out of bounds (-1)");
  expectError([&] { list.Exchange(0, 1); }, "List index out of bounds (1)");
  expectError([&] { list.Move(1, 0); }, "List index out of bounds (1)");
}

}  // namespace
