#pragma once
// Watches the screen's size during a play: a window made wider or taller
// fits the cameras and the tap areas again.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class GameController;

class ScreenSizeWatch : public engine::CopyableComponent<ScreenSizeWatch, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ScreenSizeWatch"; }
  engine::Ref<GameController> controller;
  void Start() override;
  void LateUpdate() override;

 private:
  int width_ = 0, height_ = 0;
};

}  // namespace game
