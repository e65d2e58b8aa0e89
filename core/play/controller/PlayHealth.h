#pragma once
// The health part of the play: what hits, holds, misses and enemy notes do
// to the health bar, with the lucky items that spare the player's health,
// and when the play hears that its health changed or ran out.
#include <functional>

#include "engine/objects/Ref.h"

namespace game {

class HealthBar;
class IHealthBar;
class ILuckyItems;

class PlayHealth {
 public:
  IHealthBar* healthBar = nullptr;
  // The scene's bar widget in use; healthBar reads and writes through it.
  engine::Ref<HealthBar> healthBarWidget;
  ILuckyItems* luckyItems = nullptr;

  // The play's side of it; unset hooks do nothing (and spare no damage).
  struct Hooks {
    std::function<bool()> spared;   // no damage for now (a rollback's grace, a debug switch)
    std::function<void()> changed;  // health changed and the bar does not say so itself
    std::function<void()> ranOut;   // health reached 0 and the bar has no death event of its own
  };
  Hooks hooks;

  // Damage unless spared; a lucky item may come of it.
  void DecreaseHP(float amount, int minRemain);
  // A player note hit: one health step (the bar owns its worth).
  void GainFromHit();
  // An opponent note hit: the enemy's damage, scaled, down to minRemain.
  void TakeEnemyHit(float damage, float ratio, int minRemain);
  // Health a hold gives for its pieces past the first.
  void GainFromHold(int gain, int minRemain);
  // Tells the play unless the bar does.
  void Changed();
  // A revival's grace: the player cannot die before that song time.
  void SpareUntil(float songTime) { undyingUntil_ = songTime; }
  bool SparedAt(float songTime) const { return songTime < undyingUntil_; }

 private:
  float undyingUntil_ = 0;
};

}  // namespace game
