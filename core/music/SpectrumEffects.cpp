/*
 * Finds the scene's analyser once at start and lets its events drive the bar heights; without an
 * analyser the bars stay as they are.
 */
#include "core/music/SpectrumEffects.h"

#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "platform/rhythm/BeatSpectrumAnalyzer.h"

namespace game {

void SpectrumEffects::Start() {
  auto* analyzer = Object::FindObjectOfType<platform::BeatSpectrumAnalyzer>();
  if (!analyzer) return;
  analyzer->onBeat.Add(this, &SpectrumEffects::HandleBeat);
  analyzer->onSpectrum.Add(this, [this](const std::vector<float>& levels) { HandleSpectrum(levels); });
}

void SpectrumEffects::HandleBeat() { Debug::Log("Beat!!!"); }

void SpectrumEffects::HandleSpectrum(const std::vector<float>& levels) {
  for (size_t i = 0; i < levels.size() && i < cubeList.size(); ++i) {
    GameObject* bar = cubeList[i].get();
    if (!bar) continue;
    const float y = bar->transform()->localScale.y;
    // With height 10, level 0.5 and a bar at 0, the target is 5 and successive events give 1, then
    // 1.8.
    const float next = y + (levels[i] * height - y) * 0.2f;
    bar->transform()->localScale = Vector3(width, next, width);
  }
}

}  // namespace game
