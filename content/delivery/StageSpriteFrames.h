#pragma once
// Frame-by-frame look of a stage character: its clips carry one event per
// frame that names a frame of this list, and the sprite renderer shows it.
#include <memory>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class StageSpriteFrames : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "StageSpriteFrames"; }
  // The method the clip events call.
  static inline const std::string kShowFrame = "ShowStageFrame";

  std::vector<std::shared_ptr<engine::Sprite>> frames;
  engine::Ref<engine::SpriteRenderer> target;

  // Out-of-range indices leave the sprite as it is.
  void ShowStageFrame(int index);
  // Lets clip events reach ShowStageFrame; safe to call more than once.
  static void RegisterMessages();
};

}  // namespace game
