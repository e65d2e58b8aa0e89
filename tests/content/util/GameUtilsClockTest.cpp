/*
 * Checks how seconds become clock and duration texts, how a name is looked up in a list, and how
 * an animator is asked for a parameter.
 */
#include <gtest/gtest.h>

#include "content/util/GameUtils.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

TEST(GameUtilsClockTest, ClockAndDurationTexts) {
  struct Case {
    int seconds;
    const char* clock;
    const char* duration;
  };
  // Zero days, hours and minutes are dropped, while seconds stay: 3605 is 1 h 0 min 5 s and gives
  // "1:05". 90061 is 86400 + 3600 + 60 + 1 and gives "1:1:01:01", with days and hours unpadded.
  for (const Case& c :
       {Case{0, "00", "0sec"}, Case{5, "05", "5sec"}, Case{60, "01:00", "1m 0sec"}, Case{65, "01:05", "1m 5sec"},
        Case{600, "10:00", "10m 0sec"}, Case{3605, "1:05", "1h 5sec"}, Case{3725, "1:02:05", "1h 2m 5sec"},
        Case{86400, "1:00", "1d 0sec"}, Case{90061, "1:1:01:01", "1d 1h 1m 1sec"}}) {
    EXPECT_EQ(GameUtils::FormatClock(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(GameUtils::FormatDuration(c.seconds), c.duration) << c.seconds;
  }
}

TEST(GameUtilsClockTest, ContainsIgnoresCase) {
  EXPECT_TRUE(GameUtils::ContainsIgnoreCase({"Intro", "Bonus"}, "bonus"));
  // An entry has to match as a whole; "bonu" is merely the start of one.
  EXPECT_FALSE(GameUtils::ContainsIgnoreCase({"Intro", "Bonus"}, "bonu"));
  EXPECT_FALSE(GameUtils::ContainsIgnoreCase({}, ""));
}

class GameUtilsAnimatorTest : public engine::EngineTest {};

TEST_F(GameUtilsAnimatorTest, ParameterProbeIsCaseSensitive) {
  // A null animator answers false instead of failing.
  EXPECT_FALSE(GameUtils::HasAnimatorParameter("Sing", nullptr));
  auto* animator = Create("singer")->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("Sing", engine::AnimatorControllerParameterType::Trigger);
  animator->set_runtimeAnimatorController(controller);
  EXPECT_TRUE(GameUtils::HasAnimatorParameter("Sing", animator));
  EXPECT_FALSE(GameUtils::HasAnimatorParameter("sing", animator));
}

}  // namespace
}  // namespace game
