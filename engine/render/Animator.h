#pragma once
// Plays an AnimatorController on its object. The loop advances every enabled
// animator once a frame, after the routines (frame stage Tweens), by the
// scaled frame time (or the unscaled one with AnimatorUpdateMode::UnscaledTime)
// times `speed`. Clip events reach the object's components by method name.
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/render/AnimatorStateMachine.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public CopyableComponent<Animator, Behaviour>, public AnimatorStateMachine {
 public:
  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Off (as on the platform): a disabled animator restarts in its default
  // state when enabled again.
  bool keepAnimatorStateOnDisable = false;

  void OnEnable() override;
  void OnDisable() override;

  // Every enabled animator on an active object, one step; the loop calls it.
  static void AdvanceAll();

 protected:
  int CurrentFrame() const override;
  std::string OwnerName() const override;

 private:
  void Hook();
  bool wasDisabled_ = false;
};

}  // namespace engine
