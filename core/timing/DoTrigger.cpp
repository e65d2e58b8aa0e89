#include "core/timing/DoTrigger.h"

namespace game {

void AnimationTrigger::Trigger() {
  if (triggerName.find("flash") != std::string::npos && !IsFlashLightEnabled()) return;
  for (auto& a : animators) {
    if (!a) continue;
    bool has = false;
    for (const auto& p : a->parameters())
      if (p.name == triggerName) has = true;
    if (has) a->SetTrigger(triggerName);
  }
}

}  // namespace game
