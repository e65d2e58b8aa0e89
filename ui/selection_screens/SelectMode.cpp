#include "ui/selection_screens/SelectMode.h"

#include "engine/reflect/EnumTable.h"
#include "engine/text/Str.h"

namespace game {

namespace {
constexpr int kDifficulties = 4;  // easy, normal, hard, hell
}

void SelectMode::UpdateTextDifficultMode() {
  if (engine::Text* t = txtDifficultMode.get())
    t->text = engine::Str::ToUpper(engine::EnumTable<Difficulty>::ToString(currentDifficultMode));
}

void SelectMode::SetDifficultMode(Difficulty d) {
  currentDifficultMode = d;
  UpdateTextDifficultMode();
  if (onValueChanged) onValueChanged();
}

void SelectMode::OnNext() {
  SetDifficultMode(static_cast<Difficulty>((static_cast<int>(currentDifficultMode) + 1) % kDifficulties));
}

void SelectMode::OnPrevious() {
  SetDifficultMode(
      static_cast<Difficulty>((static_cast<int>(currentDifficultMode) + kDifficulties - 1) % kDifficulties));
}

}  // namespace game
