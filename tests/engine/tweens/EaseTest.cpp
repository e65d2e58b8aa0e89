/*
 * Pins down Easing::Evaluate, Name and Parse. A table of curve, time and expected value goes
 * through one parameterized test, then loops over the enum's integer values check what the curves
 * share: end points, clamping and names that parse back. Separate tests cover the optional third
 * argument, which sets the overshoot of the Back curves and the number of flashes in the Flash
 * curves. The functions are called directly with no runner or clock, so the tests share no state.
 */
#include "engine/tweens/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// Name and time go into the message because gtest would print an EaseCase parameter as raw bytes.
TEST_P(EaseValues, MatchesClosedForm) {
  const auto& c = GetParam();
  EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::Name(c.ease) << " at " << c.t;
}

// In-out rows avoid t = 0.5, where a symmetric curve gives 0.5 whatever its family. Most equal
// half the In value at doubled time: InOutCirc at 0.25 is 0.1339746 / 2 = 0.0669873. InOutBack and
// InOutElastic do not follow that rule, so their values cannot be derived from the In rows.
// OutBounce has two rows to reach two of its arcs: 0.2 lies on the first, 7.5625 * 0.04 = 0.3025,
// and 0.5 on the second.
INSTANTIATE_TEST_SUITE_P(
    AllFamilies, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InOutCubic, 0.75f, 0.9375f},
                      EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.25f, 0.03125f}, EaseCase{Ease::InQuint, 0.5f, 0.03125f},
                      EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InOutQuint, 0.25f, 0.015625f},
                      EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{Ease::InOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::InOutExpo, 0.75f, 0.984375f},
                      EaseCase{Ease::InCirc, 0.5f, 0.1339746f}, EaseCase{Ease::OutCirc, 0.5f, 0.8660254f},
                      EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.015625f}, EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.25f, -0.0996818f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::OutBounce, 0.2f, 0.3025f},
                      EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f},
                      // Unset means the default curve.
                      EaseCase{Ease::Unset, 0.5f, 0.75f}));

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsTime) {
  // Walks the integers 0 (Unset) to 35 (InOutFlash), so a curve added after InOutFlash is not
  // covered until this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6f) << Easing::Name(e);
    // For the Flash curves this depends on the default third argument, since an even count would
    // end at 0.
    EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-6f) << Easing::Name(e);
    EXPECT_NEAR(Easing::Evaluate(e, -2), 0, 1e-6f) << Easing::Name(e);
    EXPECT_NEAR(Easing::Evaluate(e, 3), 1, 1e-6f) << Easing::Name(e);
    // NaN fails every comparison, so a plain range clamp can let it through. No particular result
    // is required, only a number.
    EXPECT_FALSE(std::isnan(Easing::Evaluate(e, NAN))) << Easing::Name(e);
  }
}

TEST(Ease, BackOvershootIsSettable) {
  // s = 0: InBack becomes a plain cubic.
  EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
  // With t = 0.5 the curve t * t * ((s + 1) * t - s) gives 0.25 * (2 - 3) = -0.25 for s = 3,
  // deeper than the default's -0.0876975.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.5f, 3.0f), Easing::Evaluate(Ease::InBack, 0.5f));
}

TEST(Ease, FlashCountsFlashesAndEvenCountsEndAtStart) {
  // Three flashes cut the time into thirds that rise, fall and rise again: 1 at 1/3, halfway down
  // at 0.5, 0 at 2/3 and 1 at the end.
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f / 3, 3), 1, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3), 0.5f, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 2.0f / 3, 3), 0, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 3), 1, 1e-6f);
  // Two flashes are one rise and one fall, so the peak sits at 0.5 and the curve ends where it
  // began.
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 2), 0, 1e-6f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2), 1, 1e-6f);
  // The warped variants reach their first peak earlier (Out) or later (In).
  EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, std::sqrt(1.0f / 3), 3), 1, 1e-5f);
  EXPECT_GT(Easing::Evaluate(Ease::OutFlash, 0.1f, 3), Easing::Evaluate(Ease::Flash, 0.1f, 3));
}

TEST(Ease, ParseByNameOrNumber) {
  struct Case {
    const char* text;
    bool ignoreCase;
    Ease expected;
  };
  // Outer blanks are trimmed but inner ones are not, and a number must lie within 0 to 35.
  // Whatever is rejected becomes Linear, not Unset, and a number too large for an int must not
  // wrap into the valid range.
  const Case cases[] = {
      {"OutQuad", false, Ease::OutQuad}, {"  InOutBounce\t", false, Ease::InOutBounce},
      {"outquad", true, Ease::OutQuad},  {"OUTBACK", true, Ease::OutBack},
      {"outquad", false, Ease::Linear},  {"27", false, Ease::OutBack},
      {" 6 ", false, Ease::OutQuad},     {"0", false, Ease::Unset},
      {"35", false, Ease::InOutFlash},   {"36", false, Ease::Linear},
      {"-1", false, Ease::Linear},       {"99999999999999", false, Ease::Linear},
      {"", true, Ease::Linear},          {"   ", true, Ease::Linear},
      {"Bogus", true, Ease::Linear},     {"Out Quad", true, Ease::Linear},
  };
  for (const auto& c : cases) EXPECT_EQ(Easing::Parse(c.text, c.ignoreCase), c.expected) << '"' << c.text << '"';
}

TEST(Ease, NamesRoundTrip) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(Easing::Parse(Easing::Name(e), false), e);
  }
  EXPECT_STREQ(Easing::Name(static_cast<Ease>(77)), "");
}

}  // namespace
}  // namespace engine
