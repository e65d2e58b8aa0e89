#pragma once
// The difficulty selector of the song screens: steps through the
// difficulties and shows the current one; owners hear every change.
#include <functional>
#include <string>

#include "core/play/level/LevelModes.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class SelectMode : public engine::CopyableComponent<SelectMode, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SelectMode"; }

  Difficulty currentDifficultMode = Difficulty::normal;
  std::function<void()> onValueChanged;
  engine::Ref<engine::Text> txtDifficultMode;

  // The shown name of the current difficulty.
  void UpdateTextDifficultMode();
  // Sets the difficulty, updates the text and tells the owner.
  void SetDifficultMode(Difficulty d);
  // The next or previous difficulty, wrapping round.
  void OnNext();
  void OnPrevious();
};

}  // namespace game
