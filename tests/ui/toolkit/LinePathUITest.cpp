/*
 * Checks how LinePathUI turns a list of points into image segments taken from a pool. AddPoint
 * gathers points, DrawLines makes one segment for each neighbouring pair, and DeleteAllLines
 * empties the path so that the next one starts afresh. The tests read the pool's used items, whose
 * order is the drawing order.
 */
#include "ui/toolkit/LinePathUI.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class LinePathUITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* canvas = GameObject::CreateUI("Canvas");
    GameObject* tpl = GameObject::CreateUI("Line", canvas->transform());
    tpl->AddComponent<Image>();
    container = GameObject::CreateUI("Paths", canvas->transform())->transform();
    path = canvas->AddComponent<LinePathUI>();
    path->lineTemplate = tpl->GetComponent<Image>();
    path->container = container;
  }
  // An index past the end throws from at() instead of reading stray memory. The cast holds because
  // segments are copies of a UI template.
  RectTransform* Segment(size_t i) {
    return static_cast<RectTransform*>(path->segmentPool.usedItems.at(i)->transform());
  }
  Transform* container = nullptr;
  LinePathUI* path = nullptr;
};

TEST_F(LinePathUITest, SegmentsAreAxisAlignedRectanglesAtTheMidpoints) {
  struct Case {
    Vector3 from, to;
    Vector2 size;
    Vector3 at;
  };
  // The size is the absolute difference on each axis, with 5 where that is zero, and the place is
  // the midpoint. From y 0 to -40 gives 5 by 40 at y -20; a slanted pair gives an unrotated 30 by
  // 20 box.
  const Case cases[] = {
      {{0, 0, 0}, {100, 0, 0}, {100, 5}, {50, 0, 0}},  {{0, 0, 0}, {0, -40, 0}, {5, 40}, {0, -20, 0}},
      {{10, 10, 0}, {10, 10, 0}, {5, 5}, {10, 10, 0}}, {{0, 0, 0}, {30, 20, 0}, {30, 20}, {15, 10, 0}},
      {{0, 0, 2}, {0, 10, 4}, {5, 10}, {0, 5, 3}},
  };
  for (const auto& c : cases) {
    path->DeleteAllLines();
    path->AddPoint(c.from);
    path->AddPoint(c.to);
    path->DrawLines();
    ASSERT_EQ(path->segmentPool.usedItems.size(), 1u);
    EXPECT_EQ(Segment(0)->sizeDelta.x, c.size.x);
    EXPECT_EQ(Segment(0)->sizeDelta.y, c.size.y);
    EXPECT_EQ(Segment(0)->localPosition.z, c.at.z);
    EXPECT_EQ(Segment(0)->localPosition.x, c.at.x);
    EXPECT_EQ(Segment(0)->localPosition.y, c.at.y);
  }
}

TEST_F(LinePathUITest, RedrawingReusesSegmentsInDrawingOrder) {
  path->DrawLines();
  path->AddPoint({0, 0, 0});
  path->DrawLines();
  EXPECT_TRUE(path->segmentPool.usedItems.empty());  // fewer than two points

  // The origin added above still counts, so these make four points and three segments.
  for (float x : {100.f, 200.f, 300.f}) path->AddPoint({x, 0, 0});
  path->DrawLines();
  ASSERT_EQ(path->segmentPool.usedItems.size(), 3u);
  EXPECT_EQ(Segment(0)->parent(), container);
  GameObject* first = path->segmentPool.usedItems[0].get();
  GameObject* second = path->segmentPool.usedItems[1].get();
  GameObject* third = path->segmentPool.usedItems[2].get();
  path->SetColor(Color(1, 0, 0, 1));

  path->DeleteAllLines();
  EXPECT_FALSE(first->activeSelf());
  // Three points need two segments. They must be the first two objects again, in the same order,
  // with the third left hidden in the pool.
  for (float y : {0.f, 10.f, 20.f}) path->AddPoint({0, y, 0});
  path->DrawLines();
  ASSERT_EQ(path->segmentPool.usedItems.size(), 2u);
  EXPECT_EQ(path->segmentPool.usedItems[0].get(), first);
  EXPECT_EQ(path->segmentPool.usedItems[1].get(), second);
  EXPECT_FALSE(third->activeSelf());
  EXPECT_EQ(first->GetComponent<Image>()->color.r, 1);  // colour kept until the next SetColor
  path->SetColor(Color(0, 0, 1, 1));
  EXPECT_EQ(first->GetComponent<Image>()->color.b, 1);
  EXPECT_EQ(third->GetComponent<Image>()->color.b, 0);  // free segments untouched
}

}  // namespace
}  // namespace game
