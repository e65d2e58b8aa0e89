// The health part's tuning on its own: the difficulty's values of a map's
// config, the defaults that fill a -1, and the health a play starts with.
#include "core/play/controller/HealthTuning.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/stage/BoostState.h"
#include "core/stage/MapData.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// The test framework builds a new fixture for each test, so the tuning starts from its own
// defaults each time.
class HealthTuningTest : public engine::EngineTest {
 protected:
  HealthTuning tuning;
};

TEST_F(HealthTuningTest, EachDifficultyTakesItsOwnValuesOfTheMap) {
  MapData* map = Create("Map")->AddComponent<MapData>();
  MapDataConfig& c = map->mapDataConfig;
  // The values all differ, so a field filled from the wrong setting shows up in the checks below.
  c.maxHealthHard = 80;
  c.heroDamageReceivedRatioHard = 1.5f;
  c.minTimeBetweenTwoNoteHard = 0.1f;
  c.minTimeBetweenTwoSpecialNoteHard = 0.4f;
  c.damageReceivedWhenMissNoteHard = 6;
  c.damageReceivedWhenPressWrongNoteHard = 3;
  // The map's general wrong press damage is 9, while the hard setting is 3. Hard must take its own
  // 3, and normal later falls back to this 9.
  map->hpReduceWhenPressWrong = 9;
  tuning.LoadDifficulty(Difficulty::hard, map);
  tuning.LoadMissDamage(Difficulty::hard, map);
  tuning.LoadWrongPressDamage(Difficulty::hard, map);
  EXPECT_FLOAT_EQ(tuning.maxHealth, 80);
  EXPECT_FLOAT_EQ(tuning.heroDamageReceivedRatio, 1.5f);
  EXPECT_FLOAT_EQ(tuning.minTimeBetweenTwoNote, 0.1f);
  EXPECT_FLOAT_EQ(tuning.minTimeBetweenTwoSpecialNote, 0.4f);
  EXPECT_FLOAT_EQ(tuning.damageReceivedWhenMissNote, 6);
  EXPECT_FLOAT_EQ(tuning.damageReceivedWhenPressWrongNote, 3);
  EXPECT_FLOAT_EQ(tuning.hpBonusByLongNoteRatio, GameConfig::HP_BONUS_BY_LONG_NOTE_RATIO);

  // Normal has none of its own: the map's wrong press, the game's miss damage.
  tuning.LoadDifficulty(Difficulty::normal, map);
  tuning.LoadMissDamage(Difficulty::normal, map);
  tuning.LoadWrongPressDamage(Difficulty::normal, map);
  // The same tuning object held 80 from the hard load. Loading normal must overwrite it with the
  // -1 that stands for no value, not keep the old maximum.
  EXPECT_FLOAT_EQ(tuning.maxHealth, -1);
  EXPECT_FLOAT_EQ(tuning.damageReceivedWhenMissNote, static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT));
  EXPECT_FLOAT_EQ(tuning.damageReceivedWhenPressWrongNote, 9);

  // A difficulty out of range changes nothing.
  const auto unknown = static_cast<Difficulty>(7);
  // If an unknown difficulty were treated as hell, the maximum would become 5. It has to stay at
  // the -1 left by the normal load.
  c.maxHealthHell = 5;
  tuning.LoadDifficulty(unknown, map);
  tuning.LoadMissDamage(unknown, map);
  tuning.LoadWrongPressDamage(unknown, map);
  EXPECT_FLOAT_EQ(tuning.maxHealth, -1);
  EXPECT_FLOAT_EQ(tuning.damageReceivedWhenPressWrongNote, 9);
}

TEST_F(HealthTuningTest, WithoutAMapANewMapsValuesAndTheGamesDefaults) {
  // With a null map the timing and the damage ratio come from a freshly built config, and the
  // wrong press damage from the game's constant.
  tuning.LoadDifficulty(Difficulty::easy, nullptr);
  tuning.LoadWrongPressDamage(Difficulty::easy, nullptr);
  EXPECT_FLOAT_EQ(tuning.minTimeBetweenTwoNote, MapDataConfig().minTimeBetweenTwoNoteEasy);
  EXPECT_FLOAT_EQ(tuning.heroDamageReceivedRatio, MapDataConfig().heroDamageReceivedRatioEasy);
  EXPECT_FLOAT_EQ(tuning.damageReceivedWhenPressWrongNote, static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT));
}

TEST_F(HealthTuningTest, StartHealthAndHoldGain) {
  const float game = static_cast<float>(GameConfig::MAX_HEALTH);
  // One row holds the tuned maximum, the map's own health, the boost switch and the start health
  // expected from them.
  struct Case {
    float tuned, map;
    bool boost;
    float start;
  };
  // The tuned value wins when it is set, so 80 beats 50. At -1 the map's 50 is used, and a map
  // value of 0.5 or 0 is too small to count, which leaves the game's maximum. The boost multiplies
  // the chosen 80.
  for (Case c : {Case{80, 50, false, 80}, Case{-1, 50, false, 50}, Case{-1, 0.5f, false, game}, Case{0, 0, false, game},
                 Case{80, 50, true, 80 * GameConfig::BOOST_HEALTH_RATE}}) {
    tuning.maxHealth = c.tuned;
    // The flag lives outside the tuning object, so each row sets it, whether on or off.
    BoostState::Flag(BoostType::Health) = c.boost;
    EXPECT_FLOAT_EQ(tuning.StartMaxHealth(c.map), c.start) << c.tuned << " " << c.map << " " << c.boost;
  }
  tuning.hpBonusByLongNoteRatio = 1.5f;
  // 3 x 1.5 is 4.5, and the fraction is dropped rather than rounded up.
  EXPECT_EQ(tuning.HoldGain(3), 4) << "cut to whole health";
  EXPECT_EQ(tuning.HoldGain(0), 0);
}

}  // namespace
}  // namespace game
