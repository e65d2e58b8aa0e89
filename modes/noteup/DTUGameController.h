#pragma once
// The down-to-up play: the core rhythm play with the notes rising from below
// the screen to the upper tap area, where they are hit. Chart, scoring,
// health, pause and revival stay the core's; only the steps that depend on
// the direction of travel are its own.
#include "core/play/controller/GameController.h"

namespace game {

class DTUGameController : public GameController {
 public:
  std::string TypeName() const override { return "DTUGameController"; }

  // The play controller maker of the down-to-up modes: the controller, with its notes rising.
  static GameController* AddTo(engine::GameObject& root, const LevelController* level);

  bool GetTouchEffectDirection(BoxBase* box) override { return box->isNoteDownToUp; }
  bool IsBoxPassTouchArea(BoxBase* box) override;
  Transform* GetPerfectArea(bool /*rising*/) override { return tTapArea2.get(); }
  void RelayoutBoxes() override;
  bool IsBoxOverLine(BoxBase* box, float offset) override;
  void FindBoxesAtTouch(Vector3 point, bool held, bool continuing, std::vector<BoxBase*>& found) override;
  using GameController::FindBoxesAtTouch;
  Vector3 GetPerfectAreaPosition(bool /*rising*/) override { return tTapArea2Position; }
  bool isTriggerExitBottom1(BoxBase* box) override;
  void MoveBoxes() override;
  void ResetTapAreaLayers() override;
  bool IsBoxUnderTouch(Vector3 point, BoxBase* box, bool longPool, bool continuing) override;
  void UseTapAreaAsPerfectArea() override { perfectArea = tTapArea2; }
  TextScoreBonusEffect::RatingState JudgeBox(BoxBase* box) override;
  bool IsBoxNearTouch(Vector3 point, BoxBase* box, bool longPool, bool continuing) override;
  Routine GoToHomeRoutine() override;
  bool isTriggerPerfect(BoxBase* box) override;

  // The lower tap area's lowest sprites draw at these orders, under the notes passing it.
  static constexpr int kLowerTapAreaOrder1 = 106;
  static constexpr int kLowerTapAreaOrder2 = 105;

 private:
  // The perfect line's height.
  float LineY() const { return tTapArea2Position.y; }
  // The hit tolerance at the current speed.
  float Tolerance() const;
};

}  // namespace game
