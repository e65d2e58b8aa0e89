/*
 * Checks how PlayerHealth2 clamps its health between 0 and 20, fires the triggers of the bands
 * that contain the new value, and ends the play when it reaches 0. The triggers write their labels
 * into one shared log, which Fired() returns and empties, so a check sees just what happened since
 * the previous one. The first RunFrame fires the band of the starting health, and tests that don't
 * look at that discard it.
 */
#include <gtest/gtest.h>

#include "core/scoring/PlayerHealth2.h"
#include "tests/core/scoring/ScoringDoubles.h"

namespace game {
namespace {

using namespace game::testing;

class PlayerHealth2Test : public ScoringTest {
 protected:
  PlayerHealth2* health = nullptr;
  std::vector<std::string> fired;
  void SetUp() override {
    ScoringTest::SetUp();
    health = Create("health")->AddComponent<PlayerHealth2>();
    // The bands include both ends, so 5 lies in "low" and in "mid". The inverted band from 9 to 3
    // contains no value, and 5 must not fire it.
    for (auto [lo, hi, label] :
         {std::tuple{0, 5, "low"}, std::tuple{5, 10, "mid"}, std::tuple{18, 20, "top"}, std::tuple{9, 3, "inverted"}})
      health->listHealthChangeTrigger.push_back({lo, hi, Trigger(label, &fired)});
  }
  void TearDown() override {
    // The instance pointer is static and outlives the test, so it is cleared before the scene it
    // points into is torn down.
    PlayerHealth2::ins = nullptr;
    ScoringTest::TearDown();
  }
  std::vector<std::string> Fired() {
    auto out = fired;
    fired.clear();
    return out;
  }
};

TEST_F(PlayerHealth2Test, StartBecomesTheInstanceAndFiresItsBands) {
  RunFrame();
  EXPECT_EQ(PlayerHealth2::ins.get(), health);
  EXPECT_EQ(Fired(), std::vector<std::string>{"top"});
}

TEST_F(PlayerHealth2Test, SetAndChangeClampFireAndEndThePlayAtZero) {
  RunFrame();
  Fired();
  health->SetHP(25);
  EXPECT_EQ(health->currentHealth, 20);
  EXPECT_EQ(Fired(), std::vector<std::string>{"top"});
  health->SetHP(5);  // overlapping bands fire together, in list order
  EXPECT_EQ(Fired(), (std::vector<std::string>{"low", "mid"}));
  health->SetHP(5);  // the same value fires again
  EXPECT_EQ(Fired(), (std::vector<std::string>{"low", "mid"}));
  EXPECT_EQ(controller->gameOvers, 0);

  // 5 - 8 gives -3, which is clamped to 0 and so fires "low" and ends the play.
  health->Change(-8);
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_EQ(Fired(), std::vector<std::string>{"low"});
  EXPECT_EQ(controller->gameOvers, 1);

  // The fake ends the play on game over: further changes are ignored.
  health->Change(+5);
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_TRUE(Fired().empty());

  health->RecoverFull();  // works in every state
  EXPECT_EQ(health->currentHealth, 20);
  EXPECT_EQ(Fired(), std::vector<std::string>{"top"});
}

TEST_F(PlayerHealth2Test, NegativeValuesClampToZeroAndPausedCallsChangeNothing) {
  RunFrame();
  Fired();
  health->SetHP(-3);
  EXPECT_EQ(health->currentHealth, 0);
  EXPECT_EQ(Fired(), std::vector<std::string>{"low"});
  EXPECT_EQ(controller->gameOvers, 1);

  // Reaching 0 made the fake stop the play, so it is started again before the next change can
  // count.
  controller->playing = true;
  health->SetHP(18);
  Fired();
  controller->playing = false;  // paused
  health->SetHP(3);
  health->Change(-10);
  EXPECT_EQ(health->currentHealth, 18);
  EXPECT_TRUE(Fired().empty());
  EXPECT_EQ(controller->gameOvers, 1);

  // The controller is gone here rather than merely paused, and SetHP must cope with finding no
  // play.
  DestroyImmediate(controller->gameObject());  // no play at all
  health->SetHP(3);
  EXPECT_EQ(health->currentHealth, 18);
}

}  // namespace
}  // namespace game
