#pragma once
// Components that fire editor-wired trigger lists on every n-th beat, step
// and section of the song, or once when a clock passes a set time; and the
// per-scene managers that examine them each frame.
#include <vector>

#include "core/timing/BaseObjectUpdateManager.h"
#include "core/timing/DoTrigger.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/RefRemap.h"

namespace game {

class BeatTrigger : public Behaviour {
 public:
  std::string TypeName() const override { return "BeatTrigger"; }
  int32_t numSection = 1;
  std::vector<Ref<DoTrigger>> OnSectionTrigger;
  int32_t numBeat = 1;
  std::vector<Ref<DoTrigger>> OnBeatTrigger;
  int32_t numStep = 1;
  std::vector<Ref<DoTrigger>> OnStepTrigger;

  void CheckAndTrigger(int32_t beat, int32_t step, int32_t section);
  void OnEnable() override;
  void OnDisable() override;
  // A copied stage fires its own copies of the triggers.
  void RemapRefs(const RefRemap& remap) override {
    for (auto* list : {&OnSectionTrigger, &OnBeatTrigger, &OnStepTrigger})
      for (auto& t : *list) remap(t);
  }

 private:
  int32_t lastSectionFired = 0;
  int32_t lastBeatFired = 0;
  int32_t lastStepFired = 0;
};

class SongClock;
class TimeLevelLoadTriggerManager;

class TimeMusicTrigger : public Behaviour {
 public:
  std::string TypeName() const override { return "TimeMusicTrigger"; }
  float timeTrigger = 0;
  std::vector<Ref<DoTrigger>> listTrigger;
  int32_t numTriggerRandom = 0;
  Ref<TimeLevelLoadTriggerManager> timeLevelLoadTriggerManager;

  float TimeTrigger() const { return timeTrigger; }
  void CheckAndTrigger(float time);
  void DebugCheckAndTrigger(float time);
  void SkipAll(float time);
  void TriggerAll();
  void TriggerRandom();
  bool triggered() const { return isTriggered; }

  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(const RefRemap& remap) override {
    for (auto& t : listTrigger) remap(t);
  }

 private:
  bool isTriggered = false;
};

class BeatTriggerManager : public BaseObjectUpdateManager<BeatTrigger> {
 public:
  std::string TypeName() const override { return "BeatTriggerManager"; }
  static inline Ref<BeatTriggerManager> instance;
  void Awake() override { instance = Ref<BeatTriggerManager>(this); }
  void OnDestroy() override { instance = Ref<BeatTriggerManager>(); }
  void Update() override;

 private:
  engine::Dependency<SongClock> clock_;  // as the play scene hands it down
};

class TimeMusicTriggerManager : public BaseObjectUpdateManager<TimeMusicTrigger> {
 public:
  std::string TypeName() const override { return "TimeMusicTriggerManager"; }
  static inline Ref<TimeMusicTriggerManager> instance;
  void Awake() override { instance = Ref<TimeMusicTriggerManager>(this); }
  void OnDestroy() override { instance = Ref<TimeMusicTriggerManager>(); }
  void Update() override;

 private:
  engine::Dependency<SongClock> clock_;  // as the play scene hands it down
};

class TimeLevelLoadTriggerManager : public BaseObjectUpdateManager<TimeMusicTrigger> {
 public:
  std::string TypeName() const override { return "TimeLevelLoadTriggerManager"; }
  static inline Ref<TimeLevelLoadTriggerManager> instance;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};

}  // namespace game
