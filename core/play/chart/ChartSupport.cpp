#include "content/util/DebugLogger.h"
#include "core/play/chart/ChartDebugLog.h"
#include "core/play/chart/ChartPlayContext.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "ui/settings/SettingController.h"

namespace game {

void ChartDebugLog::Info(const std::string& text) { DebugLogger::LogInfo(text); }

bool ChartPlayContext::StoredCombineNote() { return SettingController::IsCombineNote(); }
bool ChartPlayContext::StoredMultiNoteHitEffect() { return SettingController::MultiNoteHitEffectEnable(); }

ChartPlayContext ChartPlayContext::Current() {
  if (provider) return provider();
  ChartPlayContext c;
  if (const LevelController* level = LevelController::ins) {
    c.hasLevelController = true;
    c.gameDifficultMode = static_cast<int>(level->gameDifficultMode);
    c.isSwapCharacter = level->isSwapCharacter;
    c.isCharacterTestMode = level->gameMode == GameMode::CharacterTest;
    c.isIgnoreSubCharacter = level->IsIgnnoreSubCharacterInMap();
  }
  c.isCombineNote = StoredCombineNote();
  c.multiNoteHitEffectEnable = StoredMultiNoteHitEffect();
  return c;
}

}  // namespace game
