// The skills: their texts, the targets they keep, what healing does to the
// real health bar, the coin multiplier and the character records' skills.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "content/resources/CharacterResourceCollection.h"
#include "content/resources/ResourceAssetReader.h"
#include "content/resources/Skills.h"
#include "core/scoring/HealthBar.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// EngineTest supplies Create, which the healing test needs for real HealthBar components; the
// other skills here run as plain objects with no scene.
class SkillsTest : public engine::EngineTest {};

// Counts calls instead of keeping a flag, so a second stop shows up as 2. It also serves the
// healing test as a target of the wrong kind.
class AutoPlayTarget : public IAutoPlaySkillObject {
 public:
  int starts = 0, stops = 0;
  void AutoPlay() override { ++starts; }
  void StopAutoPlay() override { ++stops; }
};

TEST_F(SkillsTest, TextsAndDefaultsOfEachSkill) {
  HealingSkill heal;
  EXPECT_EQ(heal.Name(), "Healing");
  EXPECT_EQ(heal.Information(), "Restore 50% HP. Refill in 30 seconds.");
  // Healing reports -1 here, where the auto-play skill reports its playing time in seconds, such
  // as 10 in the record test below.
  EXPECT_EQ(heal.EffectionDuration(), -1);
  IncreaseCoinSkill coins;
  EXPECT_EQ(coins.Information(), "Earn x2 more coins at the end of the game.");
  EXPECT_EQ(coins.ExtraInfo(), "x2");
  // The text is built from the field on each call, so a multiplier changed after construction
  // shows at once: x2 becomes x3.
  coins.xTimes = 3;
  EXPECT_EQ(coins.ExtraInfo(), "x3");
  AutoPlaySkill autoPlay;
  EXPECT_EQ(autoPlay.Name(), "Auto Play");
  EXPECT_EQ(autoPlay.Information(), "Auto play game in 5 seconds. Refill in 30 seconds.");
}

TEST_F(SkillsTest, ADescriptionFillsTheWordingItIsReadThrough) {
  // The wording moves the numbers: each lands in its own slot.
  const ISkill::Wording swapped = [](const std::string& english) {
    // The template must match letter for letter, and {0} is the rate and {1} the seconds whatever
    // their order in the answer. A reworded English template would come back as "?".
    return english == "Restore {0}% HP. Refill in {1} seconds." ? "{1} s, then {0} %" : "?";
  };
  HealingSkill heal;
  heal.refillRate = 40;
  heal.refillTimeInSeconds = 12;
  EXPECT_EQ(heal.InformationIn(swapped), "12 s, then 40 %");
  // An empty wording function is allowed and falls back to the English template.
  EXPECT_EQ(heal.InformationIn({}), "Restore 40% HP. Refill in 12 seconds.");
  EXPECT_EQ(AutoPlaySkill().InformationIn(swapped), "?") << "each skill asks for its own wording";
}

TEST_F(SkillsTest, HealingKeepsOnlyAHealthTargetAndRefillsThroughTheBar) {
  struct Case {
    float max, current;
    int rate;
    float expected;
  };
  // Ratio 1: 50 % of 100 from 80 stops at 100; 50 % of 3 is 1.
  const Case cases[] = {{100, 80, 50, 100}, {100, 20, 50, 70}, {3, 1, 50, 2}, {100, 40, 0, 40}};
  // The amount is a share of the maximum, not of the current health: 50 % of 100 lifts 20 to 70,
  // where half of the current 20 would give only 30. A rate of 0 leaves 40 as it was.
  for (const Case& c : cases) {
    auto* bar = Create("Bar")->AddComponent<HealthBar>();
    bar->MAX_HEALTH = c.max;
    bar->currentHealth = c.current;
    bar->ChangeHealthIncreaseRatio(1);
    HealingSkill heal;
    heal.refillRate = c.rate;
    AutoPlayTarget play;
    heal.SetTarget(&play);  // not a health target: ignored
    EXPECT_EQ(heal.targetObject(), nullptr);
    heal.Activate();  // without a target nothing happens
    heal.SetTarget(bar);
    heal.SetTarget(&play);  // keeps the bar
    EXPECT_EQ(heal.targetObject(), bar);
    heal.Activate();
    EXPECT_FLOAT_EQ(bar->currentHealth, c.expected) << c.max << " " << c.current;
    // A bar gone with its scene is no target any more.
    engine::Object::DestroyImmediate(bar->gameObject());
    // The skill outlives the bar, so it has to notice the destroyed object and answer null; the
    // Activate that follows then has nothing to heal.
    EXPECT_EQ(heal.targetObject(), nullptr);
    heal.Activate();
  }
}

TEST_F(SkillsTest, AutoPlayRunsUntilItsEffectEndsAndStopsOnce) {
  AutoPlaySkill skill;
  AutoPlayTarget play;
  skill.SetTarget(&play);
  skill.Activate();
  EXPECT_EQ(play.starts, 1);
  EXPECT_TRUE(skill.IsPlaying());
  for (int frame = 0; frame < 3; ++frame) skill.Deactivate();  // every refill frame
  // Only the first Deactivate reaches the target, because IsPlaying is false from then on.
  EXPECT_EQ(play.stops, 1);
  EXPECT_FALSE(skill.IsPlaying());
}

TEST_F(SkillsTest, TheFirstCoinBonusGivesTheMultiplier) {
  auto first = std::make_shared<IncreaseCoinSkill>();
  first->xTimes = 3;
  auto second = std::make_shared<IncreaseCoinSkill>();
  second->xTimes = 5;
  // The healing skill is passed over and the first coin skill decides: 3, not 5, and not a sum of
  // 8 or a product of 15.
  EXPECT_EQ(CoinMultiplier({std::make_shared<HealingSkill>(), first, second}), 3);
  // Without a coin skill the factor is 1, which leaves an amount multiplied by it unchanged.
  EXPECT_EQ(CoinMultiplier({std::make_shared<HealingSkill>()}), 1);
  EXPECT_EQ(CoinMultiplier({}), 1);
}

TEST_F(SkillsTest, ACharacterRecordCarriesItsSkillsOrIsRefused) {
  // Stops right before the skills value, leaving a record, a list and the root object open. That
  // is why the texts added to it end in "}]}".
  const std::string head = R"({"characterResources":[{"id":"hero","Name":"Hero","skills":)";
  std::string error;
  auto read = ResourceAssetReader::Read<CharacterResourceCollection>(
      head +
          R"([{"kind":"HealingSkill","refillRate":40},{"kind":"AutoPlaySkill","autoPlayTimeInSeconds":10,
              "refillTimeInSeconds":20},{"kind":"IncreaseCoinSkill","xTimes":2}]}]})",
      error);
  ASSERT_TRUE(read) << error;
  const CharacterSkills& skills = read->characterResources.at(0)->skills;
  ASSERT_EQ(skills.size(), 3u);
  // A dynamic_cast to a reference throws on the wrong type, so these lines also check that the
  // kinds come out in the order of the JSON.
  EXPECT_EQ(dynamic_cast<HealingSkill&>(*skills[0]).refillRate, 40);
  // The record gives no refill time for healing, so the default of 30 stays.
  EXPECT_EQ(dynamic_cast<HealingSkill&>(*skills[0]).refillTimeInSeconds, 30);
  EXPECT_EQ(dynamic_cast<AutoPlaySkill&>(*skills[1]).EffectionDuration(), 10);
  EXPECT_EQ(CoinMultiplier(skills), 2);
  // The checks above read the skills field directly. Skills() goes through this switch and hands
  // out an empty list while it is 0.
  GameConfig::ENABLE_CHARACTER_SKILL = 0;
  EXPECT_TRUE(read->characterResources[0]->Skills().empty()) << "off until the remote switch";

  // In turn: an unknown kind, an object in place of the list, a string in place of a number, an
  // icon path that climbs out with "..", and a number beyond 2147483647, the largest 32-bit int.
  for (const char* bad :
       {R"([{"kind":"Teleport"}])", R"({"kind":"HealingSkill"})", R"([{"kind":"HealingSkill","refillRate":"50"}])",
        R"([{"kind":"HealingSkill","icon":"../../secret"}])",
        R"([{"kind":"IncreaseCoinSkill","xTimes":99999999999}])"}) {
    // One bad skill refuses the whole collection, not just that skill or its character.
    EXPECT_FALSE(ResourceAssetReader::Read<CharacterResourceCollection>(head + bad + "}]}", error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace game
