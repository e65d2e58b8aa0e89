#pragma once
// Runs an atlas animation player on a stage: initialises it when the object
// starts, then advances it at the file's frame rate (or its own), one
// UpdateTimeline call per animation frame. While posing, it also shows only
// the sprites the frame draws, placed by their per-frame transforms and
// coloured by their colour effect (exact on white pixels), which the
// player's own playback leaves alone.
#include "core/stage_animation/MainAnimation.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class AtlasFrameDriver : public engine::CopyableComponent<AtlasFrameDriver, engine::Behaviour> {
 public:
  // A long frame does not run the animation ahead by more than this.
  static constexpr int kMaxStepsPerFrame = 4;

  std::string TypeName() const override { return "AtlasFrameDriver"; }

  engine::Ref<MainAnimation> player;
  float framesPerSecond = 0;  // 0: the animation file's frame rate
  bool poseRecords = true;
  float pixelsPerUnit = 100;  // animation pixels per world unit

  // Animation frames shown since the start.
  int framesShown() const { return framesShown_; }

  void Start() override;
  void Update() override;
  // Shows the records as `frame` draws them.
  void PoseRecords(int frame);

 private:
  double pending_ = 0;
  int framesShown_ = 0;
};

}  // namespace game
