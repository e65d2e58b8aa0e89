// A background layer follows its share of the play's background moves, one
// frame behind, and keeps still outside a play.
#include <gtest/gtest.h>

#include "core/play/controller/GameController.h"
#include "core/stage/ParallaxBackground.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

using engine::Vector3;

class ParallaxBackgroundTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(0.02);
    layer = Create("Layer")->AddComponent<ParallaxBackground>();
    layer->SetValue(0.5f);
    layer->transform()->set_position(Vector3(1, 2, 3));
  }
  // A play controller whose background object sits at `at`.
  engine::Transform* StartPlay(Vector3 at) {
    engine::Transform* bg = Create("background")->transform();
    bg->set_position(at);
    GameController* gc = Create("Game")->AddComponent<GameController>();
    PlayWiringStandIn::Wiring(*gc).background = bg;
    return bg;
  }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
  ParallaxBackground* layer = nullptr;
};

TEST_F(ParallaxBackgroundTest, OutsideAPlayTheLayerKeepsStill) {
  engine::Transform* bg = Create("background")->transform();
  RunFrames(2);
  bg->set_position(Vector3(5, 5, 0));
  RunFrames(3);
  ExpectNear(layer->transform()->position(), Vector3(1, 2, 3));
  EXPECT_FALSE(layer->backgroundTransform);
}

TEST_F(ParallaxBackgroundTest, FollowsItsShareOfEachMoveFromTheFrameAfter) {
  RunFrames(1);  // started before the play
  engine::Transform* bg = StartPlay(Vector3(10, 10, 0));
  RunFrames(1);  // finds the background and records where it is
  ASSERT_EQ(layer->backgroundTransform.get(), bg);
  RunFrames(2);
  ExpectNear(layer->transform()->position(), Vector3(1, 2, 3));  // a still background

  bg->set_position(Vector3(14, 8, 0));
  RunFrames(1);  // seen at the late step
  RunFrames(1);  // followed over the next frame
  ExpectNear(layer->transform()->position(), Vector3(3, 1, 3));
  RunFrames(3);
  ExpectNear(layer->transform()->position(), Vector3(3, 1, 3));
}

TEST_F(ParallaxBackgroundTest, MultiplierZeroHoldsTheLayerAndOneFollowsExactly) {
  for (float share : {0.0f, 1.0f}) {
    layer->SetValue(share);
    layer->transform()->set_position(Vector3(1, 2, 3));
    engine::Transform* bg = StartPlay(Vector3(0, 0, 0));
    layer->backgroundTransform = nullptr;
    RunFrames(1);
    bg->set_position(Vector3(2, -6, 0));
    RunFrames(2);
    ExpectNear(layer->transform()->position(), Vector3(1 + 2 * share, 2 - 6 * share, 3));
  }
}

}  // namespace
}  // namespace game
