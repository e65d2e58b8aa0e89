/*
 * Pins the order rules of the insertion-ordered map and of the sequence helpers: updates and
 * removals keep the remaining order, sorting keeps ties in input order, and duplicates collapse to
 * their first occurrence.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/OrderedMap.h"
#include "engine/text/Ordering.h"

using namespace engine;

TEST(OrderedMap, IteratesInInsertionOrderThroughUpdatesAndRemovals) {
  OrderedMap<std::string, int> m;
  m["zeta"] = 1;
  m["alpha"] = 2;
  m.Add("mid", 3);
  m["zeta"] = 10;  // update keeps the place
  EXPECT_EQ(m.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_THROW(m.Add("alpha", 9), std::invalid_argument);
  EXPECT_FALSE(m.TryAdd("alpha", 9));
  EXPECT_EQ(m.at("alpha"), 2);

  // Removing the first entry moves the later ones forward, so a stale index would show in the
  // lookups below.
  EXPECT_TRUE(m.Remove("zeta"));
  EXPECT_FALSE(m.Remove("zeta"));
  m["zeta"] = 5;  // re-added at the end
  EXPECT_EQ(m.Keys(), (std::vector<std::string>{"alpha", "mid", "zeta"}));
  EXPECT_EQ(m.Values(), (std::vector<int>{2, 3, 5}));
  // Lookups still hit the right entries after the shift.
  EXPECT_EQ(*m.Find("mid"), 3);
  EXPECT_EQ(m.at("zeta"), 5);
  int out = 0;
  EXPECT_TRUE(m.TryGetValue("alpha", out));
  EXPECT_EQ(out, 2);
  EXPECT_FALSE(m.TryGetValue("none", out));
  EXPECT_EQ(m.Find("none"), nullptr);
  EXPECT_THROW(m.at("none"), std::out_of_range);
  EXPECT_EQ(m.Count(), 3u);
  m.Clear();
  EXPECT_TRUE(m.empty());
}

TEST(Ordering, StableOrderAndDistinct) {
  struct Item {
    std::string name;
    int rank;
  };
  std::vector<Item> items{{"a", 2}, {"b", 1}, {"c", 2}, {"d", 1}, {"e", 0}};
  auto names = [](const std::vector<Item>& v) {
    std::string s;
    for (auto& i : v) s += i.name;
    return s;
  };
  // Ascending rank gives e, then b before d, then a before c. Descending is not that result
  // reversed, which would be "cadbe": ties keep input order there too.
  EXPECT_EQ(names(Ordering::OrderBy(items, [](const Item& i) { return i.rank; })), "ebdac");
  EXPECT_EQ(names(Ordering::OrderByDescending(items, [](const Item& i) { return i.rank; })), "acbde");
  EXPECT_EQ(Ordering::Distinct(std::vector<int>{3, 1, 3, 2, 1, 4}), (std::vector<int>{3, 1, 2, 4}));
}
