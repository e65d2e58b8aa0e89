/*
 * Checks how many draws a shuffle takes from a seeded generator and what it leaves in the list.
 * The draw tests shuffle with one generator, then compare its next value with that of a second
 * generator of the same seed advanced by hand, so an extra or missing draw shows up as a different
 * value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "progression/economy/RandomPick.h"

namespace game {
namespace {

// The value the generator gives after `draws` earlier draws below `bound`.
int NextAfter(int seed, const std::vector<int>& bounds) {
  SystemRandom g(seed);
  for (int b : bounds) g.Next(b);
  return g.Next();
}

TEST(RandomPickTest, ShuffleDrawsOncePerPositionFromTheLastDown) {
  SystemRandom g(7);
  std::vector<int> items{1, 2, 3, 4, 5};
  RandomPick::Shuffle(items, &g);
  EXPECT_EQ(g.Next(), NextAfter(7, {5, 4, 3, 2}));
  std::vector<int> sorted = items;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(RandomPickTest, ShortListsDrawNothing) {
  for (std::vector<std::string> list : {std::vector<std::string>{}, std::vector<std::string>{"only"}}) {
    SystemRandom g(3);
    auto before = list;
    RandomPick::Shuffle(list, &g);
    EXPECT_EQ(list, before);
    EXPECT_EQ(g.Next(), NextAfter(3, {}));
  }
}

TEST(RandomPickTest, EveryItemReachesEveryPositionEvenly) {
  SystemRandom g(11);
  std::map<int, int> firstPlace;
  for (int round = 0; round < 3000; ++round) {
    std::vector<int> items{0, 1, 2};
    RandomPick::Shuffle(items, &g);
    ++firstPlace[items[0]];
  }
  // 3000 rounds over three items make 1000 firsts each the expected count, with a standard
  // deviation near 26, so 120 leaves more than four deviations of room.
  for (int item = 0; item < 3; ++item) EXPECT_NEAR(firstPlace[item], 1000, 120) << item;
}

TEST(RandomPickTest, TakeRandomCopiesShufflesAndCuts) {
  const std::vector<int> source{1, 2, 3, 4};
  SystemRandom g(5);
  // Asking for 10 of 4 items gives all four; they are sorted since their order is random.
  std::vector<int> all = RandomPick::TakeRandom(source, 10, &g);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, source);

  SystemRandom h(5);
  EXPECT_TRUE(RandomPick::TakeRandom(source, 0, &h).empty());
  EXPECT_EQ(h.Next(), NextAfter(5, {4, 3, 2}));  // the copy was still shuffled

  EXPECT_EQ(RandomPick::TakeRandom(source, 2).size(), 2u);
  EXPECT_EQ(source, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace game
