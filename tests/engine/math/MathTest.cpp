/*
 * Checks the float-to-int conversions and that rotations built from Euler angles in degrees turn
 * vectors and read back as the same angles.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using namespace engine;

TEST(Mathf, RoundsHalfToEvenAndTruncatesSafely) {
  struct Case {
    float in;
    int round;
    int trunc;
  };
  for (Case c : {Case{0.5f, 0, 0}, Case{1.5f, 2, 1}, Case{2.5f, 2, 2}, Case{-0.5f, 0, 0}, Case{-1.7f, -2, -1}}) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
    EXPECT_EQ(Mathf::TruncToInt(c.in), c.trunc) << c.in;
  }
  // A plain cast of NaN or 1e30 to int is undefined; here NaN gives 0 and large values stop at the
  // int limits.
  EXPECT_EQ(Mathf::TruncToInt(std::nan("")), 0);
  EXPECT_EQ(Mathf::TruncToInt(1e30), 2147483647);
  EXPECT_EQ(Mathf::TruncToInt(-1e30), -2147483647 - 1);
}

TEST(Quaternion, EulerRoundTripsAndRotatesVectors) {
  Quaternion q = Quaternion::Euler(0, 0, 90);
  Vector3 v = q * Vector3::right();
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 1, 1e-5);
  Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
  // Angles read back without a sign: -90 + 360 = 270.
  EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270, 1e-3);
}
