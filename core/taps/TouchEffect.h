#pragma once
// The splash shown on a lane when a note is hit, with optional extras for the
// start and end of a hold. Instances come from the play's pools; the play
// places and turns them and calls Play. A splash lives `time` seconds: its
// picture fades over them and then it hides, so none stands on after the
// notes have gone (the food table stays on screen between plates).
#include <string>
#include <vector>

#include "core/timing/DoTrigger.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class TouchEffect : public engine::CopyableComponent<TouchEffect, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TouchEffect"; }

  engine::Ref<engine::ParticleSystem> particle;
  std::vector<engine::Color> colorLane;
  // With exactly 8 entries lane L picks L or L + 4 at random; otherwise entry L is lane L's.
  std::vector<engine::Ref<DoTrigger>> listTrigger;
  std::vector<engine::Ref<DoTrigger>> listTriggerLongStart;
  std::vector<engine::Ref<DoTrigger>> listTriggerLongEnd;
  std::vector<engine::Ref<DoTrigger>> listTriggerStop;
  float time = 1;  // seconds an instance lives before the pool takes it back; 0 or less: no timer
  std::string id = "default";

  void Play(int lane);
  void PlayLongStart(int lane);
  void PlayLongEnd(int lane);
  void Stop(int lane);
  void SetColorId(int lane);
  void SetEffectDirection(bool flip);
  void Update() override;

  // The entry of a trigger list that a play on this (folded) lane fires; -1 for none.
  static int PickEntry(size_t count, int lane);

 private:
  static void Fire(const std::vector<engine::Ref<DoTrigger>>& list, int index);
  void Fade(float left);
  float age_ = -1;   // seconds since the last Play; below 0: not splashing
  float alpha_ = 1;  // the picture's own alpha, given back as it hides
};

}  // namespace game
