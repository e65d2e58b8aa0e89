#pragma once
// The down-to-up play: the core rhythm play with the notes rising from below
// the screen to the upper tap area, where they are hit. Chart, scoring,
// health, pause and revival stay the core's; only the steps that depend on
// the direction of travel are its own.
#include "modes/noteup/RisingNotePlay.h"

namespace game {

class DTUGameController : public RisingNotePlay<GameController> {
 public:
  std::string TypeName() const override { return "DTUGameController"; }

  // The play controller maker of the down-to-up modes: the controller, with its notes rising.
  static GameController* AddTo(engine::GameObject& root, const LevelController* level);

  // The upper tap area is the perfect line.
  Transform* GetPerfectArea(bool /*rising*/) override { return tTapArea2.get(); }
  Vector3 GetPerfectAreaPosition(bool /*rising*/) override { return tTapArea2Position; }
  void UseTapAreaAsPerfectArea() override { perfectArea = tTapArea2; }
  void ResetTapAreaLayers() override;
  Routine GoToHomeRoutine() override;

  // The lower tap area's lowest sprites draw at these orders, under the notes passing it.
  static constexpr int kLowerTapAreaOrder1 = 106;
  static constexpr int kLowerTapAreaOrder2 = 105;
};

}  // namespace game
