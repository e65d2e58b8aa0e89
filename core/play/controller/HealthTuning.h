#pragma once
// The health part's tuning: what the play's difficulty makes of the map's
// health, damage and note-gap values, and the health a play starts with.
#include "base/config/LevelModes.h"

namespace game {

class MapData;

class HealthTuning {
 public:
  float heroDamageReceivedRatio = 1;
  float minTimeBetweenTwoNote = 0, minTimeBetweenTwoSpecialNote = 0;
  float maxHealth = 0;
  float damageReceivedWhenMissNote = 0, damageReceivedWhenPressWrongNote = 0;
  float hpBonusByLongNoteRatio = 1;

  // The difficulty's values of the map's config (a new map's without a map);
  // a difficulty out of range keeps the values there are.
  void LoadDifficulty(Difficulty difficulty, const MapData* map);
  // The damage of a missed note: the config's, or the game's default for -1.
  void LoadMissDamage(Difficulty difficulty, const MapData* map);
  // The damage of a wrong press: the config's, else the map's, else the game's default.
  void LoadWrongPressDamage(Difficulty difficulty, const MapData* map);
  // The bar's health at the start: this difficulty's maximum, else the
  // map's, else the game's, times the health boost.
  float StartMaxHealth(float mapMaxHealth) const;
  // The health a hold gives for its pieces past the first.
  int HoldGain(int extraPieces) const {
    return static_cast<int>(hpBonusByLongNoteRatio * static_cast<float>(extraPieces));
  }
};

}  // namespace game
