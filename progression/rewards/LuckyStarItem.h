#pragma once
// The lucky star on the play field: it comes in above the lanes over one of
// them, falls towards the press line faster than the notes, hops to a
// neighbouring lane on the beat, and is caught by a tap on the line while it
// passes. Caught, it flies to the health bar's end and pulses there while its
// effect runs on the real-time clock; uncaught, it drops off the field.
#include <functional>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "core/timing/BPMTick.h"
#include "core/timing/ITickable.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/rewards/LuckyItem.h"

namespace game {

class LuckyStarItem : public LuckyItem, public ITickable {
 public:
  std::string TypeName() const override { return "LuckyStarItem"; }

  // The lanes it may stand over (their x), the play's note speed (world
  // units a second) and the place beside the health bar it flies to.
  std::vector<engine::Ref<engine::Transform>> lanes;
  std::function<float()> noteSpeed;
  std::function<engine::Vector3()> anchor;
  // How far the press line stands above where the 9:16 layout has it: the
  // star comes in as much higher, so its fall to the line, and the notes it
  // is caught with, are the same in every window.
  std::function<float()> lineShift;
  float speedRate = 2;                     // fall speed as a multiple of the note speed
  int numBpmChangeLane = 0;                // beats between hops
  float speedChangeLane = 3;               // world units a second while hopping
  float defaultPosY = 10;                  // where a star comes in
  static constexpr float kBottomY = -10;   // below it, an uncaught star is gone
  GameMode gameMode = GameMode::FreePlay;  // the mode the template is made for
  engine::Ref<engine::SpriteRenderer> picture;
  // Played when caught, on the star's own source (a catch mid-song makes no voice).
  engine::Ref<engine::AudioSource> activateSoundEff;
  engine::Ref<BPMTick> ticker;  // the beat it hops on; none, it keeps its lane
  int currentLane = 0;
  int beatCount = 0;
  float targetX = 0;
  engine::Vector3 velocity;

  void Start() override;
  void Tick(int32_t bpm) override;

  void Init(const LuckyItemInfo& settings) override;
  void OnActivate() override;
  void OnFinishActivating() override;
  void Update() override;

 private:
  void ChangeLane();
  void FlyAndPulse(float dt);
  static constexpr float kFlight = 0.5f;  // seconds to the health bar
  static constexpr float kPulse = 0.2f;   // each half of a pulse
  engine::Vector3 baseScale_{1, 1, 1};    // the template's size, the scales' 1
  float shift_ = 0;                       // lineShift as this life began
  engine::Vector3 flightFrom_, flightTo_, scaleFrom_;
  float caughtFor_ = 0;
  bool started_ = false;
};

}  // namespace game
