#include <gtest/gtest.h>

#include "tests/core/play/camera/PlayCameraFixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::Tweens::IsTweening;

TEST(ShakeText, DurationCommaStrength) {
  struct Case {
    const char* text;
    float duration, strength;
  } cases[] = {
      {"0.3,0.1", 0.3f, 0.1f}, {" 0.5 , -2 ", 0.5f, -2}, {"1e-1,2E0", 0.1f, 2},     {"0.5", 0.5f, 0}, {"", 0, 0},
      {"a,b", 0, 0},           {",0.4", 0, 0.4f},        {"0.2,0.1,9", 0.2f, 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    float d = -1, s = -1;
    PlayCamera::ParseShake(c.text, d, s);
    EXPECT_FLOAT_EQ(d, c.duration);
    EXPECT_FLOAT_EQ(s, c.strength);
  }
}

class ScreenShakeTest : public PlayCameraTest {
 protected:
  engine::Transform* mapT() { return mapObject->transform(); }
  engine::Transform* camT() { return mainCam->transform(); }
};

TEST_F(ScreenShakeTest, PositionShakeOfTheMapOnlyEndsExactlyWhereItStarted) {
  mapT()->localPosition = Vector3(0.25f, -0.5f, 1);
  camT()->localPosition = Vector3(0, 0, -10);
  camera.ScreenShakePosition("0.5,0.2", "");
  EXPECT_TRUE(IsTweening("ScreenShake0position"));
  EXPECT_FALSE(IsTweening("ScreenShake1position"));
  Advance(0.2f);
  EXPECT_NE(mapT()->localPosition, Vector3(0.25f, -0.5f, 1));
  EXPECT_EQ(camT()->localPosition, Vector3(0, 0, -10));
  Advance(0.4f);
  EXPECT_FALSE(IsTweening("ScreenShake0position"));
  // Restored bit for bit, not just nearly.
  EXPECT_EQ(mapT()->localPosition.x, 0.25f);
  EXPECT_EQ(mapT()->localPosition.y, -0.5f);
  EXPECT_EQ(mapT()->localPosition.z, 1.0f);
}

TEST_F(ScreenShakeTest, RotationShakesBothTargetsAndRestoresTheirRotations) {
  Quaternion mapRest = Quaternion::Euler(Vector3(0, 0, 10));
  mapT()->set_rotation(mapRest);
  Quaternion camRest = camT()->rotation();
  camera.ScreenShake("0.5,1", "0.5,1", false, true, false);
  EXPECT_TRUE(IsTweening("ScreenShake0rotation"));
  EXPECT_TRUE(IsTweening("ScreenShake1rotation"));
  EXPECT_FALSE(IsTweening("ScreenShake0position"));
  Advance(0.2f);
  EXPECT_GT(Quaternion::Angle(mapT()->rotation(), mapRest), 1.0f);  // strength 90 degrees
  Advance(0.4f);
  EXPECT_EQ(mapT()->rotation(), mapRest);
  EXPECT_EQ(camT()->rotation(), camRest);
}

TEST_F(ScreenShakeTest, ASecondShakeCompletesTheFirstAndStartsFromRest) {
  Vector3 rest(1, 1, 1);
  camera.ScreenShakeScale("", "0.5,0.3");
  Advance(0.1f);
  ASSERT_NE(camT()->localScale, rest);
  camera.ScreenShakeScale("", "0.5,0.3");
  EXPECT_EQ(camT()->localScale, rest);  // the first one's end step ran at once
  Advance(0.2f);
  EXPECT_NE(camT()->localScale, rest);
  Advance(0.4f);
  EXPECT_EQ(camT()->localScale, rest);
  EXPECT_FALSE(IsTweening("ScreenShake1scale"));
}

TEST_F(ScreenShakeTest, NonPositiveDurationOrZeroStrengthLeavesTheTargetAlone) {
  for (const char* text : {"0,0.3", "-1,0.3", "0.5,0", "0.5", "x,0.3"}) {
    SCOPED_TRACE(text);
    camera.ScreenShake(text, text, true, true, true);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  }
}

}  // namespace
}  // namespace game::testing
