#pragma once
// The playing side of an animator: current state per layer, parameters,
// triggers, transitions and clip events, advanced by Advance(dt). The Animator
// component runs it from the loop; it is also usable on its own.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;  // the state's short name; empty when nothing plays
  int shortNameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0;   // keeps counting past 1 (whole part = loops done)
  float length = 0;           // seconds of the clip at speed 1
  float speed = 1;            // the state's speed
  float speedMultiplier = 1;  // the animator's speed
  bool loop = false;
  // Short name ("Idle") or layer path ("Base Layer.Idle").
  bool IsName(const std::string& n) const;
  std::string layerName;
};

struct AnimatorClipInfo {
  std::shared_ptr<AnimationClip> clip;
  float weight = 1;
};

// One recorded call, for tests: what was asked in which frame.
struct AnimatorCall {
  int frame = 0;
  std::string
      method;  // "Play", "CrossFade", "SetTrigger", "ResetTrigger", "SetBool", "SetInteger", "SetFloat", "StopPlayback"
  std::string name;  // state or parameter
  float value = 0;   // parameter value, cross-fade duration or normalized time
  int layer = -1;
};

class AnimatorStateMachine {
 public:
  static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

  AnimatorStateMachine() = default;
  virtual ~AnimatorStateMachine() = default;

  float speed = 1;

  std::shared_ptr<AnimatorController> runtimeAnimatorController() const { return controller_; }
  // Swapping the controller restarts every layer in its default state and
  // parameters at their defaults.
  void set_runtimeAnimatorController(std::shared_ptr<AnimatorController> c);

  // Missing parameters (exact case) are a logged no-op.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool v);
  void SetInteger(const std::string& name, int v);
  void SetFloat(const std::string& name, float v);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  // The state's speed times its speed parameter's value.
  float StateSpeed(const AnimatorState& s) const;
  bool IsTriggerSet(const std::string& name) const;
  // As the controller listed them when it was set.
  const std::vector<AnimatorControllerParameter>& parameters() const { return defs_; }
  int parameterCount() const { return static_cast<int>(defs_.size()); }

  // Layer -1: the first layer holding the state. Without a time, a state that
  // already plays keeps its time; another starts at 0.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kNoTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime);
  void CrossFade(const std::string& state, float duration, int layer = -1, float normalizedTime = kNoTime);
  void StopPlayback();
  bool HasState(int layer, int stateHash) const;
  int layerCount() const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The clip of the current state (none when it has no clip).
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Moves every layer on by dt seconds times `speed` and the state's speed;
  // fires clip events passed, then takes at most one transition per layer.
  void Advance(float dt);

  const std::vector<AnimatorCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Whether calls are recorded (on unless the shipped game turns it off: a
  // long play would keep every call it made).
  static inline bool recordCalls = true;
  // Clip events as they fire; the component routes them to its object.
  std::function<void(const AnimationEvent&)> onAnimationEvent;

 protected:
  virtual int CurrentFrame() const { return 0; }
  virtual std::string OwnerName() const { return "Animator"; }

 private:
  struct Param {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  // The controller's names resolved to indices once, so a step compares
  // numbers, not texts. Rebuilt when the controller's shape changes.
  struct CondPlan {
    int param = -1;    // first parameter of that name; -1: none
    int trigger = -1;  // first trigger of that name, consumed when taken
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
  };
  struct TransPlan {
    int destination = -1;  // state index in the layer; -1: no such state
    uint32_t condBegin = 0, condEnd = 0;
    bool exitTime = false;  // the transition's hasExitTime when planned
  };
  struct StatePlan {
    int speedParam = -1;  // a float parameter, or -1
    uint32_t transBegin = 0, transEnd = 0;
    uint32_t timed = 0;  // of its transitions, those with an exit time
    int shortNameHash = 0, fullPathHash = 0;
  };
  struct LayerPlan {
    uint32_t stateBegin = 0, stateCount = 0;
    uint32_t anyBegin = 0, anyEnd = 0;
    uint32_t anyTimed = 0;  // of the any-state transitions, those with an exit time
  };
  struct LayerState {
    int state = -1;  // index into the controller layer's states
    float time = 0;  // seconds into the state at speed
    bool entered = false;
    float transitionLeft = 0;
    // The parameters' stamp and the state of the last step that took no
    // transition: while both hold, a transition on conditions alone (no exit
    // time) still cannot fire, so a step does not look at it again.
    uint32_t quietStamp = 0;
    int quietState = -1;
  };

  Param* FindParam(const std::string& name, AnimatorControllerParameterType type, const char* method);
  const Param* FindParamConst(const std::string& name) const;
  int ParamIndex(const std::string& name) const;
  void BuildPlan();
  // The plan's states still those of the layer (counts only).
  bool StatesFit(size_t layer) const;
  bool PlanFits(size_t layer) const;
  float PlannedSpeed(const AnimatorState& s, const StatePlan& plan) const;
  bool PlannedConditions(const TransPlan& plan) const;
  void Record(const std::string& method, const std::string& name, float value, int layer);
  const AnimatorState* Current(size_t layer) const;
  bool Enter(int layer, int stateIndex, float normalizedTime, float fade);
  void Consume(const TransPlan& plan);
  // Whether a handler was called (it may have edited the controller).
  bool FireEvents(const AnimatorState& s, float from, float to, bool inclusive);
  void PlayFound(int layer, float normalizedTime, float fade, const std::function<bool(const AnimatorState&)>& match);

  std::shared_ptr<AnimatorController> controller_;
  std::vector<AnimatorControllerParameter> defs_;
  std::vector<Param> params_;
  std::vector<LayerPlan> layerPlans_;
  std::vector<StatePlan> statePlans_;
  std::vector<TransPlan> transPlans_;
  std::vector<CondPlan> condPlans_;
  std::vector<LayerState> layers_;
  std::vector<AnimatorCall> calls_;
  // Moves on with every change of a parameter's value or of the plan; 0 is never a quiet stamp.
  uint32_t paramStamp_ = 1;
};

}  // namespace engine
