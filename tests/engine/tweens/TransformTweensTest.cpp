/*
 * Runs the transform shortcuts through the real frame loop instead of stepping the runner by hand.
 * Objects are made with the engine fixture, tweened for a number of frames and then read back,
 * which also covers time scale, engine reset and object destruction. Every frame lasts an eighth
 * of a second, so a tween of one second needs eight frames.
 */
#include "engine/tweens/TransformTweens.h"

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// These run through the frame loop: the runner hooks itself in at the tween stage.
class TransformTweensTest : public EngineTest {
 protected:
  // 0.125 is exact in binary, so frame times add up without rounding and a tween ends on the
  // expected frame.
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(0.125);
  }
  void TearDown() override {
    Random::SetGenerator(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(TransformTweensTest, LoopRunsTweensInScaledTimeUnlessUnscaled) {
  auto* a = Create("A")->transform();
  auto* b = Create("B")->transform();
  Tweens::LocalMoveX(a, 4, 1)->SetEase(Ease::Linear);
  Tweens::LocalMoveX(b, 4, 1)->SetEase(Ease::Linear)->SetUpdate(true);
  RunFrames(2);
  EXPECT_FLOAT_EQ(a->localPosition.x, 1);
  // With time frozen, only b moves on: two more frames bring it to 0.5 s and x = 2 while a stays
  // at 1. The six frames after that complete a's full second.
  SetTimeScale(0);
  RunFrames(2);
  EXPECT_FLOAT_EQ(a->localPosition.x, 1);
  EXPECT_FLOAT_EQ(b->localPosition.x, 2);
  SetTimeScale(1);
  RunFrames(6);
  EXPECT_FLOAT_EQ(a->localPosition.x, 4);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, EngineResetDropsRunningTweens) {
  auto* a = Create("A")->transform();
  auto t = Tweens::Scale(a, 2, 1);
  RunFrame();
  EngineLoop::ResetEngine();
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, WorldMovesAndAxisMovesUnderAMovedParent) {
  auto* parent = Create("Parent")->transform();
  parent->localPosition = {10, 0, 0};
  auto* child = Create("Child", parent)->transform();
  child->localPosition = {0, 1, 2};
  Tweens::Move(child, {0, 0, 0}, 0.25f)->SetEase(Ease::Linear);
  RunFrames(2);
  EXPECT_EQ(child->position(), Vector3::zero());
  // The parent stands at x = 10, so world zero is -10 in local space.
  EXPECT_EQ(child->localPosition, (Vector3{-10, 0, 0}));
  // Both tweens write the same position in the same frames. Each may change its own axis only, or
  // the later write would undo the earlier one.
  Tweens::MoveY(child, 5, 0.25f);
  Tweens::LocalMoveX(child, 1, 0.25f);
  RunFrames(2);
  EXPECT_EQ(child->localPosition, (Vector3{1, 5, 0}));
}

TEST_F(TransformTweensTest, AnchorScaleAndRotate) {
  auto* rect = dynamic_cast<RectTransform*>(GameObject::CreateUI("Rect")->transform());
  ASSERT_NE(rect, nullptr);
  Tweens::AnchorPos(rect, {100, -50}, 0.5f)->SetEase(Ease::Linear);
  // The delay equals the length of the move above, so this tween takes over y when that one has
  // ended and leaves x at 100.
  Tweens::AnchorPosY(rect, 20, 0.25f, true)->SetDelay(0.5f)->SetEase(Ease::Linear);
  auto* t = Create("T")->transform();
  Tweens::Scale(t, 3, 0.25f);
  Tweens::LocalRotate(t, {0, 0, 90}, 0.25f);
  RunFrames(4);
  EXPECT_EQ(rect->anchoredPosition, (Vector2{100, -50}));
  RunFrames(2);
  EXPECT_EQ(rect->anchoredPosition, (Vector2{100, 20}));
  EXPECT_EQ(t->localScale, (Vector3{3, 3, 3}));
  EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(TransformTweensTest, DestroyingTheObjectEndsItsTweensWithoutCompleting) {
  auto* go = Create("Box");
  auto* child = Create("Inner", go->transform());
  int completes = 0;
  auto own = Tweens::LocalMoveY(go->transform(), 3, 1)->OnComplete([&] { ++completes; });
  auto inner = Tweens::Scale(child->transform(), 2, 1)->OnComplete([&] { ++completes; });
  RunFrame();
  // Destroying the parent takes the child along, so the child's tween has to end too.
  Destroy(go);
  // Eight frames would complete either tween, so ten prove that OnComplete is not merely late.
  RunFrames(10);
  EXPECT_FALSE(own->IsActive());
  EXPECT_FALSE(inner->IsActive());
  EXPECT_EQ(completes, 0);
}

TEST_F(TransformTweensTest, KillByTransformStopsTweensTargetingIt) {
  auto* cam = Create("Camera")->transform();
  auto* other = Create("Other")->transform();
  Tweens::Scale(cam, 2, 1);
  Tweens::LocalMoveX(cam, 2, 1);
  auto keep = Tweens::Scale(other, 2, 1);
  RunFrame();
  EXPECT_EQ(Tweens::Kill(cam), 2);
  // A Ref names the same object as the raw pointer; nothing is left for it to stop after the first
  // Kill.
  EXPECT_EQ(Tweens::Kill(Ref<Transform>(cam)), 0);
  EXPECT_TRUE(keep->IsActive());
  EXPECT_FALSE(Tweens::IsTweening(cam));
}

TEST_F(TransformTweensTest, ShakesAndPunchesReturnToTheSavedPose) {
  Random::InitState(3);
  auto* map = Create("Map")->transform();
  map->localPosition = {1, 2, 3};
  map->localScale = {2, 2, 2};
  map->localRotation = Quaternion::Euler(0, 0, 30);
  // Keeps a copy, since the shake writes to localRotation itself.
  const Quaternion rest = map->localRotation;
  Tweens::ShakePosition(map, 0.5f, 0.2f)->SetId("ScreenShake0position");
  Tweens::ShakeRotation(map, 0.5f, 90.0f)->SetId("ScreenShake0rotation");
  Tweens::ShakeScale(map, 0.5f, 0.5f)->SetId("ScreenShake0scale");
  RunFrames(2);
  EXPECT_NE(map->localPosition, (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(map->localPosition.z, 3);  // a single strength stays in the plane
  EXPECT_GT(Quaternion::Angle(map->localRotation, rest), 0.5f);
  // Completing a shake puts the pose back at once.
  EXPECT_EQ(Tweens::Complete("ScreenShake0scale"), 1);
  EXPECT_EQ(map->localScale, (Vector3{2, 2, 2}));
  // Five frames in all, one more than the four that 0.5 s takes.
  RunFrames(3);
  EXPECT_EQ(map->localPosition, (Vector3{1, 2, 3}));
  EXPECT_LT(Quaternion::Angle(map->localRotation, rest), 0.01f);

  Tweens::PunchScale(map, {1.1f, 1.1f, 1.1f}, 0.5f, 10, 1);
  Tweens::PunchPosition(map, {-5, 0, 0}, 0.5f, 2, 1);
  // One frame in, both punches are on their way to the first key, so each value has moved in the
  // direction of its punch.
  RunFrame();
  EXPECT_GT(map->localScale.x, 2);
  EXPECT_LT(map->localPosition.x, 1);
  RunFrames(3);
  EXPECT_EQ(map->localScale, (Vector3{2, 2, 2}));
  EXPECT_EQ(map->localPosition, (Vector3{1, 2, 3}));
}

TEST_F(TransformTweensTest, NoTransformGivesAFinishedTween) {
  // A null transform still yields a tween object, so chained calls such as SetEase work without a
  // check by the caller.
  auto t = Tweens::LocalMove(nullptr, {1, 1, 1}, 1)->SetEase(Ease::Linear);
  EXPECT_FALSE(t->IsActive());
  RunFrames(2);
}

}  // namespace
}  // namespace engine
