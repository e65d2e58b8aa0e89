#pragma once
// The difficulty picker of the selection screens: one object per difficulty,
// stepped with arrows (or a tap on the shown one), wrapping round; the level
// controller's difficulty follows what it shows, so every picker that opens
// later shows the same one. Each step may offer an interstitial.
#include <functional>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class SelectMode : public engine::CopyableComponent<SelectMode, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SelectMode"; }

  // easy, normal, hard, hell
  static constexpr int kDifficultyCount = 4;

  // Owners may write it and then call UpdateTextDifficultMode.
  Difficulty currentDifficultMode = Difficulty::normal;
  // Indexed by the difficulty's value; a missing one shows nothing.
  std::vector<engine::Ref<engine::GameObject>> listDifficultMode;
  std::function<void()> onValueChanged;
  bool canShowAds = true;

  void OnEnable() override;
  // Shows the current difficulty and hands it to the level controller.
  void UpdateTextDifficultMode();
  void NextMode();
  void PreviousMode();
  void OnClickCurrentMode() { NextMode(); }
  void RemapRefs(const engine::RefRemap& remap) override {
    Behaviour::RemapRefs(remap);
    for (auto& o : listDifficultMode) remap(o);
  }

 private:
  void Step(int delta);
};

}  // namespace game
