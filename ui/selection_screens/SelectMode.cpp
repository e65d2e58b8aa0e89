/*
 * Keeps the chosen difficulty the same in the picker, its row of objects and the level controller.
 * OnEnable reads the controller's value in, and a step goes through UpdateTextDifficultMode, which
 * writes it back before onValueChanged tells the owner.
 */
#include "ui/selection_screens/SelectMode.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/level/LevelController.h"

namespace game {

void SelectMode::OnEnable() {
  if (LevelController* level = LevelController::ins) currentDifficultMode = level->gameDifficultMode;
  UpdateTextDifficultMode();
  if (onValueChanged) onValueChanged();
}

void SelectMode::UpdateTextDifficultMode() {
  const int shown = static_cast<int>(currentDifficultMode);
  for (size_t i = 0; i < listDifficultMode.size(); ++i)
    if (engine::GameObject* g = listDifficultMode[i].get()) g->SetActive(static_cast<int>(i) == shown);
  if (LevelController* level = LevelController::ins) level->gameDifficultMode = currentDifficultMode;
}

void SelectMode::Step(int delta) {
  // A value an owner wrote outside the range lands on easy either way.
  int v = static_cast<int>(currentDifficultMode) + delta;
  // With four difficulties, stepping back from 0 gives -1 and lands on 3; stepping on from 3 gives
  // 4 and lands on 0.
  if (v < 0) v = kDifficultyCount - 1;
  if (v >= kDifficultyCount) v = 0;
  currentDifficultMode = static_cast<Difficulty>(v);
  UpdateTextDifficultMode();
  if (onValueChanged) onValueChanged();
  // The step does not wait for the advertisement.
  if (canShowAds) SceneFlowServices::Ads().ShowAdsAndLoading(false, nullptr, nullptr);
}

void SelectMode::NextMode() { Step(1); }
void SelectMode::PreviousMode() { Step(-1); }

}  // namespace game
