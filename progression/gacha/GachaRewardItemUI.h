#pragma once
// One cell of the gacha's ring: the reward it shows (id, picture, count),
// its highlight that the spin fades, and its background.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class GachaRewardItemUI : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GachaRewardItemUI"; }

  std::string rewardId;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::Image> selected;
  engine::Ref<engine::Image> backgroundImg;

  // The count reads "x" + num from 1 up, empty below.
  void SetInfo(const std::string& id, const std::shared_ptr<engine::Sprite>& picture, int num);
  // A given sprite replaces the background picture; the colour applies always.
  void SetBackground(const std::shared_ptr<engine::Sprite>& sprite, const engine::Color& colour);
};

}  // namespace game
