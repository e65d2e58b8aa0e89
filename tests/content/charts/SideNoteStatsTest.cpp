/*
 * Checks how the notes of a level are weighed for the player and the opponent and turned into a
 * score ratio for each side. A note counts by its drawn length, which depends on the box speed, so
 * a long note weighs more than a tap. The speed comes from a static hook when one is set and from
 * a default otherwise. The side with more weight gets the smaller ratio, which evens out the
 * totals.
 */
#include "content/charts/SideNoteStats.h"
#include "core/play/chart/LevelData.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class SideNoteStatsTest : public engine::EngineTest {
 protected:
  // The hook is static, so one left set would change the weights in tests that run later.
  void TearDown() override {
    SideNoteStats::currentBoxSpeed = nullptr;
    EngineTest::TearDown();
  }
  LevelData* Level(std::vector<std::pair<bool, float>> notes) {
    LevelData* level = Create("Music")->AddComponent<LevelData>();
    for (auto [player, length] : notes) {
      BoxBaseData n;
      n.mustHitSection = player;
      n.length = length;
      level->boxes.push_back(n);
    }
    return level;
  }
};

TEST_F(SideNoteStatsTest, WeightsAndRatiosPerSide) {
  struct Case {
    const char* name;
    std::vector<std::pair<bool, float>> notes;
    int player, opponent;
    float playerRatio, opponentRatio;
  };
  // Box size 1.6 at the default speed 6.25: 0.64 s is 4 units (2.5 sizes, weight 3).
  const Case cases[] = {
      {"one tap each", {{true, 0}, {false, 0}}, 1, 1, 1.0f, 1.0f},
      {"three to one", {{true, 0}, {true, 0}, {true, 0}, {false, 0}}, 3, 1, 0.5f, 1.5f},
      {"long notes", {{true, 0.64f}, {false, 0.1f}}, 3, 1, 0.5f, 1.5f},
      {"thirds round to two places", {{true, 0}, {false, 0}, {false, 0}}, 1, 2, 1.33f, 0.67f},
      {"no notes", {}, 0, 0, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SideNoteStats stats(*Level(c.notes));
    EXPECT_EQ(stats.playerWeight, c.player);
    EXPECT_EQ(stats.opponentWeight, c.opponent);
    EXPECT_EQ(stats.totalWeight, c.player + c.opponent);
    EXPECT_EQ(stats.totalNotes, static_cast<int>(c.notes.size()));
    EXPECT_FLOAT_EQ(stats.playerScoreRatio, c.playerRatio);
    EXPECT_FLOAT_EQ(stats.opponentScoreRatio, c.opponentRatio);
  }
}

TEST_F(SideNoteStatsTest, TheRunningPlaysSpeedSetsTheDrawnLength) {
  SideNoteStats::currentBoxSpeed = [] { return std::optional<float>(16.0f); };
  // At the default speed the same note would be 3.125 units, under two sizes, so a weight of 5
  // shows that the hook was used.
  SideNoteStats stats(*Level({{true, 0.5f}}));  // 8 units: 5 sizes
  EXPECT_EQ(stats.playerWeight, 5);
  EXPECT_EQ(stats.playerNotes, 1);
}

}  // namespace
}  // namespace game
