#pragma once
// Animation data an Animator plays: clips with lengths and events, and a
// controller of layers, states, parameters and transitions. Built in code or
// from data; shared by every animator that uses it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace engine {

struct AnimationEvent {
  // Which parameter the receiving method takes (its overload is chosen by it).
  enum class Kind { None, String, Int, Float, Object };
  float time = 0;  // seconds into the clip
  std::string functionName;
  Kind parameterKind = Kind::None;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
  Ref<Object> objectReferenceParameter;
};

class AnimationClip : public Object {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name_, float length_, bool loop_ = false)
      : Object(std::move(name_)), length(length_), isLooping(loop_) {}
  std::string TypeName() const override { return "AnimationClip"; }
  float length = 0;  // seconds
  float frameRate = 60;
  bool isLooping = false;
  std::vector<AnimationEvent> events;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
  int nameHash() const;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers used are consumed
  bool hasExitTime = false;
  float exitTime = 1;  // normalized time of the source state
  float duration = 0;  // seconds of blend (recorded; the pose switches at once)
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> motion;
  float speed = 1;
  // A float parameter that multiplies `speed` (empty: none).
  std::string speedParameter;
  std::vector<AnimatorTransition> transitions;
  float length() const { return motion ? motion->length : 0.0f; }
  bool loop() const { return motion && motion->isLooping; }
};

struct AnimatorControllerLayer {
  std::string name = "Base Layer";
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransition> anyStateTransitions;
  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorState* FindState(int hash) const;
};

class AnimatorController : public Object {
 public:
  std::string TypeName() const override { return "AnimatorController"; }
  std::vector<AnimatorControllerLayer> layers{AnimatorControllerLayer{}};
  std::vector<AnimatorControllerParameter> parameters;

  // Every clip the states use, each once, in state order.
  std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

  // Builder helpers for code-made controllers (layer 0).
  AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip, int layer = 0);
  AnimatorControllerParameter& AddParameter(const std::string& name, AnimatorControllerParameterType type);
  // A trigger and a transition on it from `from` (empty: any state) to `to`.
  AnimatorTransition& AddTriggerTransition(const std::string& from, const std::string& trigger, const std::string& to,
                                           int layer = 0);
  // A transition when `from` reaches the end of its clip.
  AnimatorTransition& AddExitTransition(const std::string& from, const std::string& to, float exitTime = 1,
                                        int layer = 0);
};

// Stable name hash (CRC-32 of the UTF-8 bytes), as states and parameters are keyed.
int StringToHash(const std::string& name);
// The hash of "layer.state", without making that text.
int PathHash(const std::string& layer, const std::string& state);

}  // namespace engine
