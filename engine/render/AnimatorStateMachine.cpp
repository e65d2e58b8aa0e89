/*
 * Plays a controller: it keeps a current state and a time for each layer, plus a value for each
 * parameter, and moves them on in Advance. Setting a controller copies its parameters, resolves
 * its names into flat index tables (the plan) and enters the default states. The setters and Play
 * change values or states between steps; Advance then moves time, fires clip events and looks for
 * a transition, layer by layer. A stamp shared by the setters, the plan and Advance lets a layer
 * skip conditions that cannot have changed.
 */
#include "engine/render/AnimatorStateMachine.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace engine {

// With nothing playing the name is empty and no text matches, not even an empty one.
bool AnimatorStateInfo::IsName(const std::string& n) const {
  return !name.empty() && (n == name || n == layerName + "." + name);
}

void AnimatorStateMachine::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> c) {
  controller_ = std::move(c);
  // Assigned over the old lists: setting the same controller again (an
  // animator enabled again) reuses their storage.
  layers_.clear();
  if (!controller_) {
    defs_.clear();
    params_.clear();
    BuildPlan();
    return;
  }
  // defs_ and params_ run in parallel: one index gives a parameter's name in the first and its
  // live value in the second. BuildPlan reads the types from params_, so both must be filled
  // before it runs.
  defs_.assign(controller_->parameters.begin(), controller_->parameters.end());
  params_.resize(defs_.size());
  for (size_t i = 0; i < defs_.size(); ++i) {
    const auto& p = defs_[i];
    params_[i] = Param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
  }
  BuildPlan();
  layers_.resize(controller_->layers.size());
  for (size_t i = 0; i < controller_->layers.size(); ++i) {
    const auto& layer = controller_->layers[i];
    // The first state is the fallback when the default name is empty or unknown. With states Idle
    // and Run, default "Run" gives 1 and "Jump" gives 0; a layer without states gets -1 and stays
    // at no state.
    int index = layer.states.empty() ? -1 : 0;
    for (size_t k = 0; k < layer.states.size(); ++k)
      if (!layer.defaultState.empty() && layer.states[k].name == layer.defaultState) index = static_cast<int>(k);
    // Passing time 0 rather than kNoTime marks the state as just entered, so the first step also
    // fires events placed at 0 seconds.
    if (index >= 0) Enter(static_cast<int>(i), index, 0, 0);
  }
}

int AnimatorStateMachine::ParamIndex(const std::string& name) const {
  for (size_t i = 0; i < defs_.size(); ++i)
    if (defs_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Lays all layers out in shared flat arrays, where each layer, state and transition holds a
// half-open range into the next array. Indices replace name searches during a step. Needs defs_
// and params_ of the current controller.
void AnimatorStateMachine::BuildPlan() {
  // Moving the stamp makes every layer's quiet mark stale, so conditions are tested again under
  // the new plan.
  ++paramStamp_;
  layerPlans_.clear();
  statePlans_.clear();
  transPlans_.clear();
  condPlans_.clear();
  if (!controller_) return;
  // Plans the list's transitions; returns how many have an exit time.
  auto addTransitions = [&](const AnimatorControllerLayer& layer, const std::vector<AnimatorTransition>& list) {
    uint32_t timed = 0;
    for (const auto& t : list) {
      TransPlan tp;
      tp.exitTime = t.hasExitTime;
      timed += t.hasExitTime ? 1 : 0;
      for (size_t k = 0; k < layer.states.size(); ++k)
        if (layer.states[k].name == t.destination) {
          tp.destination = static_cast<int>(k);
          break;
        }
      // The range covers what the loop below appends: two transitions with 2 and 1 conditions get
      // [0, 2) and [2, 3). An empty range means no conditions.
      tp.condBegin = static_cast<uint32_t>(condPlans_.size());
      for (const auto& c : t.conditions) {
        CondPlan cp;
        cp.param = ParamIndex(c.parameter);
        // Searched apart from `param`, because a name may be listed twice: with a bool and then a
        // trigger of one name, the bool is tested and the trigger is consumed.
        for (size_t i = 0; i < defs_.size() && cp.trigger < 0; ++i)
          if (defs_[i].name == c.parameter && defs_[i].type == AnimatorControllerParameterType::Trigger)
            cp.trigger = static_cast<int>(i);
        cp.mode = c.mode;
        cp.threshold = c.threshold;
        condPlans_.push_back(cp);
      }
      tp.condEnd = static_cast<uint32_t>(condPlans_.size());
      transPlans_.push_back(tp);
    }
    return timed;
  };
  for (const auto& layer : controller_->layers) {
    LayerPlan lp;
    lp.stateBegin = static_cast<uint32_t>(statePlans_.size());
    lp.stateCount = static_cast<uint32_t>(layer.states.size());
    for (const auto& s : layer.states) {
      StatePlan sp;
      sp.shortNameHash = StringToHash(s.name);
      sp.fullPathHash = PathHash(layer.name, s.name);
      if (!s.speedParameter.empty()) {
        int i = ParamIndex(s.speedParameter);
        // A missing parameter or one of another type leaves speedParam at -1, and the state then
        // runs at its own speed.
        if (i >= 0 && params_[static_cast<size_t>(i)].type == AnimatorControllerParameterType::Float) sp.speedParam = i;
      }
      statePlans_.push_back(sp);
    }
    lp.anyBegin = static_cast<uint32_t>(transPlans_.size());
    lp.anyTimed = addTransitions(layer, layer.anyStateTransitions);
    lp.anyEnd = static_cast<uint32_t>(transPlans_.size());
    layerPlans_.push_back(lp);
  }
  for (size_t l = 0; l < controller_->layers.size(); ++l) {
    const auto& layer = controller_->layers[l];
    for (size_t k = 0; k < layer.states.size(); ++k) {
      StatePlan& sp = statePlans_[layerPlans_[l].stateBegin + k];
      sp.transBegin = static_cast<uint32_t>(transPlans_.size());
      sp.timed = addTransitions(layer, layer.states[k].transitions);
      sp.transEnd = static_cast<uint32_t>(transPlans_.size());
    }
  }
}

// Whether the plan still has the shape of the controller's layer: its counts
// of states, transitions and conditions, and which transitions wait for an
// exit time (a controller edited after it was set is planned again).
bool AnimatorStateMachine::StatesFit(size_t l) const {
  return l < layerPlans_.size() && layerPlans_.size() == controller_->layers.size() &&
         layerPlans_[l].stateCount == controller_->layers[l].states.size();
}

// Compares the any-state list and the current state's own list; the other states' lists are
// checked once they become current. An edit that keeps these counts and flags, such as a new
// threshold, takes effect at the next BuildPlan. Call it only when Current(l) is not null, since
// the state index is used without a range check.
bool AnimatorStateMachine::PlanFits(size_t l) const {
  if (!StatesFit(l)) return false;
  const auto& layer = controller_->layers[l];
  const LayerPlan& lp = layerPlans_[l];
  if (lp.anyEnd - lp.anyBegin != layer.anyStateTransitions.size()) return false;
  auto conditionsFit = [&](const std::vector<AnimatorTransition>& list, uint32_t first) {
    for (size_t k = 0; k < list.size(); ++k) {
      const TransPlan& tp = transPlans_[first + k];
      if (tp.condEnd - tp.condBegin != list[k].conditions.size() || tp.exitTime != list[k].hasExitTime) return false;
    }
    return true;
  };
  if (!conditionsFit(layer.anyStateTransitions, lp.anyBegin)) return false;
  const int s = layers_[l].state;
  if (s < 0) return true;
  const StatePlan& sp = statePlans_[lp.stateBegin + static_cast<uint32_t>(s)];
  const auto& own = layer.states[static_cast<size_t>(s)].transitions;
  return sp.transEnd - sp.transBegin == own.size() && conditionsFit(own, sp.transBegin);
}

// The ranges are tested on every call because the controller can be edited after it was set. The
// pointer leads into the controller's own vector, so it holds only while that list is unchanged
// and the controller lives.
const AnimatorState* AnimatorStateMachine::Current(size_t layer) const {
  if (!controller_ || layer >= layers_.size() || layer >= controller_->layers.size()) return nullptr;
  int s = layers_[layer].state;
  const auto& states = controller_->layers[layer].states;
  return s >= 0 && s < static_cast<int>(states.size()) ? &states[static_cast<size_t>(s)] : nullptr;
}

// The setters and Play call this before any lookup, so a call with an unknown name, or without a
// controller, is recorded too.
void AnimatorStateMachine::Record(const std::string& method, const std::string& name, float value, int layer) {
  if (!recordCalls) return;
  AnimatorCall c;
  c.frame = CurrentFrame();
  c.method = method;
  c.name = name;
  c.value = value;
  c.layer = layer;
  calls_.push_back(c);
}

// Lookup for the setters: each way to fail logs its own warning and gives null, which the setters
// take as "change nothing". The getters use FindParamConst, which stays silent.
AnimatorStateMachine::Param* AnimatorStateMachine::FindParam(const std::string& name,
                                                             AnimatorControllerParameterType type, const char* method) {
  if (!controller_) {
    Debug::LogWarning(OwnerName() + ": " + method + " on an animator that has no controller");
    return nullptr;
  }
  if (int i = ParamIndex(name); i >= 0) {
    Param& p = params_[static_cast<size_t>(i)];
    if (p.type != type) {
      Debug::LogWarning(OwnerName() + ": parameter '" + name + "' is not of the kind " + method + " sets");
      return nullptr;
    }
    return &p;
  }
  Debug::LogWarning(OwnerName() + ": Parameter '" + name + "' does not exist.");
  return nullptr;
}

const AnimatorStateMachine::Param* AnimatorStateMachine::FindParamConst(const std::string& name) const {
  int i = ParamIndex(name);
  return i < 0 ? nullptr : &params_[static_cast<size_t>(i)];
}

void AnimatorStateMachine::SetTrigger(const std::string& name) {
  Record("SetTrigger", name, 1, -1);
  if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) {
    p->b = true;
    // Wakes quiet layers: without a new stamp, a layer that found no transition would not look at
    // this trigger in the next step. The other setters do the same, even when the value is
    // unchanged, which costs one extra look.
    ++paramStamp_;
  }
}

void AnimatorStateMachine::ResetTrigger(const std::string& name) {
  Record("ResetTrigger", name, 0, -1);
  if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) {
    p->b = false;
    ++paramStamp_;
  }
}

void AnimatorStateMachine::SetBool(const std::string& name, bool v) {
  Record("SetBool", name, v ? 1.0f : 0.0f, -1);
  if (auto* p = FindParam(name, AnimatorControllerParameterType::Bool, "SetBool")) {
    p->b = v;
    ++paramStamp_;
  }
}

void AnimatorStateMachine::SetInteger(const std::string& name, int v) {
  // The record holds a float, so integers beyond 2^24 may be rounded there; the parameter itself
  // keeps the exact value.
  Record("SetInteger", name, static_cast<float>(v), -1);
  if (auto* p = FindParam(name, AnimatorControllerParameterType::Int, "SetInteger")) {
    p->i = v;
    ++paramStamp_;
  }
}

void AnimatorStateMachine::SetFloat(const std::string& name, float v) {
  Record("SetFloat", name, v, -1);
  if (auto* p = FindParam(name, AnimatorControllerParameterType::Float, "SetFloat")) {
    p->f = v;
    ++paramStamp_;
  }
}

// A missing parameter or one of another kind reads as false; GetInteger and GetFloat give 0 in the
// same cases.
bool AnimatorStateMachine::GetBool(const std::string& name) const {
  auto* p = FindParamConst(name);
  return p && p->type == AnimatorControllerParameterType::Bool && p->b;
}
int AnimatorStateMachine::GetInteger(const std::string& name) const {
  auto* p = FindParamConst(name);
  return p && p->type == AnimatorControllerParameterType::Int ? p->i : 0;
}
// Finds the parameter by name, for use when the plan may not fit; PlannedSpeed gives the product
// by index. Speed 2 with a parameter value of 0.5 gives 1.
float AnimatorStateMachine::StateSpeed(const AnimatorState& s) const {
  if (s.speedParameter.empty()) return s.speed;
  // A parameter the controller lacks leaves the state at its own speed.
  auto* p = FindParamConst(s.speedParameter);
  return p && p->type == AnimatorControllerParameterType::Float ? s.speed * p->f : s.speed;
}

float AnimatorStateMachine::GetFloat(const std::string& name) const {
  auto* p = FindParamConst(name);
  return p && p->type == AnimatorControllerParameterType::Float ? p->f : 0.0f;
}
bool AnimatorStateMachine::IsTriggerSet(const std::string& name) const {
  auto* p = FindParamConst(name);
  return p && p->type == AnimatorControllerParameterType::Trigger && p->b;
}

int AnimatorStateMachine::layerCount() const { return static_cast<int>(layers_.size()); }

bool AnimatorStateMachine::HasState(int layer, int hash) const {
  if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return false;
  return controller_->layers[static_cast<size_t>(layer)].FindState(hash) != nullptr;
}

// The state index must be valid for the layer, since the state is dereferenced for its length. A
// given time is a fraction of the clip: 0.5 in a 2 second clip starts at 1 second. NaN counts as
// no time given.
bool AnimatorStateMachine::Enter(int layer, int stateIndex, float normalizedTime, float fade) {
  auto& ls = layers_[static_cast<size_t>(layer)];
  bool same = ls.state == stateIndex;
  ls.state = stateIndex;
  const AnimatorState* s = Current(static_cast<size_t>(layer));
  if (normalizedTime != kNoTime && !std::isnan(normalizedTime)) {
    ls.time = normalizedTime * s->length();
    ls.entered = true;
  } else if (!same) {
    ls.time = 0;
    ls.entered = true;
  }
  // Set even when the state and its time are kept, so a Play without a fade ends a blend still
  // counting down.
  ls.transitionLeft = fade;
  return true;
}

void AnimatorStateMachine::PlayFound(int layer, float normalizedTime, float fade,
                                     const std::function<bool(const AnimatorState&)>& match) {
  if (!controller_) {
    Debug::LogWarning(OwnerName() + ": Play on an animator that has no controller");
    return;
  }
  // A negative layer searches all in order and stops at the first match: with three layers, 0 to
  // 2. A layer past the end makes the loop below run zero times and ends in the warning.
  int first = layer < 0 ? 0 : layer;
  int last = layer < 0 ? static_cast<int>(controller_->layers.size()) - 1 : layer;
  for (int l = first; l <= last && l < static_cast<int>(controller_->layers.size()); ++l) {
    const auto& states = controller_->layers[static_cast<size_t>(l)].states;
    for (size_t k = 0; k < states.size(); ++k)
      if (match(states[k])) {
        Enter(l, static_cast<int>(k), normalizedTime, fade);
        return;
      }
  }
  Debug::LogWarning(OwnerName() + ": Animator.GotoState: State could not be found");
}

void AnimatorStateMachine::Play(const std::string& state, int layer, float normalizedTime) {
  // kNoTime is minus infinity, so the record shows 0 in its place.
  Record("Play", state, normalizedTime == kNoTime ? 0.0f : normalizedTime, layer);
  PlayFound(layer, normalizedTime, 0, [&](const AnimatorState& s) { return s.name == state; });
}

void AnimatorStateMachine::Play(int hash, int layer, float normalizedTime) {
  Record("Play", std::to_string(hash), normalizedTime == kNoTime ? 0.0f : normalizedTime, layer);
  PlayFound(layer, normalizedTime, 0, [&](const AnimatorState& s) { return StringToHash(s.name) == hash; });
}

void AnimatorStateMachine::CrossFade(const std::string& state, float duration, int layer, float normalizedTime) {
  Record("CrossFade", state, duration, layer);
  // A negative or NaN duration becomes 0, though the record above keeps the value as passed. The
  // state changes at once; the duration only feeds the countdown behind IsInTransition.
  PlayFound(layer, normalizedTime, duration > 0 ? duration : 0,
            [&](const AnimatorState& s) { return s.name == state; });
}

// Leaves an entry in the record and changes no playing state.
void AnimatorStateMachine::StopPlayback() { Record("StopPlayback", "", 0, -1); }

// When no state plays, the result keeps its defaults apart from the animator's speed; its empty
// name tells callers so.
AnimatorStateInfo AnimatorStateMachine::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  info.speedMultiplier = speed;
  if (layer < 0) return info;
  const AnimatorState* s = Current(static_cast<size_t>(layer));
  if (!s) return info;
  const auto& ls = layers_[static_cast<size_t>(layer)];
  info.layerName = controller_->layers[static_cast<size_t>(layer)].name;
  info.name = s->name;
  // Only the states' part of the plan is read here.
  if (StatesFit(static_cast<size_t>(layer))) {
    // ls.state counts within the layer and stateBegin shifts it into the shared array: if layer 0
    // has 3 states, state 1 of layer 1 is entry 4.
    const StatePlan& sp =
        statePlans_[layerPlans_[static_cast<size_t>(layer)].stateBegin + static_cast<uint32_t>(ls.state)];
    info.shortNameHash = sp.shortNameHash;
    info.fullPathHash = sp.fullPathHash;
    info.speed = PlannedSpeed(*s, sp);
  } else {
    // A const method cannot rebuild the plan, so after an edit the values are worked out from the
    // names until Advance plans again.
    info.shortNameHash = StringToHash(s->name);
    info.fullPathHash = PathHash(info.layerName, s->name);
    info.speed = StateSpeed(*s);
  }
  info.length = s->length();
  info.loop = s->loop();
  // 3 seconds into a 2 second clip gives 1.5. A state without a clip or length reports 1, as if at
  // its end, which is also how Advance tests exit times.
  info.normalizedTime = info.length > 0 ? ls.time / info.length : 1.0f;
  return info;
}

std::vector<AnimatorClipInfo> AnimatorStateMachine::GetCurrentAnimatorClipInfo(int layer) const {
  if (layer < 0) return {};
  const AnimatorState* s = Current(static_cast<size_t>(layer));
  if (!s || !s->motion) return {};
  return {AnimatorClipInfo{s->motion, 1.0f}};
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
         layers_[static_cast<size_t>(layer)].transitionLeft > 0;
}

// No type check is needed here: BuildPlan stores an index only for a float parameter.
float AnimatorStateMachine::PlannedSpeed(const AnimatorState& s, const StatePlan& plan) const {
  return plan.speedParam >= 0 ? s.speed * params_[static_cast<size_t>(plan.speedParam)].f : s.speed;
}

// All conditions must hold, and an empty range is true, which lets a transition with only an exit
// time pass. A condition on an unknown parameter fails the whole transition.
bool AnimatorStateMachine::PlannedConditions(const TransPlan& plan) const {
  for (uint32_t k = plan.condBegin; k < plan.condEnd; ++k) {
    const CondPlan& c = condPlans_[k];
    if (c.param < 0) return false;
    const Param* p = &params_[static_cast<size_t>(c.param)];
    // Brings every kind to one number for the comparing modes; a bool or trigger counts as 1 or 0.
    float v = p->type == AnimatorControllerParameterType::Float ? p->f
              : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                                : (p->b ? 1.0f : 0.0f);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = p->b; break;
      case AnimatorConditionMode::IfNot: ok = !p->b; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Triggers are shared by all layers and Advance goes in layer order, so one taken by layer 0 is
// already clear when layer 1 is tested in the same step.
void AnimatorStateMachine::Consume(const TransPlan& plan) {
  for (uint32_t k = plan.condBegin; k < plan.condEnd; ++k)
    if (condPlans_[k].trigger >= 0) params_[static_cast<size_t>(condPlans_[k].trigger)].b = false;
  // Clearing a trigger can make an IfNot condition true, so quiet layers have to look again.
  ++paramStamp_;
}

// The window leaves out `from` and includes `to`, so an event on the border of two steps fires
// once: at 0.5 it fires in the step 0 to 0.5, not in 0.5 to 1. `inclusive` adds `from` itself for
// the first step after entry. Time running backwards fires nothing.
bool AnimatorStateMachine::FireEvents(const AnimatorState& s, float from, float to, bool inclusive) {
  if (!s.motion || s.motion->events.empty() || to < from) return false;
  float len = s.motion->length;
  bool called = false;
  auto fire = [&](const AnimationEvent& e) {
    if (!onAnimationEvent) return;
    called = true;
    onAnimationEvent(e);
  };
  if (!s.loop() || len <= 0) {
    for (const auto& e : s.motion->events)
      if ((inclusive ? e.time >= from : e.time > from) && e.time <= to) fire(e);
    return called;
  }
  // A looping clip fires its events once per pass; a huge step is capped.
  long first = static_cast<long>(std::floor(from / len));
  // Whole passes touched by the step: in a 1 second clip, 0.9 to 2.1 gives passes 0 to 2. An event
  // at 0.25 is tried at 0.25, 1.25 and 2.25, and only 1.25 lies in the window.
  long last = static_cast<long>(std::floor(to / len));
  // Keeps the latest 1001 passes; events of earlier ones are dropped.
  if (last - first > 1000) first = last - 1000;
  for (long k = first; k <= last; ++k)
    for (const auto& e : s.motion->events) {
      float t = e.time + static_cast<float>(k) * len;
      if ((inclusive ? t >= from : t > from) && t <= to) fire(e);
    }
  return called;
}

// A dt of 0 still runs a full step: events at the entry time fire and transitions are tested.
// Negative or NaN steps are ignored.
void AnimatorStateMachine::Advance(float dt) {
  if (!controller_ || dt < 0 || std::isnan(dt)) return;
  for (size_t l = 0; l < layers_.size(); ++l) {
    const AnimatorState* s = Current(l);
    if (!s) continue;
    // Must come before any pointer into the plan is taken, since rebuilding may move the arrays.
    if (!PlanFits(l)) BuildPlan();
    auto& ls = layers_[l];
    const LayerPlan* lp = &layerPlans_[l];
    float from = ls.time;
    // Three factors: 0.1 seconds at animator speed 2 and state speed 0.5 moves the state by 0.1.
    // The blend countdown below leaves the state's speed out.
    ls.time += dt * speed * PlannedSpeed(*s, statePlans_[lp->stateBegin + static_cast<uint32_t>(ls.state)]);
    if (ls.transitionLeft > 0) ls.transitionLeft = std::max(0.0f, ls.transitionLeft - dt * std::fabs(speed));
    int stateBefore = ls.state;
    bool inclusive = ls.entered;
    // Cleared before the events fire, so that a Play from a handler can set it again for the next
    // step.
    ls.entered = false;
    // An event handler may swap the controller: the state read here is kept
    // alive through it. Only a step that may call one pays for the hold.
    std::shared_ptr<AnimatorController> held;
    if (onAnimationEvent && s->motion && !s->motion->events.empty()) held = controller_;
    if (FireEvents(*s, from, ls.time, inclusive)) {
      // The layers now belong to another controller, already in its default states, so the rest of
      // this step is dropped for all layers.
      if (controller_ != held) return;
      // An event handler may have changed the state: its choice stands this step.
      if (ls.state != stateBefore || !Current(l)) continue;
      if (!PlanFits(l)) BuildPlan();  // a handler may have edited the controller
      lp = &layerPlans_[l];
    }

    float nt = s->length() > 0 ? ls.time / s->length() : 1.0f;
    const auto& layer = controller_->layers[l];
    // Nothing that conditions read has changed since this state last found no transition. Exit
    // times are still tested, because they depend on the time that has just moved.
    const bool quiet = ls.quietStamp == paramStamp_ && ls.quietState == ls.state;
    auto pick = [&](const std::vector<AnimatorTransition>& list, uint32_t first, uint32_t timed,
                    const TransPlan*& plan) {
      if (quiet && timed == 0) return static_cast<const AnimatorTransition*>(nullptr);  // nothing could fire
      for (size_t k = 0; k < list.size(); ++k) {
        const AnimatorTransition& t = list[k];
        if (!t.hasExitTime && (quiet || t.conditions.empty())) continue;  // empty: would fire every step
        // Normalized time keeps growing over loops, so once a looping state has passed its exit
        // time, this test stays true in later passes until the state is left or its time is set
        // back.
        if (t.hasExitTime && nt < t.exitTime) continue;
        if (PlannedConditions(transPlans_[first + k])) {
          plan = &transPlans_[first + k];
          return &t;
        }
      }
      return static_cast<const AnimatorTransition*>(nullptr);
    };
    const StatePlan& sp = statePlans_[lp->stateBegin + static_cast<uint32_t>(ls.state)];
    const TransPlan* plan = nullptr;
    // Any-state transitions come first and, within a list, the first that holds wins; the state's
    // own are tried only when none of those does.
    const AnimatorTransition* t = pick(layer.anyStateTransitions, lp->anyBegin, lp->anyTimed, plan);
    if (!t) t = pick(s->transitions, sp.transBegin, sp.timed, plan);
    if (!t) {
      // With stamp 7 saved here, later steps skip untimed transitions until a setter, a consumed
      // trigger or a new plan moves the stamp to 8.
      ls.quietStamp = paramStamp_;
      ls.quietState = ls.state;
      continue;
    }
    // The destination name matched no state of this layer: the state stays and its triggers remain
    // set.
    if (plan->destination < 0) continue;
    const int destination = plan->destination;
    const float duration = t->duration;
    Consume(*plan);
    ls.state = -1;  // an any-state transition into itself restarts it
    // The new state starts at 0 and time beyond the exit point is not carried over: leaving a 1
    // second clip at 1.05 drops the 0.05. Its events at 0 fire in the next step.
    Enter(static_cast<int>(l), destination, 0, duration);
  }
}

}  // namespace engine
