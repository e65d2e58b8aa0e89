#pragma once
// The play display's numbers: the combo in digit pictures and the score
// counting up to each new value (the score line's: the run's earlier songs
// with this play's). The combo counter follows the remote
// switch of the custom combo text and is hidden in the modes that show
// their own score.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class GameController;
class NumberRunning;
class NumberSprite;

class PlayHudNumbers : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "PlayHudNumbers"; }
  static constexpr int kComboDigits = 4;
  static constexpr float kScoreCountTime = 0.3f;

  engine::Ref<GameController> controller;
  engine::Ref<NumberSprite> comboDigits;
  engine::Ref<NumberRunning> scoreCount;

  void LateUpdate() override;

  // Digit pictures 0 to 9, drawn once.
  static const std::vector<std::shared_ptr<engine::Sprite>>& DigitSprites();
  // Builds the counters under the display and the component driving them.
  static PlayHudNumbers* Build(engine::Transform* hud, GameController* gc);

 private:
  int shownCombo_ = -1;
  int countedScore_ = 0;
  bool counted_ = false;
  int earlierSongs_ = 0;
};

}  // namespace game
