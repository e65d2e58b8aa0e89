/*
 * Checks how the rotate modes turn one quaternion over a second, at a linear pace so that the
 * angle follows the time directly. Each test steps part of the way, because start and end alone
 * cannot tell a short turn from a long one or from several full turns.
 */
#include <gtest/gtest.h>

#include "engine/tweens/Tweens.h"
#include "tests/engine/tweens/TweenFixture.h"

namespace engine {
namespace {

using testing_tweens::TweenFixture;

class RotateTweenTest : public TweenFixture {
 protected:
  Quaternion rot = Quaternion::identity();
  TweenPtr RotateTo(Vector3 angles, RotateMode mode) {
    return Tweens::Rotate([this] { return rot; }, [this](Quaternion q) { rot = q; }, angles, 1, mode)
        ->SetEase(Ease::Linear);
  }
  // Compares by angle because one rotation can have different Euler angles and two quaternions of
  // opposite sign.
  void ExpectRotation(Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(rot, expected), 0.01f)
        << "euler " << rot.eulerAngles().x << ", " << rot.eulerAngles().y << ", " << rot.eulerAngles().z;
  }
};

TEST_F(RotateTweenTest, FastTakesTheShortWayAndDropsFullTurns) {
  rot = Quaternion::Euler(0, 0, 350);
  RotateTo({0, 0, 10}, RotateMode::Fast);
  Step(0.5f);
  ExpectRotation(Quaternion::identity());  // through 360, not back through 180
  Step(0.5f);
  ExpectRotation(Quaternion::Euler(0, 0, 10));

  Tweens::Reset();
  rot = Quaternion::identity();
  RotateTo({0, 0, 720}, RotateMode::Fast);
  Step(0.25f);
  ExpectRotation(Quaternion::identity());
}

// 720 degrees ends where it starts, so only the way between shows the turns: 0.125 * 720 = 90.
TEST_F(RotateTweenTest, FastBeyond360KeepsFullTurns) {
  RotateTo({0, 0, 720}, RotateMode::FastBeyond360);
  Step(0.125f);
  ExpectRotation(Quaternion::Euler(0, 0, 90));
  Step(0.125f);
  ExpectRotation(Quaternion::Euler(0, 0, 180));
}

TEST_F(RotateTweenTest, LocalAxisAddTurnsAboutTheObjectsOwnAxes) {
  const Quaternion tilted = Quaternion::Euler(90, 0, 0);
  rot = tilted;
  RotateTo({0, 0, 360}, RotateMode::LocalAxisAdd)->SetLoops(3);
  Step(0.25f);
  ExpectRotation(tilted * Quaternion::Euler(0, 0, 90));
  // Multiplying on the right turns about the tilted object's own axis, on the left about the
  // world's.
  EXPECT_GT(Quaternion::Angle(rot, Quaternion::Euler(0, 0, 90) * tilted), 1.0f);  // not the world axis
  Step(0.75f);
  ExpectRotation(tilted);  // each loop restarts from the start rotation
  Step(0.5f);
  ExpectRotation(tilted * Quaternion::Euler(0, 0, 180));
}

}  // namespace
}  // namespace engine
