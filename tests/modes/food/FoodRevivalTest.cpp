// A revival at the food table: the bar refills to 15 for the half offer and
// 30 for the whole one, and the music goes back two seconds, never before
// the song's start.
#include <gtest/gtest.h>

#include "modes/food/FoodGameController.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

// What the revival asks of the music, passed on to the play's own.
class RewindRecorder : public ChartPlayMusic {
 public:
  ChartPlayMusic* music = nullptr;
  float asked = -100;
  double GetCurrentTimePlay() override { return music->GetCurrentTimePlay(); }
  void SetTimePlayMusic(float time) override {
    asked = time;
    music->SetTimePlayMusic(time);
  }
};

class FoodRevivalTest : public PlayFixture {
 protected:
  GameController* MakeController(GameObject* root) override { return FoodGameController::AddTo(*root, nullptr); }
};

TEST_F(FoodRevivalTest, TheBarRefillsToFifteenOrThirtyAndTheMusicRewindsTwoSecondsToNoEarlierThanZero) {
  struct Row {
    bool half;
    float at, health, music;
  };
  const Row rows[] = {{true, 5, 15, 3}, {false, 5, 30, 3}, {true, 1.2f, 15, 0}};
  StartPlay(20);
  health.maximum = 100;
  for (const Row& r : rows) {
    music.SetTimePlayMusic(r.at);
    gc->songClock.ProcessFrame(0);
    health.health = 0;
    RewindRecorder rewind;
    rewind.music = &music;
    gc->musicController = &rewind;
    gc->Revival(r.half);
    gc->musicController = &music;
    EXPECT_FLOAT_EQ(health.currentHealth(), r.health) << r.half << " at " << r.at;
    EXPECT_NEAR(rewind.asked, r.music, 1e-3) << r.half << " at " << r.at;
  }
}

}  // namespace
}  // namespace game
