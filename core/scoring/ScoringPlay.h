#pragma once
// What the scoring widgets need of the running play, the stage and the
// characters, as small interfaces: the play controller, the map and the
// characters implement them, and tests put recording doubles in their place.
#include <memory>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace game {

class DoTrigger;
class HealthBar;

// A character's health-bar icons: one sprite and one frame list per state.
struct HealthIconSet {
  std::shared_ptr<engine::Sprite> icon, iconFull, iconDie;
  std::vector<std::shared_ptr<engine::Sprite>> iconAnimated, iconFullAnimated, iconDieAnimated;
};

class IHealthBarCharacter {
 public:
  virtual ~IHealthBarCharacter() = default;
  virtual const HealthIconSet& HealthIcons() const = 0;
  // Gets the character's icons ready before a level's first refresh.
  virtual void PrepareCharacterIcon() = 0;
};

// The level's stage as the health bar reads it.
class IHealthBarStage {
 public:
  virtual ~IHealthBarStage() = default;
  virtual float maxHealth() const = 0;
  virtual IHealthBarCharacter* CurrentMyPlayer() const = 0;
  virtual IHealthBarCharacter* CurrentOpPlayer() const = 0;
  virtual IHealthBarCharacter* CurrentPartnerPlayer() const = 0;
};

// The play controller as the scoring widgets reach it.
class IScoringPlayController {
 public:
  virtual ~IScoringPlayController() = default;
  virtual bool IsPlaying() const = 0;  // its state is PLAYING
  virtual float maxHealth() const = 0;
  virtual IHealthBarStage* mapData() const = 0;
  virtual HealthBar* healthBar() const = 0;
  // Hands the health fraction to the level's health-change handlers.
  virtual void OnUpdateHealthBar() = 0;
  // Tints the bar's coloured parts from characters with their own bar colour.
  virtual void LoadCustomCharacterHealthBar(IHealthBarCharacter* my, IHealthBarCharacter* op) = 0;
  virtual void PreGameOver() = 0;
  // Accuracy in percent, 100 before the first judgement.
  virtual float GetAccuracy() const = 0;
};

// A frame animation of an image whose frames can be replaced (restarting it).
class ISpriteListAnimation {
 public:
  virtual ~ISpriteListAnimation() = default;
  virtual void UpdateSpriteList(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) = 0;
};

class ScoringPlay {
 public:
  // The play above a widget, as the play scene hands it down (also to the
  // widgets a stage brings); none when no play runs.
  static IScoringPlayController* ControllerAbove(const engine::Component& widget);
  // A health band's or a counter range's trigger; none fires nothing.
  static void Fire(const engine::Ref<DoTrigger>& trigger);
};

}  // namespace game
