/*
 * Checks how comma-separated keywords pick animation names: every piece must occur for a full
 * match, only the first for a first-key match, and an excluded piece vetoes both.
 */
#include <gtest/gtest.h>

#include "core/notes/MappingKey.h"

namespace game {
namespace {

TEST(MappingKeyTest, KeywordsMatchIgnoringCaseAndOuterSpace) {
  struct Case {
    const char* key;
    const char* notKey;
    const char* name;
    bool all;
    bool first;
  };
  const Case cases[] = {
      {"idle", "", "  Player IDLE loop ", true, true},
      {"idle", "", "eldi", false, false},
      {"left, up", "", "sing UP left", true, true},
      {"left, up", "", "sing left", false, true},
      {"left,up", "miss", "left up miss", false, false},
      {"left", "miss,", "left", false, false},  // an empty exclusion piece occurs in every name
      {"left,,", "", "left", true, true},       // empty key pieces change nothing
      {"", "", "anything", true, true},
      {"", "x", "box", false, false},
  };
  // For "left, up" the name "sing left" satisfies the first piece but lacks "up", so the two
  // methods differ only in that row.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.notKey + " / " + c.name);
    MappingKey k;
    k.key = c.key;
    k.notKey = c.notKey;
    EXPECT_EQ(k.MatchesAllKeys(c.name), c.all);
    EXPECT_EQ(k.MatchesFirstKey(c.name), c.first);
  }
  EXPECT_EQ(MappingKey().key, "idle");
}

}  // namespace
}  // namespace game
