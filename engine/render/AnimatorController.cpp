/*
 * Builds a controller's layers, states, parameters and transitions in code, and finds its states
 * again by name or hash. The Add helpers append to plain vectors and return a reference for
 * further setup; use it before the next add to the same list, which may move the elements. A state
 * must exist before a transition can leave it, while a destination is stored as a name and not
 * checked here.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {
// Takes and returns the raw register, without the opening and closing inversion, so calls can be
// chained: a run over "a" and then "b" equals one run over "ab". PathHash relies on this.
uint32_t Crc(uint32_t crc, std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (unsigned char ch : bytes) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
  return crc;
}
}  // namespace

// The unsigned CRC is reinterpreted as int, so hashes can be negative: "123456789" gives
// 0xCBF43926, which is -873187034.
int StringToHash(const std::string& name) { return static_cast<int>(Crc(0xFFFFFFFFu, name) ^ 0xFFFFFFFFu); }

int PathHash(const std::string& layer, const std::string& state) {
  return static_cast<int>(Crc(Crc(Crc(0xFFFFFFFFu, layer), "."), state) ^ 0xFFFFFFFFu);
}

int AnimatorControllerParameter::nameHash() const { return StringToHash(name); }

// Either "Idle" or "Base Layer.Idle" finds the state in a layer named "Base Layer". Among
// duplicate names the first wins.
const AnimatorState* AnimatorControllerLayer::FindState(const std::string& n) const {
  for (const auto& s : states)
    if (s.name == n || name + "." + s.name == n) return &s;
  return nullptr;
}

const AnimatorState* AnimatorControllerLayer::FindState(int hash) const {
  for (const auto& s : states)
    if (StringToHash(s.name) == hash || PathHash(name, s.name) == hash) return &s;
  return nullptr;
}

// Clips are compared by pointer, so two clip objects with equal contents are both listed.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const auto& layer : layers)
    for (const auto& s : layer.states)
      if (s.motion && std::find(clips.begin(), clips.end(), s.motion) == clips.end()) clips.push_back(s.motion);
  return clips;
}

AnimatorState& AnimatorController::AddState(const std::string& n, std::shared_ptr<AnimationClip> clip, int layer) {
  // Fills any gap up to the index: with one layer present, layer 2 adds "Layer 1" and "Layer 2".
  while (static_cast<int>(layers.size()) <= layer) {
    AnimatorControllerLayer l;
    l.name = "Layer " + std::to_string(layers.size());
    layers.push_back(l);
  }
  auto& states = layers[static_cast<size_t>(layer)].states;
  AnimatorState s;
  s.name = n;
  s.motion = std::move(clip);
  states.push_back(s);
  return states.back();
}

AnimatorControllerParameter& AnimatorController::AddParameter(const std::string& n,
                                                              AnimatorControllerParameterType type) {
  // A name already present is returned as it stands; its type is kept even when another was asked
  // for.
  for (auto& q : parameters)
    if (q.name == n) return q;
  AnimatorControllerParameter p;
  p.name = n;
  p.type = type;
  parameters.push_back(p);
  return parameters.back();
}

AnimatorTransition& AnimatorController::AddTriggerTransition(const std::string& from, const std::string& trigger,
                                                             const std::string& to, int layer) {
  // Runs before the source state is looked up, so the parameter stays added even when this call
  // throws.
  AddParameter(trigger, AnimatorControllerParameterType::Trigger);
  AnimatorTransition t;
  t.destination = to;
  t.conditions.push_back({AnimatorConditionMode::If, trigger, 0});
  auto& l = layers.at(static_cast<size_t>(layer));
  if (from.empty()) {
    l.anyStateTransitions.push_back(t);
    return l.anyStateTransitions.back();
  }
  for (auto& s : l.states)
    if (s.name == from) {
      s.transitions.push_back(t);
      return s.transitions.back();
    }
  throw std::invalid_argument("no state '" + from + "' in layer " + std::to_string(layer));
}

AnimatorTransition& AnimatorController::AddExitTransition(const std::string& from, const std::string& to,
                                                          float exitTime, int layer) {
  AnimatorTransition t;
  t.destination = to;
  t.hasExitTime = true;
  t.exitTime = exitTime;
  for (auto& s : layers.at(static_cast<size_t>(layer)).states)
    if (s.name == from) {
      s.transitions.push_back(t);
      return s.transitions.back();
    }
  throw std::invalid_argument("no state '" + from + "' in layer " + std::to_string(layer));
}

}  // namespace engine
