#include "engine/tweens/TransformShake.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/Tweens.h"

namespace engine {
namespace {

class TransformShakeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(0.125);
    Random::InitState(5);
  }
  void TearDown() override {
    Random::SetGenerator(nullptr);
    EngineTest::TearDown();
  }
};

// Each shake ends on the pose it started from; a start while one runs puts
// that one's pose back first, so a pose moved meanwhile is not lost.
TEST_F(TransformShakeTest, EachShakeEndsOnItsOwnStartAndARestartEndsTheRunningOne) {
  auto* map = Create("Map")->transform();
  map->localPosition = {1, 2, 3};
  TransformShake shake(TransformShake::Channel::Position, "ScreenShake0position");
  shake.Start(map, 0.5f, 0.2f, 10, 90);
  RunFrames(2);
  EXPECT_NE(map->localPosition, (Vector3{1, 2, 3}));
  // The kept id answers to its plain text.
  EXPECT_TRUE(Tweens::IsTweening("ScreenShake0position"));

  shake.CompleteRunning();
  EXPECT_EQ(map->localPosition, (Vector3{1, 2, 3}));
  EXPECT_FALSE(Tweens::IsTweening(shake.id()));
  map->localPosition = {4, 0, 0};
  shake.Start(map, 0.5f, 0.2f, 10, 90);
  RunFrame();
  shake.CompleteRunning();  // as the next start does
  EXPECT_EQ(map->localPosition, (Vector3{4, 0, 0}));
  shake.Start(map, 0.5f, 0.2f, 10, 90);
  RunFrames(6);
  EXPECT_EQ(map->localPosition, (Vector3{4, 0, 0}));
  EXPECT_FALSE(Tweens::IsTweening("ScreenShake0position"));
}

// The owner going away mid-shake does not leave the transform shaken.
TEST_F(TransformShakeTest, AShakeOutlivingItsOwnerStillPutsThePoseBack) {
  auto* cam = Create("Camera")->transform();
  cam->localRotation = Quaternion::Euler(0, 0, 30);
  const Quaternion rest = cam->rotation();
  {
    TransformShake shake(TransformShake::Channel::Rotation, "ScreenShake1rotation");
    shake.Start(cam, 0.5f, 20, 10, 90);
    RunFrame();
    EXPECT_GT(Quaternion::Angle(cam->rotation(), rest), 0.5f);
  }
  EXPECT_TRUE(Tweens::IsTweening("ScreenShake1rotation"));
  RunFrames(6);
  EXPECT_LT(Quaternion::Angle(cam->rotation(), rest), 0.01f);
}

}  // namespace
}  // namespace engine
