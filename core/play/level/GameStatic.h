#pragma once
// Game-wide bookkeeping kept in the stored settings: unlock counts, the recent unlocks,
// per-song display data, extra-song and song-data flags, clicked adverts, the
// banned flag and the local log of coin purchases. It also builds the
// per-mode record keys and walks the level controller's song list.
#include <optional>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class Song;

// What the level controller asks of the play controller; the play scene
// hands it down.
class IGameController {
 public:
  virtual ~IGameController() = default;
  virtual void ReloadScene() = 0;
};

class GameStatic : public engine::Behaviour {
 public:
  static inline const std::string PREFIX_TWO_DRUMMEL = "-2drummel";
  static inline const std::string PREFIX_SHOTTING_GAME = "shotting-";
  static inline const std::string PREFIX_CHARACTER_TEST = "ctest-";
  static inline const std::string PREFIX_NOTE_UP = "note-up";
  // Held by a button's blink routine, which frees it when it ends or is dropped.
  static inline bool IsButtonBlinking = false;

  // Ids the song-list screen ships with (its built-in list); none in the
  // game as built, tests put some in.
  static inline std::vector<std::string> builtInSongIds;

  GameStatic() = default;
  GameStatic(const GameStatic&) = default;

  // Unlock bookkeeping, kept whether or not a play was ever built.
  static int getTotalNumberSongUnlock();
  static void setTotalNumberSongUnlock(int count);
  static void countTotalNumberSongUnlock();
  static void setLastSongsUnlock(const std::string& songId);
  static std::vector<std::string> getListLastSongsUnlock();
  static void setListLastSongsUnlock(const std::string& text);
  // A song the player just unlocked: the newest of the recent unlocks, and one more in the count.
  static void RecordUnlock(const std::string& songId);
  static int getHighScoreStar(const std::string& songId);

  // Per-mode record keys.
  static std::string MakeKeyForTwoDrummelMode(const std::string& songId);
  static std::string MakeKeyForBouncewayMode(const std::string& songId);
  static std::string MakeKeyForShottingGameMode(const std::string& songId);
  static std::string MakeKeyForCharacterTestMode(const std::string& songId, const std::string& characterName);

  // Walks over the level controller's current song list.
  std::shared_ptr<Song> getSongByID(const std::string& id) const;
  std::shared_ptr<Song> getNextSong(const std::string& id) const;
  std::shared_ptr<Song> getPreviousSong(const std::string& id) const;
  std::vector<std::shared_ptr<Song>> getListSongLocked(GameMode mode) const;
  std::vector<std::shared_ptr<Song>> getListSongUnLocked(GameMode mode) const;
  std::vector<std::string> getListSongIDToUnlock(GameMode mode, const std::string& excludeId, int count) const;
  int getFirstSongLock(GameMode mode) const;

  // Song files; an id that is not a safe file name counts as missing.
  bool HasSongAudioFile(const Song& song) const;
  bool hasSongData(const std::string& id) const;

  // Per-song display data.
  void setSongName(const std::string& songId, const std::string& name);
  std::string getSongName(const std::string& songId) const;
  void setSingerName(const std::string& songId, const std::string& name);
  std::string getSingerName(const std::string& songId) const;
  static void setSongInfo(const std::string& songId, const std::string& json);
  // The stored object, none when absent, empty or not a JSON object.
  static std::optional<engine::JsonNode> getSongInfo(const std::string& songId);

  // Flags and lists.
  static void SetRecentAddNewSongsFlag(int value);
  void setListSongsExtra(const std::string& text);
  void addSongExtra(const std::string& songId);
  std::vector<std::string> getListSongsExtra() const;
  void setupStatusListSong(int version);
  bool isSetupStatusListSong(int version) const;
  static void setClickAdsID(int id, int value);
  static bool isClickAdsID(int id);
  void setBannedStatus(int value);
  bool isBanned() const;

  // Coin purchase log: a JSON array of {pack_id, coin_add, player_coin, transaction_id}.
  static void logBuyCoin(const std::string& packId, int coinAdd, int playerCoin, const std::string& transactionId);
  // The log; a new empty array when none is stored or the stored one is damaged.
  static engine::JsonNode getLogBuyCoinData();
  static void clearLogBuyCoinData();

  static void openStore();
};

}  // namespace game
