#pragma once
// The running play's song clock, for the components that follow it (beat and
// time triggers). The game scene points it at its play controller's music
// controller; none outside a play.
#include <functional>

#include "core/timing/BPMTick.h"

namespace game {

struct PlayClock {
  static inline std::function<BPMTick*()> musicController = [] { return nullptr; };
  static BPMTick* Current() { return musicController ? musicController() : nullptr; }
};

}  // namespace game
