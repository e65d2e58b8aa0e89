#pragma once
// The character test plays' display: a score line of the song, the speed,
// the score, the accuracy and the rating (no misses figure), and a health
// bar that keeps its look whatever the health does.
#include "core/play/ui/GameUI.h"
#include "core/scoring/HealthBar.h"

namespace game {

class CharacterTestGameUI : public GameUI {
 public:
  std::string TypeName() const override { return "CharacterTestGameUI"; }
  static GameUI* AddTo(engine::GameObject& object);

  // The line for a score, accuracy, speed rate and rating of a song.
  static std::string ScoreLine(int score, int misses, float accuracy, const std::string& singer,
                               const std::string& songName, float speedRate, const std::string& rating);
  void UpdateScoreInfo() override;
};

class CharacterTestHealthBar : public HealthBar {
 public:
  std::string TypeName() const override { return "CharacterTestHealthBar"; }
  static HealthBar* AddTo(engine::GameObject& object);

  // The bar starts as built, half full of the configured health: the first
  // test's load does not reset it, and no hold may empty it.
  void Start() override;

  // The bar is drawn once, as it is set up (icons, colours); the health it
  // keeps afterwards is never shown.
  void UpdateBar(bool reset) override {
    if (drawn_) return;
    drawn_ = true;
    HealthBar::UpdateBar(reset);
  }

 private:
  bool drawn_ = false;
};

}  // namespace game
