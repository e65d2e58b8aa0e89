#pragma once
// The lucky star on the play field: it appears on the press line over one
// of the lanes, drawn as a star, and leaves uncaught after a few
// seconds of game time. Caught, it hides and its effect runs out on the
// real-time clock like any lucky item's.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/rewards/LuckyItem.h"

namespace game {

class LuckyStarItem : public LuckyItem {
 public:
  std::string TypeName() const override { return "LuckyStarItem"; }

  // The lanes it may stand over (their x) and the press line's height.
  std::vector<engine::Ref<engine::Transform>> lanes;
  std::function<float()> lineY;
  float timeOnField = 3;  // game seconds before an uncaught star leaves
  engine::Ref<engine::SpriteRenderer> picture;
  float timeShown = 0;

  void Init(const LuckyItemInfo& settings) override;
  void OnActivate() override;
  void End() override;
  void Update() override;
};

}  // namespace game
