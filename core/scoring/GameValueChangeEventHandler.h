#pragma once
// Base of the scene handlers that follow one value of the play (accuracy,
// health fraction) and fire events for the bands the value moves through.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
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

class GameValueChangeEventHandler : public Behaviour {
 public:
  float previousValue = 0;
  std::vector<GameValueChangeEventData> listEvents;

  virtual void OnGameValueChange(float value) = 0;

 protected:
  // The first band holding the value, or none.
  GameValueChangeEventData* BandOf(float value) {
    for (auto& e : listEvents)
      if (e.Holds(value)) return &e;
    return nullptr;
  }
  // Fires every band holding the value.
  void TriggerEvent(float value) {
    for (auto& e : listEvents)
      if (e.Holds(value)) e.trigger.Invoke();
  }
};

// One count range [countMin, countMax] of a game counter and its trigger.
struct GameCounterEvent {
  float countMin = 0;
  float countMax = 0;
  Ref<Component> trigger;  // an ITriggerable
  bool Holds(float count) const { return countMin <= count && count <= countMax; }
};

}  // namespace game
