#pragma once
// The versus play's bar: in place of a health value it splits in proportion
// to the two players' scores, shows each score and multiplier, and turns a
// character's icon to its losing picture when its side falls far behind.
// The core's health changes never reach it.
#include "core/scoring/HealthBar.h"

namespace game {

class MapData;
class ITwoDrummelGamePlay;

class TwoDrummelHealthBar : public HealthBar {
 public:
  std::string TypeName() const override { return "TwoDrummelHealthBar"; }

  Ref<Text> txtOpponentHealth, txtPlayerHealth;
  Ref<Text> txtOpponentScoreRatio, txtPlayerScoreRatio;
  // The play's choice: player 1 (the lower half) plays the song's own character.
  bool isSelectPlayer1 = true;

  void Start() override;

  void Decrease(float /*amount*/) override {}
  void Decrease(float /*amount*/, int /*minimum*/) override {}
  void UpdateBar(bool /*reset*/) override {}
  void Increase(int /*amount*/) override {}

  // The first player's share x of the two scores: the fill shows 1 - x, the icons stand at x.
  void UpdateBar(const ITwoDrummelGamePlay& gamePlay, const MapData* map);
  void UpdateHealthText(int firstScore, int secondScore);
  void UpdateScoreRatioText(float firstMultiplier, float secondMultiplier);

  // The share the bar shows now (the tween's end).
  float shownShare = 0.5f;
};

}  // namespace game
