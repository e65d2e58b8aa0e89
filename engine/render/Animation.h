#pragma once
// Single-clip animation of the older kind: Play() runs the default clip from
// its start; time advances with Update and a clip that does not loop stops at
// its end. Records its calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class Animation : public CopyableComponent<Animation, Behaviour> {
 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;
  float speed = 1;

  // The default clip; false when there is none.
  bool Play();
  // A clip of `clips` (or the default) by name; false when unknown.
  bool Play(const std::string& clipName);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(const std::string& clipName) const { return playing_ && playing_->name == clipName; }
  float time() const { return time_; }
  const std::vector<std::string>& calls() const { return calls_; }

  void OnEnable() override;
  void Update() override;

 private:
  std::shared_ptr<AnimationClip> playing_;
  float time_ = 0;
  std::vector<std::string> calls_;
};

}  // namespace engine
