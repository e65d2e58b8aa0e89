/*
 * Passes the level code's reads and writes of player progress on to the stores, one call for each
 * method, and keeps no state of its own. Week flags, scores, posted marks and coins go through
 * PlayerDataStore, while the two week counters and the player name test go to the profile storage.
 * Nothing is checked or limited on the way, so callers such as LevelController must settle week
 * ids and ranges first.
 */
#include "core/play/level/LevelProgress.h"

#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"

namespace game {

namespace {
// Looked up on each call and not kept, so the storage the registry gives at that moment is the one
// used.
IProfileStorage& Profile() { return ApplicationStorageRegistry::Instance().PlayerData(); }
}  // namespace

bool LevelProgress::IsWeekUnlocked(GameMode mode, const std::string& weekId) {
  return PlayerDataStore::IsWeekUnlocked(mode, weekId);
}
void LevelProgress::SetWeekUnlocked(GameMode mode, const std::string& weekId, int value) {
  PlayerDataStore::SetWeekUnlocked(mode, weekId, value);
}
bool LevelProgress::IsWeekCompleted(GameMode mode, const std::string& weekId) {
  return PlayerDataStore::IsWeekCompleted(mode, weekId);
}
void LevelProgress::SetWeekCompleted(GameMode mode, const std::string& weekId, int value) {
  PlayerDataStore::SetWeekCompleted(mode, weekId, value);
}

int LevelProgress::GetWeekUnlock() { return Profile().GetWeekUnlock(); }
void LevelProgress::SetWeekUnlock(int week) { Profile().SetWeekUnlock(week); }
int LevelProgress::GetNoteUpWeekUnlock() { return Profile().GetNoteUpWeekUnlock(); }
void LevelProgress::SetNoteUpWeekUnlock(int week) { Profile().SetNoteUpWeekUnlock(week); }

int LevelProgress::GetHighScore(GameMode mode, const std::string& key) {
  return PlayerDataStore::GetHighScore(mode, key);
}
// The result's written field is what AddScore takes as the sign of a new best.
BestWrite LevelProgress::SetHighScoreIfHigher(GameMode mode, const std::string& key, int score) {
  return PlayerDataStore::SetHighScoreIfHigher(mode, key, score);
}
bool LevelProgress::IsHighScorePosted(GameMode mode, const std::string& key, int score) {
  return PlayerDataStore::IsHighScorePosted(mode, key, score);
}
void LevelProgress::SetPostedHighScore(GameMode mode, const std::string& key, int score) {
  PlayerDataStore::SetPostedHighScore(mode, key, score);
}
bool LevelProgress::IsHighScoreConverted() { return PlayerDataStore::IsHighScoreConverted(); }
void LevelProgress::SetHighScoreConverted(int value) { PlayerDataStore::SetHighScoreConverted(value); }

int LevelProgress::GetPlayerCoin() { return PlayerDataStore::GetPlayerCoin(); }
void LevelProgress::AddPlayerCoin(int amount) { PlayerDataStore::AddPlayerCoin(amount); }
// Callers add everything that belongs together first and flush once.
bool LevelProgress::FlushGranted(const std::string& what) { return PlayerDataStore::FlushGranted(what); }
bool LevelProgress::HasPlayerName() { return Profile().HasPlayerName(); }

}  // namespace game
