#pragma once
// A stored on/off switch placed in a scene: its state is one stored integer
// (1 on, anything else off, absent on), shown by an "on" and an "off" child,
// and a flip also mutes or unmutes the music group of the mixer.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class Setting : public CopyableComponent<Setting, Behaviour> {
 public:
  std::string TypeName() const override { return "Setting"; }

  // Set in the scene.
  std::string settingName;
  Ref<GameObject> on;
  Ref<GameObject> off;
  bool isOn = true;

  void Awake() override;
  // Bound to the switch's control.
  void ChangeSetting();

 private:
  void Show();
};

}  // namespace game
