#pragma once
// A stable merge sort of positions that stays within bounds whatever the
// comparison answers (a user's comparison need not be a strict order).
#include <cstddef>
#include <numeric>
#include <vector>

namespace rtl_detail {

// Returns the permutation of 0 .. count-1 that orders the items;
// `less(a, b)` compares the items originally at positions a and b.
template <typename Less>
std::vector<std::size_t> SortedOrder(std::size_t count, Less less) {
  std::vector<std::size_t> order(count), scratch(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t width = 1; width < count; width *= 2) {
    for (std::size_t start = 0; start < count; start += 2 * width) {
      std::size_t mid = std::min(start + width, count), end = std::min(start + 2 * width, count);
      std::size_t a = start, b = mid, out = start;
      while (a < mid && b < end) scratch[out++] = less(order[b], order[a]) ? order[b++] : order[a++];
      while (a < mid) scratch[out++] = order[a++];
      while (b < end) scratch[out++] = order[b++];
    }
    order.swap(scratch);
  }
  return order;
}

// Reorders `items` by SortedOrder.
template <typename T, typename Less>
void StableSortBy(std::vector<T>& items, Less less) {
  std::vector<std::size_t> order = SortedOrder(items.size(), less);
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (std::size_t i : order) sorted.push_back(std::move(items[i]));
  items.swap(sorted);
}

}  // namespace rtl_detail
