/*
 * Simulates only the clock and emission total of an effect. Play, Stop and Pause switch two flags,
 * playing_ and paused_, which are not both set by these calls; Update advances time_ and adds to
 * emitted_ only while playing_ is set. Play, Stop, Pause and Clear act on each system Targets
 * returns, and each logs its own call.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Record(const std::string& method, int count) {
  Call c;
  c.frame = Time::frameCount();
  c.method = method;
  c.count = count;
  calls_.push_back(c);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
  if (!withChildren || !gameObject()) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (auto* p : Targets(withChildren)) {
    p->Record("Play");
    // A looping effect that is already playing carries on undisturbed. Otherwise the clock
    // restarts, except after Pause, where time_ is kept so the effect resumes.
    if (!p->playing_ || !p->main.loop) {
      if (!p->paused_) p->time_ = 0;
      p->sinceEmitEnd_ = 0;
    }
    p->playing_ = true;
    p->paused_ = false;
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (auto* p : Targets(withChildren)) {
    p->Record("Stop");
    p->playing_ = false;
    p->paused_ = false;
    p->time_ = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->emitted_ = 0;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (auto* p : Targets(withChildren)) {
    p->Record("Pause");
    if (p->playing_) {
      p->playing_ = false;
      p->paused_ = true;
    }
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (auto* p : Targets(withChildren)) {
    p->Record("Clear");
    p->emitted_ = 0;
  }
}

void ParticleSystem::Emit(int count) {
  Record("Emit", count);
  if (count > 0) emitted_ += count;
}

int ParticleSystem::particleCount() const {
  if (!playing_ && !paused_) return 0;
  return std::min(static_cast<int>(emitted_), std::max(0, main.maxParticles));
}

// Restarts on enable, as the effects placed in screens expect.
void ParticleSystem::OnEnable() {
  if (main.playOnAwake) {
    time_ = 0;
    sinceEmitEnd_ = 0;
    playing_ = true;
    paused_ = false;
  }
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  paused_ = false;
}

void ParticleSystem::Update() {
  if (!playing_) return;
  float dt = Time::deltaTime() * main.simulationSpeed;
  if (dt <= 0) return;
  float before = time_;
  time_ += dt;
  if (emission.enabled && emission.rateOverTime > 0) {
    // A one-shot emits only up to its duration. With duration 5 and rate 10, a step from 4.9 to
    // 5.2 counts 0.1 s, about 1 particle; the next step has a negative span, clamped to 0.
    float emitTo = main.loop ? time_ : std::min(time_, main.duration);
    float span = std::max(0.0f, emitTo - before);
    // The total is fractional, so short frames that each earn less than one particle still add up.
    emitted_ += static_cast<double>(span) * emission.rateOverTime;
  }
  if (main.loop) {
    // Drops whole cycles at once, so a long frame wraps properly: time 12 with duration 5 becomes
    // 2.
    if (main.duration > 0 && time_ >= main.duration)
      time_ -= main.duration * static_cast<float>(static_cast<int>(time_ / main.duration));
    return;
  }
  // A one-shot effect ends once it stopped emitting and its last particles died.
  if (time_ >= main.duration) {
    sinceEmitEnd_ = time_ - main.duration;
    if (sinceEmitEnd_ >= main.startLifetime) {
      playing_ = false;
      time_ = 0;
    }
  }
}

}  // namespace engine
