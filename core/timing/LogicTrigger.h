#pragma once
// A trigger whose events are lists set up with the scene, fired after an
// optional delay; and two kinds that fire once at start for the play's
// difficulty or the device's quality setting.
#include <vector>

#include "core/timing/DoTrigger.h"
#include "engine/objects/SceneEvent.h"
#include "engine/routines/Routine.h"

namespace game {

class LogicTrigger : public DoTrigger {
 public:
  std::string TypeName() const override { return "LogicTrigger"; }

  SceneEvent<> OnTrigger;
  SceneEvent<> OnStart;
  SceneEvent<> OnEnableEvent;
  SceneEvent<> OnDisableEvent;
  SceneEvent<> OnDestroyEvent;
  float delayTime_5_3 = 0.0f;  // seconds before a delayed list runs

  void Trigger() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Runs the list after delayTime_5_3 seconds of game time (at once when 0).
  void InvokeDelayed(SceneEvent<>& list);

 private:
  Routine Delayed(SceneEvent<>* list);
};

// Difficulties as the level controller numbers them.
class DifficultyTrigger : public LogicTrigger {
 public:
  std::string TypeName() const override { return "DifficultyTrigger"; }
  std::vector<int> difficultyLevels;  // easy 0, normal 1, hard 2, hell 3

 protected:
  void Start() override;
};

enum class QualityLevel { VeryLow = 0, Low = 1, Normal = 2, High = 3 };

class QualityTrigger : public LogicTrigger {
 public:
  std::string TypeName() const override { return "QualityTrigger"; }
  std::vector<QualityLevel> qualityLevels;

  // The stored quality setting, defaulting to the configured level.
  static int CurrentQuality();

 protected:
  void Start() override;
};

}  // namespace game
