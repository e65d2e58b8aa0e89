#pragma once
// One entry of the song catalogue: identity, per-difficulty tuning, unlock
// and price, icons, and the addresses and cache places of its chart bundle.
#include <memory>
#include <optional>
#include <string>

#include "base/config/LevelModes.h"
#include "content/songs/SongUrlCollection.h"
#include "engine/image/Sprite.h"
#include "engine/reflect/Fields.h"
#include "engine/text/DateTime.h"

namespace game {

enum class SongUnlockType : int { ALL = 0, BY_ADS = 1, BY_COIN = 2, BY_EVENT = 3 };
RB_ENUM(SongUnlockType, ALL, BY_ADS, BY_COIN, BY_EVENT)

enum class SongType : int { NORMAL = 0, ADS = 1 };
RB_ENUM(SongType, NORMAL, ADS)

class Song {
 public:
  static inline const std::string TutorialId = "tutorial";

  std::string name;
  std::string modId;
  std::string modName;
  std::string songName;
  std::string singer;
  std::string id;
  std::string fileId;
  float speedMultipleEasy = 1;
  float speedMultiple = 1;
  float speedMultipleHard = 1;
  float speedMultipleHell = 1;
  bool hasVocal = true;
  int week = 1;
  std::string weekId;
  std::shared_ptr<engine::Sprite> myCharacterIcon;
  std::shared_ptr<engine::Sprite> opCharacterIcon;
  std::shared_ptr<engine::Sprite> modIcon;
  bool isDataSwap = false;
  bool isSelectBackground = true;
  bool isIncludeInBuild = true;
  bool isFastFollow = false;
  bool isInstallTime = false;
  bool isMappingNote = false;
  bool hasNoteUpMode = true;
  bool isFreePlayOnly = false;
  float startTime = 0;
  float endTime = 0;
  bool isConvertData = false;
  int numCoinBonusEasy = -1;
  int numCoinBonusNormal = -1;
  int numCoinBonusHard = -1;
  int numCoinBonusHell = -1;
  SongUnlockType unlockType = SongUnlockType::BY_ADS;
  int numCoinUnlock = -1;
  int NumCoinUnlockRuntime = 0;  // run time; -1: the configured default price
  SongType songType = SongType::NORMAL;
  std::string songAdsUrl;
  bool unlock = false;      // run time
  bool IsOnline = false;    // run time
  bool hasSongData = true;  // run time
  int costAds = 0;          // run time
  std::string heroIconAssetUrl;
  std::string opIconAssetUrl;
  std::string musicPreviewAssetUrl;
  std::string musicPreviewAssetBackupUrl;
  std::shared_ptr<SongUrlCollection> songUrlCollection = std::make_shared<SongUrlCollection>();
  std::string StartAnimationPrefabId;
  float bundleFileSize = 0;
  std::string createdDate;
  int specialMaxPPBonus = 0;
  int maxPP = 0;
  int bpm = 0;

  // Made, copied and torn down out of line: a song has some forty fields and
  // the catalogue, the screens and the play each copy them.
  Song();
  Song(const Song&);
  Song(Song&&) noexcept;
  Song& operator=(const Song&);
  Song& operator=(Song&&) noexcept;
  ~Song();
  // A song whose reader sets its address collection (none until then).
  struct WithoutUrls {};
  explicit Song(WithoutUrls) : songUrlCollection(nullptr) {}
  // A notice row or online entry.
  Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock, bool isOnline,
       bool hasSongData, bool hasVocal);
  // The play copy: identity, tuning and flags; the address collection is shared.
  static Song CopyOf(const Song& other);
  static std::shared_ptr<Song> MakeCopy(const Song& other) { return std::make_shared<Song>(CopyOf(other)); }

  // Names and files.
  std::string GetFileName() const;
  std::string GetVoicesFileName() const;
  std::string GetInstFileName() const;
  std::string GetDifficultyKey() const;
  std::string BuildDisplayName() const;
  void LogInfo() const;
  std::string ModOrWeekId() const;

  // Difficulty values.
  static Difficulty gameDifficultMode();
  float GetSpeedMultiple(Difficulty d) const;
  int GetCoinBonus(Difficulty d) const;
  int GetCoinToUnlock() const;

  // Download and cache.
  std::optional<std::string> AssetUrl() const;
  std::optional<std::string> BackupAssetUrl() const;
  // Digest the archive of the current difficulty must have; empty: none given.
  std::string AssetSha256() const;
  bool NeedToDownloadAsset() const;
  bool NeedToAddDownloadLink() const;
  // None (logged) when the id is not a safe file name: the song counts as missing.
  std::optional<std::string> GetCachedAssetPath(Difficulty d) const;
  bool HasCachedAsset() const;
  std::optional<std::string> GetChartResourceUrl(Difficulty d) const;
  bool IsAssetExpired() const;
  void ClearCachedAssets() const;

  // Preview music.
  std::string MusicPreviewAssetUrl() const;
  static bool IsAudioFileUrl(const std::string& url);

  // Dates.
  engine::DateTime CreatedDate() const;
  bool IsNew() const;

  // Stored unlock flags.
  bool IsSwapCharacterUnlocked() const;
  void UnlockSwapCharacter() const;
  bool IsNoteUpUnlocked(GameMode mode) const;
  void UnlockNoteUp(GameMode mode) const;
  std::string NoteUpKey(GameMode mode) const;

  static void DescribeFields(engine::FieldList<Song>& f);
};

}  // namespace game
