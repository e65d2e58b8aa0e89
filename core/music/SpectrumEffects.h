#pragma once
// A row of bars that follow the music's spectrum: bar i eases a fifth of
// the way towards band level i x `height` at every spectrum event of the
// scene's beat-and-spectrum analyser.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class SpectrumEffects : public CopyableComponent<SpectrumEffects, Behaviour> {
 public:
  std::string TypeName() const override { return "SpectrumEffects"; }

  std::vector<Ref<GameObject>> cubeList;
  float height = 1;
  float width = 1;

  void Start() override;
  void HandleBeat();
  // Levels beyond the bars there are move nothing.
  void HandleSpectrum(const std::vector<float>& levels);
  void RemapRefs(const RefRemap& remap) override {
    for (auto& c : cubeList) remap(c);
  }
};

}  // namespace game
