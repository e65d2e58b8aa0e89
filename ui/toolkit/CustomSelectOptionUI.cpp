/*
 * Holds one index into the option objects and redraws options and arrows whenever it changes.
 * Start must run first: it counts the options, wires the buttons and selects option 0. The buttons
 * step through OnNext and OnPrevious, which redraw before they report the new index, so a callback
 * already sees the new state.
 */
#include "ui/toolkit/CustomSelectOptionUI.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/RefRemap.h"

namespace game {
using namespace engine;

void CustomSelectOptionUI::Start() {
  optionCount = static_cast<int>(optionObjs.size());
  Ref<CustomSelectOptionUI> self(this);
  auto wire = [&self](Button* b, void (CustomSelectOptionUI::*step)()) {
    if (!b) return;
    // Keeps a repeated Start from stepping twice per click, but also drops listeners that others
    // added to the button earlier.
    b->onClick.RemoveAllListeners();
    // The reference is looked up at each click, so a click that finds no component does nothing.
    b->onClick.AddListener([self, step] {
      if (CustomSelectOptionUI* s = self.get()) (s->*step)();
    });
  };
  wire(btnNext.get(), &CustomSelectOptionUI::OnNext);
  wire(btnPrevious.get(), &CustomSelectOptionUI::OnPrevious);
  wire(btnSelection.get(), &CustomSelectOptionUI::OnNext);
  SetCurrentSelection(0);
}

void CustomSelectOptionUI::SetCurrentSelection(int index) {
  // The index starts at -1, so the first selection of 0 counts as a change and draws the options.
  // While the count is still 0, every index is refused.
  if (index < 0 || index >= optionCount || index == currentIndex) return;
  currentIndex = index;
  ShowCurrentOption();
  UpdateArrows();
}

void CustomSelectOptionUI::OnNext() {
  if (!isCircleLoop && currentIndex >= optionCount - 1) return;
  // With 3 options, index 2 steps to 0; without wrapping, the check above has already returned
  // there.
  currentIndex = currentIndex + 1 == optionCount ? 0 : currentIndex + 1;
  UpdateArrows();
  ShowCurrentOption();
  if (onNextAction) onNextAction(currentIndex);
}

void CustomSelectOptionUI::OnPrevious() {
  if (!isCircleLoop && currentIndex <= 0) return;
  currentIndex = currentIndex - 1;
  if (currentIndex < 0) currentIndex = optionCount - 1;
  UpdateArrows();
  ShowCurrentOption();
  if (onPreviousAction) onPreviousAction(currentIndex);
}

void CustomSelectOptionUI::ShowCurrentOption() {
  for (int i = 0; i < optionCount && i < static_cast<int>(optionObjs.size()); ++i)
    if (GameObject* o = optionObjs[static_cast<size_t>(i)].get()) o->SetActive(i == currentIndex);
}

void CustomSelectOptionUI::UpdateArrows() {
  if (isCircleLoop) return;
  if (Button* b = btnNext.get()) b->gameObject()->SetActive(currentIndex < optionCount - 1);
  if (Button* b = btnPrevious.get()) b->gameObject()->SetActive(currentIndex > 0);
}

void CustomSelectOptionUI::RemapRefs(const RefRemap& remap) {
  Behaviour::RemapRefs(remap);
  for (auto& o : optionObjs) remap(o);
}

}  // namespace game
