#pragma once
// Ordering helpers: stable sorts keep equal items in their original order
// (what "order by" promises), unlike std::sort.
#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine {

struct Ordering {
  // Stable ascending sort by key, returning a sorted copy.
  template <class T, class KeyFn>
  static std::vector<T> OrderBy(std::vector<T> items, KeyFn key) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
    return items;
  }
  template <class T, class KeyFn>
  static std::vector<T> OrderByDescending(std::vector<T> items, KeyFn key) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) { return key(b) < key(a); });
    return items;
  }
  // In-place stable sort with a less-than comparison.
  template <class T, class Less>
  static void StableSort(std::vector<T>& items, Less less) {
    std::stable_sort(items.begin(), items.end(), less);
  }
  // Drops repeats, keeping each first occurrence in place.
  template <class T>
  static std::vector<T> Distinct(const std::vector<T>& items) {
    std::vector<T> out;
    std::unordered_set<T> seen;
    for (const T& item : items)
      if (seen.insert(item).second) out.push_back(item);
    return out;
  }
};

}  // namespace engine
