#pragma once
// The stored progress the level controller reads and writes, in one place:
// week unlock and completion flags, the current unlocked week (per event),
// high scores and their posted values, coins and the player's name. It goes
// to the player data store and the profile store, which own the keys.
#include <string>

#include "base/config/LevelModes.h"
#include "base/store/PlayerDataStore.h"

namespace game {

class LevelProgress {
 public:
  static bool IsWeekUnlocked(GameMode mode, const std::string& weekId);
  static void SetWeekUnlocked(GameMode mode, const std::string& weekId, int value);
  static bool IsWeekCompleted(GameMode mode, const std::string& weekId);
  static void SetWeekCompleted(GameMode mode, const std::string& weekId, int value);

  // The event id in the keys is the level controller's at the time of the call.
  static int GetWeekUnlock();
  static void SetWeekUnlock(int week);
  static int GetNoteUpWeekUnlock();
  static void SetNoteUpWeekUnlock(int week);

  static int GetHighScore(GameMode mode, const std::string& key);
  static BestWrite SetHighScoreIfHigher(GameMode mode, const std::string& key, int score);
  static bool IsHighScorePosted(GameMode mode, const std::string& key, int score);
  static void SetPostedHighScore(GameMode mode, const std::string& key, int score);
  static bool IsHighScoreConverted();
  static void SetHighScoreConverted(int value);

  static int GetPlayerCoin();
  static void AddPlayerCoin(int amount);
  // Commits what was just granted (PlayerDataStore::FlushGranted).
  static bool FlushGranted(const std::string& what);
  static bool HasPlayerName();
};

}  // namespace game
