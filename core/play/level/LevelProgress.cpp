#include "core/play/level/LevelProgress.h"

#include <algorithm>

#include "core/play/config/GameConfig.h"
#include "engine/settings/Settings.h"

namespace game {

using engine::Settings;

namespace {
std::string WeekUnlockKey(GameMode mode, const std::string& weekId) {
  return "WeekUnlock-" + weekId + "-" + GameModeName(mode);
}
std::string WeekCompleteKey(GameMode mode, const std::string& weekId) {
  return "WeekComplete-" + weekId + "-" + GameModeName(mode);
}
std::string HighScoreKey(GameMode mode, const std::string& key) {
  return "high_score_" + GameModeName(mode) + "_" + key;
}
}  // namespace

bool LevelProgress::IsWeekUnlocked(GameMode mode, const std::string& weekId) {
  return Settings::GetInt(WeekUnlockKey(mode, weekId), 0) > 0;
}
void LevelProgress::SetWeekUnlocked(GameMode mode, const std::string& weekId, int value) {
  Settings::SetInt(WeekUnlockKey(mode, weekId), value);
}
bool LevelProgress::IsWeekCompleted(GameMode mode, const std::string& weekId) {
  return Settings::GetInt(WeekCompleteKey(mode, weekId), 0) > 0;
}
void LevelProgress::SetWeekCompleted(GameMode mode, const std::string& weekId, int value) {
  Settings::SetInt(WeekCompleteKey(mode, weekId), value);
}

int LevelProgress::GetWeekUnlock(const std::string& eventId) {
  return Settings::GetInt(eventId + "current-week-unlock", 0);
}
void LevelProgress::SetWeekUnlock(const std::string& eventId, int week) {
  Settings::SetInt(eventId + "current-week-unlock", week);
}
int LevelProgress::GetNoteUpWeekUnlock(const std::string& eventId) {
  return Settings::GetInt("current-week-unlock_" + eventId + "note-up", 0);
}
void LevelProgress::SetNoteUpWeekUnlock(const std::string& eventId, int week) {
  Settings::SetInt("current-week-unlock_" + eventId + "note-up", week);
}

std::string LevelProgress::GetLegacyHighScoreKey(GameMode mode, const std::string& key) {
  switch (mode) {
    case GameMode::BouncewayFreePlay:
    case GameMode::TwoDrummel: return "-2drummel" + key;
    case GameMode::FreePlayShottingGame: return "shotting-" + key;
    case GameMode::CharacterTest: return "ctest-" + key;
    case GameMode::StoryModeNoteUp: return "note-up" + key;
    default: return key;
  }
}

int LevelProgress::GetHighScore(GameMode mode, const std::string& key) {
  int current = Settings::GetInt(HighScoreKey(mode, key), 0);
  int legacy = Settings::GetInt("high_score_" + GetLegacyHighScoreKey(mode, key), 0);
  return std::max(current, legacy);
}

bool LevelProgress::SetHighScoreIfHigher(GameMode mode, const std::string& key, int score) {
  if (GetHighScore(mode, key) >= score) return false;
  Settings::SetInt(HighScoreKey(mode, key), score);
  Settings::Save();
  return true;
}

bool LevelProgress::IsHighScorePosted(GameMode mode, const std::string& key, int score) {
  return Settings::GetInt("post_high_score_" + GameModeName(mode) + "_" + key, 0) >= score;
}
void LevelProgress::SetPostedHighScore(GameMode mode, const std::string& key, int score) {
  Settings::SetInt("post_high_score_" + GameModeName(mode) + "_" + key, score);
}

bool LevelProgress::IsHighScoreConverted() { return Settings::GetInt("IsConvertHighScoreOldToNew", 0) > 0; }
void LevelProgress::SetHighScoreConverted(int value) { Settings::SetInt("IsConvertHighScoreOldToNew", value); }

int LevelProgress::GetPlayerCoin() { return Settings::GetInt("PlayerCoin", GameConfig::DEFAULT_PLAYER_COIN); }
void LevelProgress::AddPlayerCoin(int amount) { Settings::SetInt("PlayerCoin", amount + GetPlayerCoin()); }

std::string LevelProgress::GetPlayerName() { return Settings::GetString("PlayerNameKey", "Anonymous"); }
bool LevelProgress::HasPlayerName() { return GetPlayerName() != "Anonymous"; }

}  // namespace game
