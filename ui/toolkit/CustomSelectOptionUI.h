#pragma once
// Steps through a fixed row of options with next and previous arrows: one
// object per option, only the selected one shown. Without wrapping the
// arrows hide at the ends; with it a step past an end goes to the other.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class CustomSelectOptionUI : public engine::CopyableComponent<CustomSelectOptionUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CustomSelectOptionUI"; }

  int currentIndex = -1;
  int optionCount = 0;
  bool isCircleLoop = false;
  std::vector<engine::Ref<engine::GameObject>> optionObjs;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnPrevious;
  engine::Ref<engine::Button> btnSelection;  // a second forward button, may be unset
  std::function<void(int)> onNextAction;
  std::function<void(int)> onPreviousAction;

  void Start() override;
  int GetCurrentSelection() const { return currentIndex; }
  // Selects without telling the callbacks; out of range or unchanged does nothing.
  void SetCurrentSelection(int index);
  void OnNext();
  void OnPrevious();
  void ShowCurrentOption();
  void UpdateArrows();
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
