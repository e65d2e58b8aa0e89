/*
 * Covers the effects built on keyed offsets, punch and shake, and the typewriter text reveal. The
 * position tests drive the fixture's pos through getter and setter lambdas and step the clock by
 * hand, while the key lists of a shake and the revealed strings are also checked directly, without
 * a runner. Shakes draw from the shared random generator, so tests that need repeatable keys seed
 * it first.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/Typewriter.h"
#include "tests/engine/tweens/TweenFixture.h"

namespace engine {
namespace {

using testing_tweens::TweenFixture;

class EffectTweenTest : public TweenFixture {
 protected:
  // The shared generator outlives a test, so a seeded one is dropped here instead of carrying over
  // into the next test.
  void TearDown() override {
    Random::SetGenerator(nullptr);
    TweenFixture::TearDown();
  }
  Vector3 pos{1, 2, 3};
  // The lambdas capture the fixture, so no tween may outlive it; the base TearDown empties the
  // runner first.
  TweenPtr PunchPos(Vector3 punch, float d, int vibrato, float elasticity) {
    return Tweens::Punch([this] { return pos; }, [this](Vector3 v) { pos = v; }, punch, d, vibrato, elasticity);
  }
  TweenPtr ShakePos(float d, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true) {
    return Tweens::Shake([this] { return pos; }, [this](Vector3 v) { pos = v; }, d, strength, vibrato, randomness,
                         fadeOut);
  }
};

TEST_F(EffectTweenTest, PunchReachesThePunchThenSwingsBackAndEndsAtTheStart) {
  // Vibrato 4: keys punch, -0.75e, +0.5e, -0.25e, 0 spread over 5 segments.
  PunchPos({10, 0, 0}, 1, 4, 1);
  Step(0.2f);
  EXPECT_NEAR(pos.x, 11, 1e-4f);
  Step(0.2f);
  // Second key: -0.75 of the punch of 10, added to the start value 1.
  EXPECT_NEAR(pos.x, 1 - 7.5f, 1e-4f);
  Step(0.2f);
  EXPECT_NEAR(pos.x, 1 + 5, 1e-4f);
  Step(0.4f);
  EXPECT_EQ(pos, (Vector3{1, 2, 3}));

  // Elasticity 0: never goes back past the start.
  pos = {0, 0, 0};
  float lowest = 0;
  PunchPos({0, 5, 0}, 1, 6, 0)->OnUpdate([&] { lowest = std::min(lowest, pos.y); });
  Step(0.05f, 20);
  EXPECT_GE(lowest, 0);
  EXPECT_EQ(pos, Vector3::zero());
}

TEST_F(EffectTweenTest, ShakeStaysWithinStrengthAndEndsAtTheStart) {
  Random::InitState(7);
  float widest = 0;
  ShakePos(0.5f, {2, 1, 0})->OnUpdate([&] {
    EXPECT_LE(std::fabs(pos.x - 1), 2 + 1e-4f);
    EXPECT_LE(std::fabs(pos.y - 2), 1 + 1e-4f);
    EXPECT_FLOAT_EQ(pos.z, 3);
    // Without this measure a shake that never moved would pass the bounds above.
    widest = std::max(widest, std::fabs(pos.x - 1) + std::fabs(pos.y - 2));
  });
  // Half a second is 30 frames; one more absorbs rounding in the summed frame times.
  Step(1.0f / 60, 31);
  EXPECT_GT(widest, 0.3f);
  EXPECT_EQ(pos, (Vector3{1, 2, 3}));
}

TEST_F(EffectTweenTest, ShakeDrawsFromTheSharedGeneratorWhenItStarts) {
  auto path = [] { return OffsetTween::ShakePath({1, 1, 0}, 1, 10, 90, true); };
  Random::InitState(42);
  auto first = path();
  // Building a path uses up random draws, so the seed is set again before each call.
  Random::InitState(42);
  auto again = path();
  Random::InitState(43);
  auto other = path();
  ASSERT_EQ(first.size(), 11u);  // 10 shakes a second, then back to rest
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // Fading out: each shake is no larger than the one before.
  for (size_t i = 1; i < first.size(); ++i) EXPECT_LE(first[i].magnitude(), first[i - 1].magnitude() + 1e-4f);
  EXPECT_EQ(first.back(), Vector3::zero());
}

TEST_F(EffectTweenTest, ShakeRandomnessZeroTurnsStraightBack) {
  auto keys = OffsetTween::ShakePath({1, 1, 0}, 0.5f, 10, 0, false);
  ASSERT_EQ(keys.size(), 6u);
  // With fading off, each key is the exact opposite of the one before. The last key is the return
  // to rest, so the loop stops short of it.
  for (size_t i = 1; i + 1 < keys.size(); ++i) EXPECT_EQ(keys[i], -keys[i - 1]);
}

TEST(Typewriter, RevealKeepsTagsWholeAndCharactersIntact) {
  const std::string text = "<color=#f00>Hé</color> yo<b>!</b>";
  // Six visible characters: H, é, the space, y, o and the exclamation mark.
  EXPECT_EQ(Typewriter::VisibleLength(text), 6u);
  EXPECT_EQ(Typewriter::VisibleLength(text, false), text.size() - 1);  // é is one character
  struct Case {
    size_t count;
    const char* shown;
  };
  // Tags cost nothing and those directly after the last shown character come along with it, so 2
  // already includes the closing color tag and 5 the opening bold tag. A count past the end shows
  // the whole text.
  const Case cases[] = {
      {0, "<color=#f00>"},
      {1, "<color=#f00>H"},
      {2, "<color=#f00>Hé</color>"},
      {3, "<color=#f00>Hé</color> "},
      {5, "<color=#f00>Hé</color> yo<b>"},
      {6, "<color=#f00>Hé</color> yo<b>!</b>"},
      {99, "<color=#f00>Hé</color> yo<b>!</b>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Typewriter::Reveal(text, c.count), c.shown) << c.count;
  EXPECT_EQ(Typewriter::Reveal(text, 3, false), "<co");
  // A lone "<" is just a character.
  EXPECT_EQ(Typewriter::Reveal("a<b", 2), "a<");
}

TEST_F(EffectTweenTest, TypewriteRevealsOverTheDurationAndCompleteShowsAll) {
  std::vector<std::string> writes;
  // Four visible characters over one second at a linear pace make one new character every 0.25 s;
  // the closing tag arrives with the last.
  auto t =
      Tweens::Typewrite([&](const std::string& s) { writes.push_back(s); }, "<i>abcd</i>", 1)->SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_EQ(writes.back(), "<i>a");
  Step(0.25f);
  EXPECT_EQ(writes.back(), "<i>ab");
  Step(0.25f);
  EXPECT_EQ(writes.back(), "<i>abc");
  Step(0.25f);
  EXPECT_EQ(writes.back(), "<i>abcd</i>");
  EXPECT_EQ(writes.size(), 4u);  // one write per new character

  writes.clear();
  auto typing = Tweens::Typewrite([&](const std::string& s) { writes.push_back(s); }, "hello", 2)->SetId("typing");
  Step(0.25f);
  EXPECT_TRUE(Tweens::IsTweening("typing"));
  Tweens::Complete("typing");
  EXPECT_EQ(writes.back(), "hello");
  EXPECT_FALSE(Tweens::IsTweening("typing"));
}

}  // namespace
}  // namespace engine
