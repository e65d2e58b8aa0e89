#pragma once
// Fires the toy's beat triggers from the loop clock instead of a song clock.
#include <string>

#include "core/timing/BeatTriggers.h"
#include "modes/musicloop/LoopMusicController.h"

namespace game {

class LoopBeatTriggerManager : public CopyableComponent<LoopBeatTriggerManager, BeatTriggerManager> {
 public:
  std::string TypeName() const override { return "LoopBeatTriggerManager"; }
  Ref<LoopMusicController> loopMusicController;
  void Update() override {
    LoopMusicController* clock = loopMusicController.get();
    if (!clock) return;
    const int32_t beat = clock->currentBeat, step = clock->currentStep, section = clock->currentSection;
    ForEachObject([&](BeatTrigger& t) { t.CheckAndTrigger(beat, step, section); });
  }
  void RemapRefs(const RefRemap& remap) override { remap(loopMusicController); }
};

}  // namespace game
