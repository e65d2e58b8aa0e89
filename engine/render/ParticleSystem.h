#pragma once
// Particle effect stand-in: it keeps the play state, the settings the game
// writes and a count of what it would have emitted, and records its calls.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace engine {

enum class ParticleSystemGradientMode { Color, TwoColors };

// A constant colour or a random pick between two.
struct MinMaxGradient {
  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  Color color = Color::white();
  Color colorMin = Color::white();
  Color colorMax = Color::white();
  MinMaxGradient() = default;
  MinMaxGradient(Color c) : color(c) {}
  MinMaxGradient(Color a, Color b) : mode(ParticleSystemGradientMode::TwoColors), colorMin(a), colorMax(b) {}
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public CopyableComponent<ParticleSystem, Behaviour> {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    MinMaxGradient startColor;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles a second while emitting
  };
  struct Call {
    int frame = 0;
    std::string method;  // "Play", "Stop", "Pause", "Clear", "Emit"
    int count = 0;       // particles for Emit
  };

  MainModule main;
  EmissionModule emission;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && (main.loop || time_ < main.duration); }
  float time() const { return time_; }
  // Particles emitted since the last Clear (rate over time plus Emit calls).
  int emittedCount() const { return static_cast<int>(emitted_); }
  // Alive now: emitted ones still within their lifetime (approximated by the
  // count since the last clear while playing, capped by maxParticles).
  int particleCount() const;

  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Record(const std::string& method, int count = 0);
  std::vector<ParticleSystem*> Targets(bool withChildren);
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  float sinceEmitEnd_ = 0;
  double emitted_ = 0;
  std::vector<Call> calls_;
};

}  // namespace engine
