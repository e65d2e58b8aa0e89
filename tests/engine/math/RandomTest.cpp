#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/math/Random.h"

using namespace engine;

namespace {
// Plays back fixed raw values so the bounds can be hit exactly.
class ScriptedGenerator : public RandomGenerator {
 public:
  explicit ScriptedGenerator(std::vector<uint32_t> v) : values(std::move(v)) {}
  uint32_t NextUInt() override { return values[next++ % values.size()]; }
  void Seed(uint32_t) override { next = 0; }
  std::vector<uint32_t> values;
  size_t next = 0;
};

class RandomTest : public ::testing::Test {
 protected:
  void TearDown() override { Random::SetGenerator(nullptr); }
};
}  // namespace

TEST_F(RandomTest, IntRangeIsHalfOpenAndFloatRangeInclusive) {
  Random::SetGenerator(std::make_shared<ScriptedGenerator>(std::vector<uint32_t>{0u, 2u, 3u, 0xFFFFFFFFu}));
  struct Case {
    int a, b, expected;
  };
  // Raw 0 -> a; raw 2 -> a+2 (last value below b); raw 3 wraps to a; raw max % 3 == 0.
  for (Case c : {Case{2, 5, 2}, Case{2, 5, 4}, Case{2, 5, 2}, Case{2, 5, 2}})
    EXPECT_EQ(Random::Range(c.a, c.b), c.expected);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(7, 3), 7);

  Random::SetGenerator(std::make_shared<ScriptedGenerator>(std::vector<uint32_t>{0u, 0xFFFFFFFFu}));
  EXPECT_EQ(Random::Range(0.0f, 100.0f), 0.0f);
  EXPECT_EQ(Random::Range(0.0f, 100.0f), 100.0f);
  EXPECT_EQ(Random::value(), 0.0f);
  EXPECT_EQ(Random::value(), 1.0f);
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
  EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
}

TEST_F(RandomTest, SeededSharedGeneratorCoversRangeWithoutTheUpperBound) {
  Random::InitState(1234);
  std::set<int> seen;
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    seen.insert(Random::Range(-2, 3));
    float v = Random::value();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    Vector3 p = Random::insideUnitSphere();
    ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  // A full-width span must not overflow (the sanitizer build traps it).
  int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST_F(RandomTest, SameSeedRepeatsAndReseedingLeavesSystemRandomAlone) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) v.push_back(Random::Range(0, 1000));
    return v;
  };
  Random::InitState(99);
  auto first = draw();
  Random::InitState(99);
  EXPECT_EQ(draw(), first);
  Random::InitState(100);
  EXPECT_NE(draw(), first);

  SystemRandom a(7), b(7);
  std::vector<int> fromA, fromB;
  for (int i = 0; i < 8; ++i) {
    fromA.push_back(a.Next());
    Random::InitState(i);  // must not disturb either instance
    fromB.push_back(b.Next());
  }
  EXPECT_EQ(fromA, fromB);
}

// A named stream deals the same from one seed however many draws the shared
// generator made meanwhile (a window's frames, say); another name or seed
// deals otherwise, and each seeding starts the streams again.
TEST_F(RandomTest, AStreamFollowsTheSeedAndNotTheSharedDraws) {
  auto deal = [](int sharedDrawsBetween) {
    std::vector<int> v;
    for (int i = 0; i < 8; ++i) {
      v.push_back(Random::Stream("table").Next(0, 1000));
      for (int k = 0; k < sharedDrawsBetween; ++k) Random::value();
    }
    return v;
  };
  Random::InitState(20261);
  const std::vector<int> first = deal(0);
  Random::InitState(20261);
  EXPECT_EQ(deal(37), first);
  Random::InitState(20261);
  for (int k = 0; k < 5; ++k) Random::Stream("other").Next();
  EXPECT_EQ(deal(3), first) << "another stream's draws leave it alone";
  EXPECT_NE(deal(0), first) << "it goes on, not again from its start";
  Random::InitState(20262);
  EXPECT_NE(deal(0), first);
  Random::InitState(20261);
  std::vector<int> other;
  for (int i = 0; i < 8; ++i) other.push_back(Random::Stream("chair").Next(0, 1000));
  EXPECT_NE(other, first);
}

TEST(SystemRandom, BoundsAndArgumentErrors) {
  SystemRandom r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    seen.insert(r.Next(10, 13));
    int m = r.Next(4);
    ASSERT_GE(m, 0);
    ASSERT_LT(m, 4);
    ASSERT_GE(r.Next(), 0);
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  EXPECT_EQ(seen, (std::set<int>{10, 11, 12}));
  EXPECT_EQ(r.Next(5, 5), 5);
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_THROW(r.Next(-1), std::out_of_range);
  EXPECT_THROW(r.Next(3, 2), std::out_of_range);
  // Unseeded instances start from the random device, not a fixed constant.
  SystemRandom u1, u2;
  std::vector<int> s1, s2;
  for (int i = 0; i < 4; ++i) {
    s1.push_back(u1.Next());
    s2.push_back(u2.Next());
  }
  EXPECT_NE(s1, s2);
}
