#include <gtest/gtest.h>

#include "engine/ui/RecycledListLayout.h"

using namespace engine;

namespace {

// Five cells of 100 with 10 between them: starts 0, 110, 220, 330, 440; end 540.
RecycledListLayout Five() {
  RecycledListLayout l;
  l.Build({100, 100, 100, 100, 100}, 10);
  return l;
}

TEST(RecycledListLayoutTest, PlacesCellsWithSpacingAndPadding) {
  RecycledListLayout l;
  l.Build({100, 280, -5}, 10, 20, 30);
  EXPECT_FLOAT_EQ(l.CellStart(0), 20);
  EXPECT_FLOAT_EQ(l.CellStart(1), 130);
  EXPECT_FLOAT_EQ(l.CellStart(2), 420);
  EXPECT_FLOAT_EQ(l.CellSize(2), 0);  // negative size counts as none
  EXPECT_FLOAT_EQ(l.contentSize(), 450);
  EXPECT_FLOAT_EQ(l.ScrollSize(300), 150);
  EXPECT_FLOAT_EQ(l.ScrollSize(1000), 0);
}

TEST(RecycledListLayoutTest, VisibleRangeFollowsThePosition) {
  auto l = Five();
  struct Case {
    float position, viewport, buffer;
    int first, last;
  };
  const Case cases[] = {
      {0, 200, 0, 0, 1},     // 0..200 covers cells 0 and 1
      {0, 110, 0, 0, 0},     // ends exactly where cell 1 starts
      {105, 100, 0, 1, 1},   // starts in the gap after cell 0
      {150, 200, 0, 1, 3},   // 150..350
      {150, 200, 50, 0, 3},  // buffer reaches back into cell 0
      {340, 200, 0, 3, 4},   // the end
      {-50, 100, 0, 0, 0},   // pulled past the start
      {900, 100, 0, 4, 4},   // past the end: the last cell
  };
  for (const auto& c : cases) {
    auto [first, last] = l.VisibleRange(c.position, c.viewport, c.buffer);
    EXPECT_EQ(first, c.first) << c.position << "+" << c.viewport;
    EXPECT_EQ(last, c.last) << c.position << "+" << c.viewport;
  }
  RecycledListLayout empty;
  empty.Build({}, 10);
  EXPECT_EQ(empty.VisibleRange(0, 100).first, -1);
  EXPECT_EQ(empty.IndexAt(0), -1);
}

TEST(RecycledListLayoutTest, JumpPositionsAndClamps) {
  auto l = Five();                                                  // viewport 200: scrollable 0..340
  EXPECT_FLOAT_EQ(l.JumpPosition(2, 200), 210);                     // spacing before cell 2 counted
  EXPECT_FLOAT_EQ(l.JumpPosition(2, 200, 0, 0, false), 220);        // cell edge at the top
  EXPECT_FLOAT_EQ(l.JumpPosition(2, 200, 0.5f, 0.5f, false), 170);  // centred
  EXPECT_FLOAT_EQ(l.JumpPosition(4, 200), 340);                     // cannot scroll past the end
  EXPECT_FLOAT_EQ(l.JumpPosition(0, 200, 1, 0), 0);                 // nor before the start
  EXPECT_FLOAT_EQ(l.JumpPosition(99, 200), 340);                    // index clamped to the last cell
}

}  // namespace
