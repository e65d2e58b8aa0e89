/*
 * Checks LogicTrigger's event lists with their delay, and the two variants that fire by difficulty
 * or by quality setting. Make returns a trigger on an inactive object, so a test can set fields
 * and add listeners before SetActive(true) raises the first events. Game time then runs through
 * RunFrames and RunSeconds, and counters or an order list captured by the listeners record the
 * outcome. Those locals have to outlive the last event raised on them.
 */
#include "core/timing/LogicTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class LogicTriggerTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    // The static pointer would otherwise carry over into the next test, and one test relies on
    // there being no controller.
    LevelController::ins = nullptr;
    EngineTest::TearDown();
  }
  // A controller that never wakes: only its difficulty is read.
  void SetDifficulty(LevelController::Difficulty d) {
    auto* go = Create("Level");
    // Deactivated before the component is added, so that its wake-up code doesn't run; ins
    // therefore has to be set by hand below.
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
    if (fired) t->OnTrigger.AddListener([fired] { ++*fired; });
    return t;
  }
};

TEST_F(LogicTriggerTest, DelayedListsWaitGameTimeAndStartAndEnableRunTheirOwn) {
  int fired = 0, started = 0, enabled = 0, disabled = 0;
  auto* t = Make<LogicTrigger>(&fired);
  // The delay holds for OnTrigger and OnEnableEvent alike. 20 frames make 0.33 s and 40 make 0.67
  // s, one on either side of 0.5 s.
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
  // The current difficulty is looked up by its number in the list, and an empty list matches none.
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
  // Has to run before the first SetInt: with nothing stored yet the configured default decides,
  // and that is Normal.
  auto* byDefault = Make<QualityTrigger>(&fired);
  byDefault->qualityLevels = {QualityLevel::Normal};
  byDefault->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(fired, 1);

  engine::Settings::SetInt("setting_quality", 0);
  int low = 0;
  auto* stored = Make<QualityTrigger>(&low);
  // The list includes the default, Normal, so a fallback to it would fire. Silence shows that the
  // stored 0 was used.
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

TEST_F(LogicTriggerTest, NoDelayOrANegativeOneRunsTheListInsideTrigger) {
  // A negative delay counts as none. No frame runs before the check, so a list put off even to the
  // next frame would fail it.
  for (float delay : {0.0f, -1.0f}) {
    int fired = 0;
    auto* t = Make<LogicTrigger>(&fired);
    t->delayTime_5_3 = delay;
    t->gameObject()->SetActive(true);
    t->Trigger();
    EXPECT_EQ(fired, 1) << delay;
  }
}

TEST_F(LogicTriggerTest, ACreatedActiveTriggerRunsItsEnableListBeforeItsStartList) {
  std::vector<std::string> order;
  auto* t = Make<LogicTrigger>(nullptr);
  t->OnEnableEvent.AddListener([&] { order.push_back("enable"); });
  t->OnStart.AddListener([&] { order.push_back("start"); });
  t->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"enable", "start"}));
}

TEST_F(LogicTriggerTest, DeactivatingDuringAWaitDropsItAndTheNextActivationWaitsAgain) {
  int enabled = 0, disabled = 0;
  auto* t = Make<LogicTrigger>(nullptr);
  t->delayTime_5_3 = 1.5f;
  t->OnEnableEvent.AddListener([&] { ++enabled; });
  t->OnDisableEvent.AddListener([&] { ++disabled; });
  t->gameObject()->SetActive(true);
  RunSeconds(1.0);
  t->gameObject()->SetActive(false);
  EXPECT_EQ(disabled, 1);
  RunSeconds(2.0);
  EXPECT_EQ(enabled, 0) << "the wait of that activation never ends";
  t->gameObject()->SetActive(true);
  // The wait starts over at 1.5 s, so 1.0 s is too short and 1.6 s is enough. If the second spent
  // in the first activation still counted, the list would have run half a second in.
  RunSeconds(1.0);
  EXPECT_EQ(enabled, 0);
  RunSeconds(0.6);
  EXPECT_EQ(enabled, 1);
  t->OnDisableEvent.RemoveAllListeners();  // the scene's teardown disables it after this frame is gone
}

TEST_F(LogicTriggerTest, TriggerOnAnInactiveObjectRaisesNothing) {
  int fired = 0;
  auto* t = Make<LogicTrigger>(&fired);
  t->Trigger();
  // Two frames follow so that an event merely put off would show up too.
  RunFrames(2);
  EXPECT_EQ(fired, 0);
}

TEST_F(LogicTriggerTest, OverlappingTriggersEachWaitTheirOwnDelay) {
  int fired = 0;
  auto* t = Make<LogicTrigger>(&fired);
  t->delayTime_5_3 = 2.0f;
  t->gameObject()->SetActive(true);
  t->Trigger();
  RunSeconds(0.5);
  // The first call is due at 2.0 s and this one at 2.5 s. The checks fall at 1.95, 2.05 and 2.55
  // s, so a timer shared by both calls or restarted by the second would give a wrong count.
  t->Trigger();
  RunSeconds(1.45);
  EXPECT_EQ(fired, 0);
  RunSeconds(0.1);
  EXPECT_EQ(fired, 1);
  RunSeconds(0.5);
  EXPECT_EQ(fired, 2);
}

TEST_F(LogicTriggerTest, ADelayedListRunsTheListenersItHasWhenTheWaitEnds) {
  int late = 0;
  auto* t = Make<LogicTrigger>(nullptr);
  t->delayTime_5_3 = 1.0f;
  t->gameObject()->SetActive(true);
  t->Trigger();
  // The delay is read when Trigger is called, the listeners when the wait ends: 1.1 s is past the
  // first delay of 1 s and far short of 5 s.
  t->delayTime_5_3 = 5.0f;
  t->OnTrigger.AddListener([&] { ++late; });
  RunSeconds(1.1);
  EXPECT_EQ(late, 1) << "added during the wait; the wait kept its first delay";
}

TEST_F(LogicTriggerTest, DestroyingAnActiveTriggerRaisesDisableThenDestroy) {
  std::vector<std::string> order;
  auto* t = Make<LogicTrigger>(nullptr);
  t->OnDisableEvent.AddListener([&] { order.push_back("disable"); });
  t->OnDestroyEvent.AddListener([&] { order.push_back("destroy"); });
  t->gameObject()->SetActive(true);
  engine::Object::Destroy(t->gameObject());
  // Destroy is deferred, so a frame has to run before the order can be read.
  RunFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"disable", "destroy"}));
}

}  // namespace
}  // namespace game
