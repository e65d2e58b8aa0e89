/*
 * Turns cell sizes into running start offsets once, in Build, so that later questions about
 * position and range are lookups or binary searches. Build cleans its input to finite values of at
 * least 0, which keeps starts_ in ascending order, and IndexAt's search depends on that.
 * VisibleRange and JumpPosition are built on these lookups.
 */
#include "engine/ui/RecycledListLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }
}  // namespace

void RecycledListLayout::Build(const std::vector<float>& sizes, float spacing, float paddingStart, float paddingEnd) {
  spacing_ = NonNegative(spacing);
  paddingStart_ = NonNegative(paddingStart);
  sizes_.clear();
  starts_.clear();
  // Padding 5, spacing 10 and sizes 100 and 50 give starts 5 and 115 and a content end of 165
  // before the end padding.
  float at = paddingStart_;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) at += spacing_;
    starts_.push_back(at);
    sizes_.push_back(NonNegative(sizes[i]));
    at += sizes_.back();
  }
  contentSize_ = at + NonNegative(paddingEnd);
}

float RecycledListLayout::CellStart(int index) const {
  if (index < 0 || index >= count()) return 0;
  return starts_[static_cast<size_t>(index)];
}

float RecycledListLayout::CellSize(int index) const {
  if (index < 0 || index >= count()) return 0;
  return sizes_[static_cast<size_t>(index)];
}

float RecycledListLayout::ScrollSize(float viewport) const {
  return std::max(0.0f, contentSize_ - NonNegative(viewport));
}

int RecycledListLayout::IndexAt(float offset) const {
  if (sizes_.empty()) return -1;
  // Last cell whose start is at or before the offset.
  auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
  // Every start lies past the offset, as in the start padding, so the first cell is the nearest.
  if (it == starts_.begin()) return 0;
  return static_cast<int>(it - starts_.begin()) - 1;
}

std::pair<int, int> RecycledListLayout::VisibleRange(float position, float viewport, float buffer) const {
  if (sizes_.empty()) return {-1, -2};
  float from = position - NonNegative(buffer);
  float to = position + NonNegative(viewport) + NonNegative(buffer);
  int first = IndexAt(from);
  // A cell that ends before the window (it sits in the spacing gap) is not shown.
  if (CellStart(first) + CellSize(first) < from && first + 1 < count()) ++first;
  int last = IndexAt(to);
  // A cell that begins exactly at the window's end shows nothing, so it is left out.
  if (CellStart(last) >= to && last > first) --last;
  return {first, std::max(first, last)};
}

float RecycledListLayout::JumpPosition(int index, float viewport, float scrollerOffset, float cellOffset,
                                       bool useSpacing) const {
  if (sizes_.empty()) return 0;
  index = std::clamp(index, 0, count() - 1);
  float start = CellStart(index);
  float size = CellSize(index);
  if (useSpacing && index > 0) {
    start -= spacing_;
    size += spacing_;
  }
  // For the layout in Build's example, centring cell 1 in a view of 100 (both offsets 0.5) gives
  // 105 + 30 - 50 = 85. Without end padding the list scrolls only 65, so the result is 65.
  float pos = start + cellOffset * size - scrollerOffset * NonNegative(viewport);
  return std::clamp(pos, 0.0f, ScrollSize(viewport));
}

}  // namespace engine
