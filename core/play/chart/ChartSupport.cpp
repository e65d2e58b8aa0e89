/*
 * Forwards chart debug lines to the shared logger and takes a snapshot of the play's state and
 * note settings for chart preparation.
 */
#include "base/log/DebugLogger.h"
#include "base/settings/StoredSettings.h"
#include "core/play/chart/ChartDebugLog.h"
#include "core/play/chart/ChartPlayContext.h"
#include "core/play/session/PlaySession.h"
#include "engine/log/Debug.h"

namespace game {

void ChartDebugLog::Info(const std::string& text) { DebugLogger::LogInfo(text); }
bool ChartDebugLog::IsOn() { return DebugLogger::IsOn(); }

bool ChartPlayContext::StoredCombineNote() { return StoredSettings::IsCombineNote(); }
bool ChartPlayContext::StoredMultiNoteHitEffect() { return StoredSettings::MultiNoteHitEffectEnable(); }

ChartPlayContext ChartPlayContext::Current(const PlaySession* session) {
  // An installed provider replaces the whole result; neither session nor stored settings are read.
  if (provider) return provider();
  ChartPlayContext c;
  // Without a level the defaults stay: difficulty 1, so LevelData::Init picks a map's second
  // chart, or its sole one.
  if (session && session->HasLevel()) {
    c.hasLevelController = true;
    c.gameDifficultMode = static_cast<int>(session->difficulty());
    c.isSwapCharacter = session->IsSwapCharacter();
    c.isCharacterTestMode = session->mode() == GameMode::CharacterTest;
    c.isIgnoreSubCharacter = session->IsIgnoreSubCharacterInMap();
  }
  c.isCombineNote = StoredCombineNote();
  c.multiNoteHitEffectEnable = StoredMultiNoteHitEffect();
  return c;
}

}  // namespace game
