#pragma once
#include <vector>

#include "core/timing/BPMTick.h"
#include "engine/objects/Behaviour.h"

namespace game::testing {

// Counts beats and remembers what the ticker showed at each.
class TickRecorder : public engine::Behaviour, public game::ITickable {
 public:
  std::vector<int> tempos;
  std::vector<int> beatIndexSeen;
  std::vector<float> timesSeen;
  BPMTick* ticker = nullptr;
  void Tick(int32_t bpm) override {
    tempos.push_back(bpm);
    if (ticker) {
      beatIndexSeen.push_back(ticker->beatIndex);
      timesSeen.push_back(ticker->GetCurrentTimePlay());
    }
  }
  size_t count() const { return tempos.size(); }
};

}  // namespace game::testing
