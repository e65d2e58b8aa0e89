#pragma once
// Beat ticker: keeps a clock, tells its listeners once per beat, and tracks
// where the clock stands in steps (quarter beats), beats and sections (four
// beats). The music controllers derive from it and replace the clock.
#include <cstdint>
#include <vector>

#include "core/timing/ITickable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class BPMTick : public Behaviour {
 public:
  std::string TypeName() const override { return "BPMTick"; }

  int32_t bpm = 0;
  float timePerBeat = 0;
  std::vector<Ref<GameObject>> listTick;
  int32_t beatIndex = 0;
  int32_t currentBeat = 0;
  int32_t currentStep = 0;
  int32_t currentSection = 0;

  virtual int32_t GetStepAtTime(float time);
  // The per-frame step.
  void Update() override;
  // The play time; a music clock behind it is exact to the sample.
  virtual double GetCurrentTimePlay();

  void Start() override;

  void Add(GameObject* obj);
  void AddRange(const std::vector<GameObject*>& objs);
  void Remove(GameObject* obj);
  void TickAll(int32_t tempo);
  void UpdateBeatPosition();
  float stepCrochet() const { return timePerBeat * 0.25f; }

  // 60 / bpm in single precision; infinite for a tempo of 0.
  static float SecondsPerBeat(int32_t bpm) { return 60.0f / static_cast<float>(bpm); }
  // The index of the beat after the one a clock stands in; it stops at the
  // largest index rather than wrapping for an absurd clock or tempo.
  static int32_t NextBeatIndex(float time, float secondsPerBeat);

 protected:
  float timePlay = 0;

 private:
  // The snapshot of a beat's pass, kept so that a beat makes no new list.
  std::vector<Ref<GameObject>> tickSnapshot_;
  bool ticking_ = false;
};

}  // namespace game
