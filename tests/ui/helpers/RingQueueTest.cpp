/*
 * Checks a ring queue against plain counters, then checks that removed entries release what they
 * held. The values pushed are consecutive integers, so the front always equals the number popped
 * so far and the size is the difference of the two counters.
 */
#include "ui/helpers/RingQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

std::vector<int> Contents(const RingQueue<int>& q) {
  std::vector<int> out;
  for (int v : q) out.push_back(v);
  return out;
}

TEST(RingQueueTest, KeepsFirstInFirstOutAcrossWrapsAndGrowth) {
  RingQueue<int> q;
  int next = 0, expectFront = 0;
  // Cycles past the end of the ring again and again, and grows it while wrapped.
  for (int round = 0; round < 40; ++round) {
    // Each round pushes 3 to 7 and pops 2 to 5, so the queue slowly grows: 200 in and 140 out
    // leave 140 to 199.
    for (int i = 0; i < 3 + round % 5; ++i) q.push_back(next++);
    for (int i = 0; i < 2 + round % 4 && !q.empty(); ++i) {
      ASSERT_EQ(q.front(), expectFront);
      q.pop_front();
      ++expectFront;
    }
    ASSERT_EQ(q.size(), static_cast<size_t>(next - expectFront));
    if (!q.empty()) {
      EXPECT_EQ(q.back(), next - 1);
      EXPECT_EQ(q[q.size() - 1], next - 1);
    }
  }
  std::vector<int> want;
  for (int v = expectFront; v < next; ++v) want.push_back(v);
  EXPECT_EQ(Contents(q), want);
  q.clear();
  EXPECT_TRUE(q.empty());
  EXPECT_TRUE(Contents(q).empty());
}

TEST(RingQueueTest, TakenEntriesLetGoOfWhatTheyHeld) {
  RingQueue<std::shared_ptr<std::string>> q;
  auto held = std::make_shared<std::string>("hero");
  q.push_back(held);
  q.emplace_back(std::make_shared<std::string>("rival"));
  // One owner is `held`, the other the queue's slot.
  EXPECT_EQ(held.use_count(), 2);
  q.pop_front();
  EXPECT_EQ(held.use_count(), 1) << "a taken slot keeps no copy";
  EXPECT_EQ(*q.front(), "rival");
  q.clear();
  EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace game
