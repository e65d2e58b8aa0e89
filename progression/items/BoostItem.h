#pragma once
// One boost button: shows its kind's multiplier and whether the boost is on;
// a tap plays a rewarded advertisement and, when it pays out, switches the
// boost on for the next play. The Speed kind also opens a slider that
// chooses the speed factor.
#include <string>

#include "core/stage/BoostState.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class LevelController;

class BoostItem : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BoostItem"; }

  engine::Ref<engine::GameObject> gInUse;
  engine::Ref<engine::Text> txtInfo;
  BoostType boostType = BoostType::Health;
  engine::Ref<engine::Slider> slider;  // its parent is the speed panel
  // The level whose mode decides availability; none: the running one.
  LevelController* level = nullptr;

  void Start() override;
  void OnBtnClick();
  void OnActive();
  void OnAdFailed();
  void OnSliderValueChange(float value);

  static const char* KindName(BoostType type);
  // Whether the kind can be bought in the level's mode.
  static bool IsAvailable(BoostType type, const LevelController* level);
  // The label at creation ("x2", "x0.8", "x1.0"); empty: left as the scene has it.
  static std::string Label(BoostType type);
  // The chosen speed: the value cut to one decimal toward zero.
  static float ChosenSpeed(float value);
  static std::string SpeedLabel(float speed);

 private:
  void ToggleSpeedPanel();
  LevelController* Level() const;
  bool adPending_ = false;
};

}  // namespace game
