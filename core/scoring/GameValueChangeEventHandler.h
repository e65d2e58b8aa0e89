#pragma once
// Base of the scene handlers that follow one value of the play (accuracy,
// health fraction) and fire events for the bands the value moves through.
#include <string>
#include <vector>

#include "core/timing/DoTrigger.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/SceneEvent.h"

namespace game {
using namespace engine;

// One band [min, max) and the event it fires.
struct GameValueChangeEventData {
  float min = 0;
  float max = 0;
  SceneEvent<> trigger;
  bool Holds(float value) const { return min <= value && value < max; }
};

// The plain handler raises the first band holding each value it is given;
// the play's own handlers (health, accuracy) raise a band only on entering it.
class GameValueChangeEventHandler : public Behaviour {
 public:
  std::string TypeName() const override { return "GameValueChangeEventHandler"; }

  float lastValue = 0;
  std::vector<GameValueChangeEventData> listEvents;

  virtual void OnGameValueChange(float value) {
    lastValue = value;
    TriggerEvent();
  }
  // A copied stage's bands call the copied listeners' targets.
  void RemapRefs(const RefRemap& remap) override {
    for (auto& e : listEvents) e.trigger.RemapRefs(remap);
  }
  // Raises the first band holding lastValue; scene events may call it too.
  virtual void TriggerEvent() {
    if (GameValueChangeEventData* band = BandOf(lastValue)) band->trigger.Invoke();
  }

 protected:
  // The first band holding the value, or none.
  GameValueChangeEventData* BandOf(float value) {
    for (auto& e : listEvents)
      if (e.Holds(value)) return &e;
    return nullptr;
  }
  // Raises the band the value lands in when it is not the band of lastValue,
  // then keeps the value.
  void EnterBand(float value) {
    GameValueChangeEventData* oldBand = BandOf(lastValue);
    GameValueChangeEventData* newBand = BandOf(value);
    if (newBand && newBand != oldBand) newBand->trigger.Invoke();
    lastValue = value;
  }
};

// One count range [countMin, countMax] of a game counter and its trigger.
struct GameCounterEvent {
  float countMin = 0;
  float countMax = 0;
  Ref<DoTrigger> trigger;
  bool Holds(float count) const { return countMin <= count && count <= countMax; }
};

}  // namespace game
