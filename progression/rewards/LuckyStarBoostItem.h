#pragma once
// The lucky-star boost's icon: offered beside the health bar when a play
// starts with the boost bought (or resumes with the advertising reward), a
// hand pointing at it for a few seconds. A tap on the icon, or on the press
// line inside its box, turns it on: lit, pulsing, its effect running on the
// real-time clock.
#include <string>

#include "base/config/LevelModes.h"
#include "core/taps/OnTapSprite.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/rewards/LuckyItem.h"

#include <functional>

namespace game {

class LuckyStarBoostItem : public LuckyItem {
 public:
  std::string TypeName() const override { return "LuckyStarBoostItem"; }

  engine::Ref<engine::SpriteRenderer> iconOn;
  engine::Ref<engine::SpriteRenderer> iconOff;
  engine::Ref<engine::SpriteRenderer> iconHand;
  engine::Ref<OnTapSprite> tap;
  std::string activateSoundEff = "confirmMenu";
  GameMode gameMode = GameMode::FreePlay;  // the mode the template is made for
  std::function<engine::Vector3()> anchor;

  void Awake() override;
  void Init(const LuckyItemInfo& settings) override;
  void OnActivate() override;
  void OnFinishActivating() override;

 private:
  void StopAnimations();
  engine::Vector3 baseScale_{1, 1, 1};
  bool awake_ = false;
};

}  // namespace game
