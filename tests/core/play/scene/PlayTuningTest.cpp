// What the shipped song records, charts and stages ask of each difficulty,
// as the loaded game scene plays it: the note speed, the spacing of notes,
// and what the opponent's notes cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/stage/MapData.h"
#include "engine/scenes/SceneManager.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class PlayTuningTest : public DemoPlayFixture {
 protected:
  // Loads the song at the difficulty and waits for the play to begin.
  void LoadLevel(const std::string& song, Difficulty difficulty) {
    ChooseSong(song, difficulty);
    LoadGameScene();
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
    ASSERT_TRUE(gc->LevelLoaded());
  }

  // Health as last seen (at each frame's end and each hit) before and after
  // every opponent hit, and the lowest health of the play so far.
  struct OpponentHit {
    float before, after;
  };
  struct HealthWatch {
    std::vector<OpponentHit> hits;
    float lowest = std::numeric_limits<float>::max();
    float LargestFall() const {
      float fall = 0;
      for (const OpponentHit& h : hits) fall = std::max(fall, h.before - h.after);
      return fall;
    }
  };

  // Auto plays until `done` holds for the watch (or the play ends).
  HealthWatch AutoPlayWatching(const std::function<bool(const HealthWatch&)>& done) {
    HealthWatch w;
    // Read through the controller each time: the load may link the bar anew.
    auto health = [this] { return gc->Health().healthBar ? gc->Health().healthBar->currentHealth() : 0.0f; };
    EXPECT_NE(gc->Health().healthBar, nullptr);
    float last = health();
    const int listener = gc->onTouchBox.Add([&](BoxBase* box) {
      const float now = health();
      if (box->isOpponent) w.hits.push_back({last, now});
      last = now;
      w.lowest = std::min(w.lowest, now);
    });
    RunUntil(
        [&] {
          if (SceneManager::GetActiveScene().name != SceneController::SCENE_GAME) return true;
          last = health();
          w.lowest = std::min(w.lowest, last);
          return done(w);
        },
        60 * 150);
    if (SceneManager::GetActiveScene().name == SceneController::SCENE_GAME) gc->onTouchBox.Remove(listener);
    return w;
  }
};

struct SpeedCase {
  const char* song;
  Difficulty difficulty;
  float speed;  // units per second at the start of the play
};

class StartSpeedTest : public PlayTuningTest, public ::testing::WithParamInterface<SpeedCase> {};

// The song records ask 0.9, 1, 1.15 and 1.3 times the default 6.25 for easy
// to hell; the neon-stride charts add (speed - 1) x 6.25 (1.1 on hard, 1.2 on
// hell); hell keeps at least 3 times the default, or what the stage asks.
TEST_P(StartSpeedTest, NotesStartAtTheSpeedOfSongChartAndStage) {
  const SpeedCase& c = GetParam();
  LoadLevel(c.song, c.difficulty);
  EXPECT_NEAR(gc->speed.boxSpeed, c.speed, 1e-4f);
  EXPECT_NEAR(gc->songClock.travel, gc->distanceMoving / c.speed, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedSongs, StartSpeedTest,
    ::testing::Values(SpeedCase{"neon-stride", Difficulty::normal, 6.25f},
                      SpeedCase{"neon-stride", Difficulty::hard, (6.25f + 0.625f) * 1.15f},
                      SpeedCase{"neon-stride", Difficulty::hell, 3 * 6.25f},  // above (6.25 + 1.25) x 1.3
                      SpeedCase{"echo-bloom", Difficulty::easy, 6.25f * 0.9f},
                      SpeedCase{"echo-bloom", Difficulty::hell, 2.5f * 6.25f}));  // the stage's own minimum

TEST_F(PlayTuningTest, EasySpacesItsNotesAndSparesThePlayerTheOpponentsDamage) {
  GameConfig::AUTO_PLAY = true;
  LoadLevel("echo-bloom", Difficulty::easy);
  EXPECT_FLOAT_EQ(gc->healthTuning.minTimeBetweenTwoNote, 0.2f);
  EXPECT_FLOAT_EQ(gc->healthTuning.heroDamageReceivedRatio, 0.0f);
  EXPECT_FLOAT_EQ(gc->StageMap()->enemyDamage, 1.0f) << "the stage asks for damage; easy's ratio takes it away";
  const HealthWatch w = AutoPlayWatching([](const HealthWatch& h) { return h.hits.size() >= 20; });
  EXPECT_GE(w.hits.size(), 20u);
  EXPECT_FLOAT_EQ(w.LargestFall(), 0.0f);
}

struct EnemyDamageCase {
  const char* song;
  float damage;  // health one opponent note takes
  int floor;     // the health it never takes the player below
};

class HellEnemyDamageTest : public PlayTuningTest, public ::testing::WithParamInterface<EnemyDamageCase> {};

TEST_P(HellEnemyDamageTest, OpponentNotesTakeTheirDamageDownToTheFloor) {
  const EnemyDamageCase& c = GetParam();
  GameConfig::AUTO_PLAY = true;
  LoadLevel(c.song, Difficulty::hell);
  const float start = gc->Health().healthBar->currentHealth();
  ASSERT_GT(start, static_cast<float>(c.floor));
  const float floor = static_cast<float>(c.floor);
  auto atFloor = [&](const HealthWatch& h) {
    return std::count_if(h.hits.begin(), h.hits.end(), [&](const OpponentHit& hit) { return hit.before <= floor; });
  };
  const HealthWatch w = AutoPlayWatching([&](const HealthWatch& h) { return atFloor(h) >= 3; });
  EXPECT_FLOAT_EQ(w.LargestFall(), c.damage);
  EXPECT_GE(atFloor(w), 3) << "the opponent kept singing once the player was down to the floor";
  EXPECT_FLOAT_EQ(w.lowest, floor);
  for (const OpponentHit& hit : w.hits)
    if (hit.before <= floor) {
      EXPECT_FLOAT_EQ(hit.after, floor);
    }
  EXPECT_EQ(gc->tally.missCount, 0);
}

INSTANTIATE_TEST_SUITE_P(ShippedStages, HellEnemyDamageTest,
                         ::testing::Values(EnemyDamageCase{"neon-stride", 2, 5},    // the game's hell defaults
                                           EnemyDamageCase{"echo-bloom", 3, 12}));  // the stage's hell config

}  // namespace
}  // namespace game
