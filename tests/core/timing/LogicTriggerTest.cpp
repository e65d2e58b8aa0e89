#include "core/timing/LogicTrigger.h"

#include <gtest/gtest.h>

#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class LogicTriggerTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    LevelController::ins = nullptr;
    GameConfig::ResetToDefaults();
    EngineTest::TearDown();
  }
  // A controller that never wakes: only its difficulty is read.
  void SetDifficulty(LevelController::Difficulty d) {
    auto* go = Create("Level");
    go->SetActive(false);
    auto* level = go->AddComponent<LevelController>();
    level->gameDifficultMode = d;
    LevelController::ins = level;
  }
  template <class T>
  T* Make(int* fired) {
    auto* go = Create("Trigger");
    go->SetActive(false);
    auto* t = go->AddComponent<T>();
    t->OnTrigger.AddListener([fired] { ++*fired; });
    return t;
  }
};

TEST_F(LogicTriggerTest, DelayedListsWaitGameTimeAndStartAndEnableRunTheirOwn) {
  int fired = 0, started = 0, enabled = 0, disabled = 0;
  auto* t = Make<LogicTrigger>(&fired);
  t->delayTime_5_3 = 0.5f;
  t->OnStart.AddListener([&] { ++started; });
  t->OnEnableEvent.AddListener([&] { ++enabled; });
  t->OnDisableEvent.AddListener([&] { ++disabled; });
  t->gameObject()->SetActive(true);
  t->Trigger();
  RunFrames(20);  // 1/3 s
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(enabled, 0);
  RunFrames(20);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(started, 1);
  t->gameObject()->SetActive(false);
  EXPECT_EQ(disabled, 1);  // at once, no delay
}

TEST_F(LogicTriggerTest, DifficultyTriggerFiresOnlyForListedDifficulties) {
  struct Case {
    LevelController::Difficulty current;
    std::vector<int> listed;
    int fired;
  };
  for (const Case& c :
       {Case{LevelController::Difficulty::hard, {2, 3}, 1}, Case{LevelController::Difficulty::easy, {2, 3}, 0},
        Case{LevelController::Difficulty::hell, {}, 0}}) {
    SetDifficulty(c.current);
    int fired = 0;
    auto* t = Make<DifficultyTrigger>(&fired);
    t->difficultyLevels = c.listed;
    t->gameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(fired, c.fired) << static_cast<int>(c.current);
  }
}

TEST_F(LogicTriggerTest, DifficultyTriggerWithoutALevelControllerStaysQuiet) {
  int fired = 0;
  auto* t = Make<DifficultyTrigger>(&fired);
  t->difficultyLevels = {0, 1, 2, 3};
  t->gameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(fired, 0);
}

TEST_F(LogicTriggerTest, QualityTriggerReadsTheStoredSettingOrTheConfiguredDefault) {
  int fired = 0;
  auto* byDefault = Make<QualityTrigger>(&fired);
  byDefault->qualityLevels = {QualityLevel::Normal};
  byDefault->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(fired, 1);

  engine::Settings::SetInt("setting_quality", 0);
  int low = 0;
  auto* stored = Make<QualityTrigger>(&low);
  stored->qualityLevels = {QualityLevel::Normal, QualityLevel::High};
  stored->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(low, 0);

  // A level outside the quality list (a restored backup) reads as the default.
  engine::Settings::SetInt("setting_quality", 9);
  int outside = 0;
  auto* unknown = Make<QualityTrigger>(&outside);
  unknown->qualityLevels = {QualityLevel::Normal};
  unknown->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(outside, 1);
}

}  // namespace
}  // namespace game
