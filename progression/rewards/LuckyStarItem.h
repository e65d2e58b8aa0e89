#pragma once
// The lucky star on the play field: it appears on the press line over one
// of the lanes, drawn as a star, hops to a neighbouring lane on the beat,
// and leaves uncaught after a few seconds of game time. Caught, it hides and its effect runs out on the
// real-time clock like any lucky item's.
#include <functional>
#include <string>
#include <vector>

#include "core/timing/BPMTick.h"
#include "core/timing/ITickable.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/rewards/LuckyItem.h"

namespace game {

class LuckyStarItem : public LuckyItem, public ITickable {
 public:
  std::string TypeName() const override { return "LuckyStarItem"; }

  // The lanes it may stand over (their x) and the press line's height.
  std::vector<engine::Ref<engine::Transform>> lanes;
  std::function<float()> lineY;
  float timeOnField = 3;  // game seconds before an uncaught star leaves
  engine::Ref<engine::SpriteRenderer> picture;
  float timeShown = 0;
  // The beat it hops on; none, it stays on its lane.
  engine::Ref<BPMTick> ticker;
  int numBpmChangeLane = 0;   // beats between hops
  float speedChangeLane = 3;  // world units a second while hopping
  int currentLane = 0;
  int beatCount = 0;
  float targetX = 0;
  float sidewaysSpeed = 0;  // signed; 0 once over its lane

  void Start() override;
  void Tick(int32_t bpm) override;

  void Init(const LuckyItemInfo& settings) override;
  void OnActivate() override;
  void End() override;
  void Update() override;
};

}  // namespace game
