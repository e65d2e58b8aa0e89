/*
 * Connects the animator state machine to the component life cycle and the frame loop. Enabling
 * puts an animator on a shared live list, and disabling or destroying takes it off. A single loop
 * hook, installed at the first enable, advances that list in the Tweens stage. Animation events go
 * out as messages to the owning object.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Messages.h"
#include "engine/objects/Ref.h"
#include "engine/objects/ScratchList.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
std::vector<Animator*>& LiveAnimators() {
  static std::vector<Animator*> live;
  return live;
}

void EnsureLoopHook() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  EngineLoop::AddHook(FrameStage::Tweens, [] { Animator::AdvanceAll(); });
}
}  // namespace

// The live list is left alone here; a copy joins it through its own OnEnable.
Animator::Animator(const Animator& other)
    : CopyableComponent<Animator, Behaviour>(other),
      AnimatorStateMachine(other),
      updateMode(other.updateMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable) {
  ClearCalls();
}

Animator::~Animator() { std::erase(LiveAnimators(), this); }

void Animator::Hook() {
  // The handler captures this, so it must be set per instance; OnEnable assigns it again each
  // time.
  onAnimationEvent = [this](const AnimationEvent& e) {
    if (!gameObject()) return;
    MessageArg arg;
    switch (e.parameterKind) {
      case AnimationEvent::Kind::None: break;
      case AnimationEvent::Kind::String: arg = e.stringParameter; break;
      case AnimationEvent::Kind::Int: arg = e.intParameter; break;
      case AnimationEvent::Kind::Float: arg = e.floatParameter; break;
      case AnimationEvent::Kind::Object: arg = e.objectReferenceParameter; break;
    }
    gameObject()->SendMessage(e.functionName, arg, SendMessageOptions::DontRequireReceiver);
  };
}

void Animator::OnEnable() {
  EnsureLoopHook();
  Hook();
  if (wasDisabled_ && !keepAnimatorStateOnDisable) set_runtimeAnimatorController(runtimeAnimatorController());
  wasDisabled_ = false;
  // A duplicate entry would advance the animator twice per frame.
  if (std::find(LiveAnimators().begin(), LiveAnimators().end(), this) == LiveAnimators().end())
    LiveAnimators().push_back(this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  std::erase(LiveAnimators(), this);
}

int Animator::CurrentFrame() const { return Time::frameCount(); }

std::string Animator::OwnerName() const { return gameObject() ? gameObject()->name : std::string("Animator"); }

void Animator::AdvanceAll() {
  // Animators enabled meanwhile start next frame; destroyed ones drop out.
  ScratchList<Ref<Animator>> snapshot;
  // Advancing may change the live list, which would invalidate its iterators, so the loop walks a
  // copy of Refs.
  snapshot->assign(LiveAnimators().begin(), LiveAnimators().end());
  for (auto& a : *snapshot) {
    // Checked at each turn, since an earlier animator's Advance may have destroyed or disabled
    // this one.
    if (!a || !a->isActiveAndEnabled()) continue;
    float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    a->Advance(dt);
  }
}

}  // namespace engine
