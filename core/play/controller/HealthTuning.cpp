/*
 * Chooses the map's health, damage and note-gap values for a difficulty and works out the health a
 * play starts with. The Load methods fill the fields, and StartMaxHealth reads maxHealth, so
 * LoadDifficulty has to come before it for the difficulty's maximum to count.
 */
#include "core/play/controller/HealthTuning.h"

#include "base/config/GameConfig.h"
#include "core/stage/BoostState.h"
#include "core/stage/MapData.h"

namespace game {

namespace {
// Has to be checked before OfDifficulty, whose default branch would treat a value such as 7 as
// hell.
bool IsKnownDifficulty(Difficulty d) { return static_cast<int>(d) >= 0 && static_cast<int>(d) <= 3; }
// The value of a per-difficulty setting, easy to hell; the difficulty is known.
float OfDifficulty(Difficulty d, float easy, float normal, float hard, float hell) {
  switch (d) {
    case Difficulty::easy: return easy;
    case Difficulty::normal: return normal;
    case Difficulty::hard: return hard;
    default: return hell;
  }
}
// A play without a map takes what a new map would give.
const MapDataConfig& DifficultySettings(const MapData* map) {
  // Built once and kept, so the returned reference stays valid after the call.
  static const MapDataConfig unset;
  return map ? map->mapDataConfig : unset;
}
}  // namespace

void HealthTuning::LoadDifficulty(Difficulty difficulty, const MapData* map) {
  // Set before the check, so it is refreshed even when the difficulty is out of range.
  hpBonusByLongNoteRatio = GameConfig::HP_BONUS_BY_LONG_NOTE_RATIO;
  if (!IsKnownDifficulty(difficulty)) return;
  const MapDataConfig& c = DifficultySettings(map);
  heroDamageReceivedRatio = OfDifficulty(difficulty, c.heroDamageReceivedRatioEasy, c.heroDamageReceivedRatioNormal,
                                         c.heroDamageReceivedRatioHard, c.heroDamageReceivedRatioHell);
  minTimeBetweenTwoNote = OfDifficulty(difficulty, c.minTimeBetweenTwoNoteEasy, c.minTimeBetweenTwoNoteNormal,
                                       c.minTimeBetweenTwoNoteHard, c.minTimeBetweenTwoNoteHell);
  minTimeBetweenTwoSpecialNote =
      OfDifficulty(difficulty, c.minTimeBetweenTwoSpecialNoteEasy, c.minTimeBetweenTwoSpecialNoteNormal,
                   c.minTimeBetweenTwoSpecialNoteHard, c.minTimeBetweenTwoSpecialNoteHell);
  maxHealth = OfDifficulty(difficulty, c.maxHealthEasy, c.maxHealthNormal, c.maxHealthHard, c.maxHealthHell);
}

void HealthTuning::LoadMissDamage(Difficulty difficulty, const MapData* map) {
  if (!IsKnownDifficulty(difficulty)) return;
  const MapDataConfig& c = DifficultySettings(map);
  float v = OfDifficulty(difficulty, c.damageReceivedWhenMissNoteEasy, c.damageReceivedWhenMissNoteNormal,
                         c.damageReceivedWhenMissNoteHard, c.damageReceivedWhenMissNoteHell);
  // Just -1 means "not set"; a 0 is kept and makes misses free.
  if (v == -1) v = static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT);
  damageReceivedWhenMissNote = v;
}

void HealthTuning::LoadWrongPressDamage(Difficulty difficulty, const MapData* map) {
  if (!IsKnownDifficulty(difficulty)) return;
  const MapDataConfig& c = DifficultySettings(map);
  float v = OfDifficulty(difficulty, c.damageReceivedWhenPressWrongNoteEasy, c.damageReceivedWhenPressWrongNoteNormal,
                         c.damageReceivedWhenPressWrongNoteHard, c.damageReceivedWhenPressWrongNoteHell);
  // With -1 in the config and 5 on the map the result is 5; if the map says -1 too, or there is no
  // map, the next line takes the game's default.
  if (v == -1 && map) v = static_cast<float>(map->hpReduceWhenPressWrong);
  if (v == -1) v = static_cast<float>(GameConfig::HEALTH_DESCREASE_AMOUNT);
  damageReceivedWhenPressWrongNote = v;
}

float HealthTuning::StartMaxHealth(float mapMaxHealth) const {
  float base = static_cast<float>(GameConfig::MAX_HEALTH);
  // With maxHealth 0 and a map maximum of 150, the base is 150, and a boost rate of 1.2 gives 180.
  // A map value below 1 counts as not set.
  if (maxHealth > 0) base = maxHealth;
  else if (mapMaxHealth >= 1) base = mapMaxHealth;
  return BoostState::GetHealthRate() * base;
}

}  // namespace game
