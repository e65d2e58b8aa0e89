#pragma once
// Where each cell of a recycled list sits along the scroll axis, and which
// cells a viewport shows. Offsets grow from the list's start (top for a
// vertical list, left for a horizontal one).
#include <utility>
#include <vector>

namespace engine {

class RecycledListLayout {
 public:
  // Sizes below 0 (or not numbers) count as 0.
  void Build(const std::vector<float>& sizes, float spacing, float paddingStart = 0, float paddingEnd = 0);

  int count() const { return static_cast<int>(sizes_.size()); }
  float spacing() const { return spacing_; }
  float CellStart(int index) const;  // offset of the cell's leading edge
  float CellSize(int index) const;
  float contentSize() const { return contentSize_; }
  // How far the list can scroll in a viewport of this size.
  float ScrollSize(float viewport) const;

  // The cell under an offset (the nearest one past either end); -1 when empty.
  int IndexAt(float offset) const;
  // First and last cells that overlap [position - buffer, position + viewport + buffer];
  // {-1, -2} (an empty range) when there are no cells.
  std::pair<int, int> VisibleRange(float position, float viewport, float buffer = 0) const;

  // The scroll position that puts the point `cellOffset` (0 leading edge, 1
  // trailing) of a cell at the point `scrollerOffset` (0 leading, 1 trailing)
  // of the viewport. With useSpacing the spacing in front of the cell counts as
  // part of it. Clamped to the scrollable range.
  float JumpPosition(int index, float viewport, float scrollerOffset = 0, float cellOffset = 0,
                     bool useSpacing = true) const;

 private:
  std::vector<float> sizes_;
  std::vector<float> starts_;
  float spacing_ = 0;
  float paddingStart_ = 0;
  float contentSize_ = 0;
};

}  // namespace engine
