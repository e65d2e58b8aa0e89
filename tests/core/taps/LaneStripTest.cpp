#include <gtest/gtest.h>

#include "core/taps/LaneStrip.h"
#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

class LaneStripTest : public engine::EngineTest {
 protected:
  // A row with its strip one level down, as a map's decoration moved onto a skin's row leaves it.
  Transform* Row() {
    GameObject* row = Create("Row");
    GameObject* holder = Create("Holder");
    holder->transform()->SetParent(row->transform(), false);
    GameObject* strip = Create("strip");
    strip->transform()->SetParent(holder->transform(), false);
    LaneStrip::Lay(strip->transform(), -0.8f, 9);
    return row->transform();
  }
  static void ExpectStrip(Transform* row, float y, float length) {
    Transform* strip = row->Find("Holder")->Find("strip");
    EXPECT_NEAR(strip->localPosition.y, y, 1e-4f);
    EXPECT_NEAR(strip->localScale.y, length, 1e-4f);
  }
};

TEST_F(LaneStripTest, EachFitGrowsFromTheLaidOutStripAlsoOnACopiedRow) {
  Transform* row = Row();
  LaneStrip::FitRow(row, 1.25f);
  ExpectStrip(row, -1.0f, 11.25f);
  // A window turned tall twice, or tall, wide and tall again, finds what a fresh start does.
  LaneStrip::FitRow(row, 1.25f);
  ExpectStrip(row, -1.0f, 11.25f);
  LaneStrip::FitRow(row, 1);
  ExpectStrip(row, -0.8f, 9);
  // A row copied from a fitted one (the second row, a stage's swap) keeps the layout's strip.
  LaneStrip::FitRow(row, 1.25f);
  auto* copy = engine::Object::Instantiate(row->gameObject());
  LaneStrip::FitRow(copy->transform(), 1.1f);
  ExpectStrip(copy->transform(), -0.88f, 9.9f);
}

// A row set high leaves its strip's far end over the screen's foot; turned
// over (versus's upper row), the far end is the top one.
TEST_F(LaneStripTest, AStripShortOfTheScreensEdgeRunsOnPastIt) {
  struct Case {
    const char* name;
    float rowY, turn, footY, topY, y, length;
  } cases[] = {
      {"reaching past already", -2.9f, 0, -7.5f, 7.5f, -0.8f, 9},
      {"a high row", 2, 0, -3.5f, 3.5f, -1.025f, 9.45f},
      {"turned over, low", -2, 180, -3.5f, 3.5f, -1.025f, 9.45f},
  };
  for (const Case& c : cases) {
    Transform* row = Row();
    row->set_position(engine::Vector3(0, c.rowY, 0));
    row->localRotation = engine::Quaternion::Euler(0, 0, c.turn);
    LaneStrip::FitRow(row, 1, c.footY, c.topY);
    SCOPED_TRACE(c.name);
    ExpectStrip(row, c.y, c.length);
  }
}

}  // namespace
}  // namespace game
