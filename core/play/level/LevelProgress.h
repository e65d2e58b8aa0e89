#pragma once
// The stored progress the level controller reads and writes: week unlock and
// completion flags, the current unlocked week per event, high scores and
// their posted values, coins and the player's name. Keys are the player
// store's storage format and are written exactly so.
#include <string>

#include "core/play/level/LevelModes.h"

namespace game {

class LevelProgress {
 public:
  // "WeekUnlock-" + weekId + "-" + mode
  static bool IsWeekUnlocked(GameMode mode, const std::string& weekId);
  static void SetWeekUnlocked(GameMode mode, const std::string& weekId, int value);
  // "WeekComplete-" + weekId + "-" + mode
  static bool IsWeekCompleted(GameMode mode, const std::string& weekId);
  static void SetWeekCompleted(GameMode mode, const std::string& weekId, int value);

  // eventId + "current-week-unlock" and "current-week-unlock_" + eventId + "note-up".
  static int GetWeekUnlock(const std::string& eventId);
  static void SetWeekUnlock(const std::string& eventId, int week);
  static int GetNoteUpWeekUnlock(const std::string& eventId);
  static void SetNoteUpWeekUnlock(const std::string& eventId, int week);

  // "high_score_" + mode + "_" + key, with the old key form read as well.
  static std::string GetLegacyHighScoreKey(GameMode mode, const std::string& key);
  static int GetHighScore(GameMode mode, const std::string& key);
  // Stores only a higher score, saving at once; answers whether it stored.
  static bool SetHighScoreIfHigher(GameMode mode, const std::string& key, int score);
  // "post_high_score_" + mode + "_" + key
  static bool IsHighScorePosted(GameMode mode, const std::string& key, int score);
  static void SetPostedHighScore(GameMode mode, const std::string& key, int score);
  // "IsConvertHighScoreOldToNew"
  static bool IsHighScoreConverted();
  static void SetHighScoreConverted(int value);

  // "PlayerCoin", a new player starting with the configured coins.
  static int GetPlayerCoin();
  static void AddPlayerCoin(int amount);

  // "PlayerNameKey", "Anonymous" until the player names themself.
  static std::string GetPlayerName();
  static bool HasPlayerName();
};

}  // namespace game
