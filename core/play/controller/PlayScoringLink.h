#pragma once
// The play controller as the scoring widgets reach it. The controller's own
// field maxHealth clashes with the interface's maxHealth(), so this object,
// owned by the controller, answers for it; the map and its characters are
// adapted to the health bar's stage view the same way.
#include <array>

#include "core/scoring/ScoringPlay.h"

namespace game {

class Character;
class GameController;
class MapData;

class CharacterHealthIcons : public IHealthBarCharacter {
 public:
  Character* character = nullptr;
  const HealthIconSet& HealthIcons() const override;
  void PrepareCharacterIcon() override;

 private:
  mutable HealthIconSet set_;
};

class MapHealthStage : public IHealthBarStage {
 public:
  MapData* map = nullptr;
  float maxHealth() const override;
  IHealthBarCharacter* CurrentMyPlayer() const override;
  IHealthBarCharacter* CurrentOpPlayer() const override;
  IHealthBarCharacter* CurrentPartnerPlayer() const override;

 private:
  IHealthBarCharacter* Icons(size_t slot, Character* c) const;
  mutable std::array<CharacterHealthIcons, 3> icons_;
};

class PlayScoringLink : public IScoringPlayController {
 public:
  explicit PlayScoringLink(GameController& controller) : gc_(controller) {}
  bool IsPlaying() const override;
  float maxHealth() const override;
  IHealthBarStage* mapData() const override;
  HealthBar* healthBar() const override;
  void OnUpdateHealthBar() override;
  // Tints the bar's two coloured parts for characters with their own bar colour.
  void LoadCustomCharacterHealthBar(IHealthBarCharacter* my, IHealthBarCharacter* op) override;
  void PreGameOver() override;
  float GetAccuracy() const override;

 private:
  GameController& gc_;
  mutable MapHealthStage stage_;
};

}  // namespace game
