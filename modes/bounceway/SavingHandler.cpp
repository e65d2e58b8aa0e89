/*
 * Reads the best score from the settings on waking; a later change is stored only when SaveData
 * runs.
 */
#include "modes/bounceway/SavingHandler.h"

#include "engine/settings/Settings.h"

namespace game {

void SavingHandler::Awake() {
  Singleton<SavingHandler>::Awake();
  LoadData();
}

void SavingHandler::LoadData() { bestScore = engine::Settings::GetInt(kBestScoreKey, 0); }

void SavingHandler::SaveData() { engine::Settings::SetInt(kBestScoreKey, bestScore); }

}  // namespace game
