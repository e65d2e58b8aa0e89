#pragma once
// Visits the notes whose start time lies in a window around a centre note.
// On a list sorted by start time only the neighbourhood is walked; otherwise
// every note is tested, so the result is the same either way.
#include <vector>

#include "core/notes/BoxBaseData.h"

namespace game::chart_detail {

template <class Fn>
void ForEachInWindow(std::vector<BoxBaseData>& notes, bool sorted, size_t centre, float lo, float hi, bool inclusive,
                     Fn&& fn) {
  auto inside = [&](float t) { return inclusive ? (t >= lo && t <= hi) : (t > lo && t < hi); };
  if (!sorted) {
    for (auto& n : notes)
      if (inside(n.start_time)) fn(n);
    return;
  }
  size_t first = centre;
  while (first > 0 && notes[first - 1].start_time >= lo) --first;
  for (size_t j = first; j < notes.size() && notes[j].start_time <= hi; ++j)
    if (inside(notes[j].start_time)) fn(notes[j]);
}

// First index whose start time is not below t, on a sorted list.
inline size_t LowerBound(const std::vector<BoxBaseData>& notes, float t) {
  size_t lo = 0, hi = notes.size();
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (notes[mid].start_time < t) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

inline bool SortedByStart(const std::vector<BoxBaseData>& notes) {
  for (size_t i = 1; i < notes.size(); ++i)
    if (notes[i].start_time < notes[i - 1].start_time) return false;
  return true;
}

}  // namespace game::chart_detail
