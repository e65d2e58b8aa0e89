/*
 * Checks the components that move, turn, shake and fade objects, by fixing the frame step and
 * comparing positions, angles and colours after a known time. Turn texts and swing offsets are
 * also checked as plain functions, without running a frame. Where the state in between is not
 * exact, the tests check bounds and then the exact resting state.
 */
#include "ui/toolkit/MotionEffects.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/Tweens.h"

namespace game {
namespace {

class MotionEffectsTest : public EngineTest {};

TEST_F(MotionEffectsTest, TurnTextsParseOrRaise) {
  // The parts are angles, duration and loop count, parted by colons, with the angles parted by
  // commas.
  auto t = SceneObjectAnimation::ParseTurn("90,0,180:2:3");
  EXPECT_EQ(t.angles.x, 90);
  EXPECT_EQ(t.angles.z, 180);
  EXPECT_EQ(t.duration, 2);
  EXPECT_EQ(t.loops, 3);
  // A fourth angle and a fourth part are ignored. Too few of either raises, as does a part that is
  // no number or a loop count with a fraction.
  EXPECT_EQ(SceneObjectAnimation::ParseTurn("0,0,90,5:0.5:1:extra").duration, 0.5f);
  for (const char* bad : {"90,0:2:1", "90,0,180:2", "a,0,0:1:1", "0,0,0:x:1", "0,0,0:1:1.5", ""})
    EXPECT_THROW(SceneObjectAnimation::ParseTurn(bad), std::invalid_argument) << bad;
}

TEST_F(MotionEffectsTest, RotationsTurnFiresTheTriggerAndABadTextKeepsTheRunningTurn) {
  SetFrameStep(0.05);
  GameObject* go = Create("Turner");
  auto* anim = go->AddComponent<SceneObjectAnimation>();
  auto* trigger = go->AddComponent<LogicTrigger>();
  int done = 0;
  trigger->OnTrigger.AddListener([&] { ++done; });
  anim->SetLogicTrigger(trigger);
  anim->RotateObject("0,0,90:1:1");
  RunSeconds(1.1);
  EXPECT_NEAR(go->transform()->eulerAngles().z, 90, 0.1);
  EXPECT_EQ(done, 1);

  go->transform()->set_eulerAngles(Vector3(0, 0, 30));
  anim->RotateObjectByValue("0,0,90:0.5:1");
  // The text has to be parsed before the running turn is stopped. The turn by value then still
  // ends at its start plus its angle, 30 + 90 = 120.
  EXPECT_THROW(anim->RotateObject("90,0:2:1"), std::invalid_argument);
  RunSeconds(0.6);
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 120, 0.1);
}

TEST_F(MotionEffectsTest, SwingSpinAndShake) {
  // With no shift the offset follows 3 * cos(2 * t): 3 at 0, 0 at a quarter of pi, -3 at half of
  // pi. It repeats after pi, also with a shift of 0.3.
  EXPECT_FLOAT_EQ(MovingLoop::OffsetAt(3, 2, 0, 0), 3);
  EXPECT_NEAR(MovingLoop::OffsetAt(3, 2, static_cast<float>(M_PI) / 2, 0), -3, 1e-5);
  EXPECT_NEAR(MovingLoop::OffsetAt(3, 2, static_cast<float>(M_PI) / 4, 0), 0, 1e-5);
  EXPECT_NEAR(MovingLoop::OffsetAt(3, 2, static_cast<float>(M_PI), 0.3f), MovingLoop::OffsetAt(3, 2, 0, 0.3f), 1e-4);

  GameObject* ui = GameObject::CreateUI("Swinging");
  auto* swing = ui->AddComponent<MovingLopUI>();
  swing->isHorizontal = false;
  // The x of 7 must survive a vertical swing, which may write only y.
  static_cast<RectTransform*>(ui->transform())->anchoredPosition = Vector2(7, 0);
  for (int i = 0; i < 20; ++i) {
    RunFrame();
    EXPECT_EQ(static_cast<RectTransform*>(ui->transform())->anchoredPosition.x, 7);
    EXPECT_LE(std::fabs(static_cast<RectTransform*>(ui->transform())->anchoredPosition.y), 3.0f);
  }

  SetFrameStep(0.02);
  GameObject* spin = GameObject::CreateUI("Spin");
  GameObject* wheel = GameObject::CreateUI("Wheel", spin->transform());
  spin->AddComponent<Spinner>()->Progress = static_cast<RectTransform*>(wheel->transform());
  RunFrame();
  // The reading waits for one frame so that the spinner has started. The next frame of 0.02
  // seconds adds 2 degrees, a rate of 100 a second.
  const float before = wheel->transform()->localEulerAngles().z;
  RunFrame();
  EXPECT_NEAR(wheel->transform()->localEulerAngles().z - before, 2, 1e-3);

  GameObject* cam = Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  // The camera has its tag and resting place before the shaker is added, which finds the camera by
  // itself.
  cam->transform()->localPosition = Vector3(1, 2, -10);
  GameObject* shakerObject = Create("Shaker");
  auto* shaker = shakerObject->AddComponent<CameraShake>();
  ASSERT_TRUE(shaker->camTransform);
  shaker->Shake(2);
  RunFrame();
  const Vector3 moved = cam->transform()->localPosition - Vector3(1, 2, -10);
  // The bound is on the distance from rest, not on each axis: 1.4 * 0.3 = 0.42, plus a little for
  // rounding.
  EXPECT_LE(std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z), 1.4f * 0.3f + 1e-4f);
  RunSeconds(2.1);
  EXPECT_EQ(cam->transform()->localPosition.x, 1);
  EXPECT_EQ(cam->transform()->localPosition.z, -10);
}

TEST_F(MotionEffectsTest, RingGrowsFadesAndGoesBackToItsPool) {
  SetFrameStep(0.1);
  GameObject* poolObject = Create("Rings");
  auto* pool = poolObject->AddComponent<Pool>();
  GameObject* ring = Create("Ring");
  ring->AddComponent<SpriteRenderer>();
  auto* effect = ring->AddComponent<RoundRingEffect>();
  effect->Init(pool, Color(0, 1, 0, 1));
  EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->color.g, 1);
  // Switching off and on starts the effect afresh, as happens to a ring used again from a pool.
  ring->SetActive(false);
  ring->SetActive(true);
  RunSeconds(1.5);
  const float scale = ring->transform()->localScale.x;
  EXPECT_GT(scale, 0.5f);
  EXPECT_LT(scale, 7);
  EXPECT_LT(ring->GetComponent<SpriteRenderer>()->color.a, 1);
  EXPECT_GT(ring->GetComponent<SpriteRenderer>()->color.a, 0);
  // After 1.5 + 1.7 = 3.2 seconds the ring has put itself into the pool given to Init, although it
  // was never taken from there.
  RunSeconds(1.7);
  EXPECT_FALSE(ring->activeSelf());
  ASSERT_EQ(pool->freeItems.size(), 1u);
  EXPECT_EQ(pool->freeItems.front().get(), ring);
}

}  // namespace
}  // namespace game
