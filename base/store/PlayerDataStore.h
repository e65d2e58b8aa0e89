#pragma once
// Everything the game keeps about the player between runs, in the stored
// settings, under fixed keys (a storage format: existing installs hold data
// under exactly these keys and the cloud backup copies them by key). Older key
// forms are still read beside the current ones but never written. Besides the
// stored entries a few run flags live in memory for one run.
//
// Dates are written in one invariant form ("MM/dd/yyyy" for days,
// "MM/dd/yyyy HH:mm:ss" for date-times); a stored text that does not read as
// a date gives the minimum date with a logged warning.
#include <array>
#include <concepts>
#include <functional>
#include <string>

#include "base/store/GameModeValue.h"
#include "engine/math/Color.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace game {

class BackupKeySequence;

// The run flag of the selected gun: read from the stored settings on its
// first use, then following only the gun screen's writes.
class GunIdField {
 public:
  const std::string& get() const;
  operator const std::string&() const { return get(); }  // NOLINT: reads as the text
  GunIdField& operator=(std::string id);
  bool operator==(const std::string& other) const { return get() == other; }
  void Unload() { loaded_ = false; }

 private:
  mutable std::string value_;
  mutable bool loaded_ = false;
};

// What a keep-the-best write did: whether the value was higher and is now the
// stored best, and whether that reached the disk. Reads as `written`.
struct BestWrite {
  bool written = false;
  bool flushed = false;
  explicit operator bool() const { return written; }
};

class PlayerDataStore {
 public:
  PlayerDataStore() = delete;

  // ---- run flags (never stored) ----
  struct RunFlags {
    bool freeRevivalUsed = false;
    bool firstHomeLoad = true;
    std::string playerExpKey = "player_exp";
    // The selected gun (see GunIdField).
    GunIdField currentGunId;
    bool loginBonusShown = false;
    bool tutorialPlay = false;
    bool debugMode = false;
  };
  // This run's flags, kept by the run (GameRun): a new run starts from the defaults.
  static RunFlags& ThisRun();
  // Back to the values at start within the same run (a test's restart).
  static void ResetRunFlags();
  // Commits what a play or a week clear has just granted (coins, ratings,
  // bests) at once, so a run killed on its result screen keeps what the
  // screen shows. False, logged once, when it is not on disk.
  static bool FlushGranted(const std::string& what);

  // ---- key builders ----
  static std::string GetLegacySongKey(GameModeValue mode, const std::string& songId);
  static std::string GetLegacyHighScoreKey(GameModeValue mode, const std::string& key);
  static std::string GetResourceUnlockKey(const std::string& prefix, const std::string& id);
  static std::string GetRatingKey(const std::string& songId, DifficultyValue difficulty, GameModeValue mode);
  static std::array<std::string, 3> GetNoteColorKeys(const std::string& noteId);

  // ---- currency, counters and timers ----
  // The balance is kept within [0, kMaxPlayerCoin]: a value past a bound is
  // kept at the bound, with a logged warning.
  static constexpr int kMaxPlayerCoin = 99'999'999;
  static int GetPlayerCoin();
  static void SetPlayerCoin(int value);
  // Returns what was granted: a grant past the bound stops there and says so;
  // a negative one is refused.
  static int AddPlayerCoin(int amount);
  // False, and nothing taken, when the balance is short of the amount.
  static bool SubtractPlayerCoin(int amount);
  // A purchase: spends `price` and runs `grant` (which writes what it buys),
  // both in one save, made before it returns so the screen that shows the
  // item bought next shows what a killed run keeps. False, nothing spent or
  // granted, when the balance is short. A save that fails is logged once.
  static bool BuyWithCoins(int price, const std::function<void()>& grant, const std::string& what);
  // An unlock or grant paid otherwise (an advertisement): written and saved at once.
  static bool GrantAndSave(const std::function<void()>& grant, const std::string& what);
  static int GetNumGetMoreCoinByAdsToday();
  static void SetNumGetMoreCoinByAdsToday(int value);
  static engine::DateTime GetLastTimeGetMoreCoin();
  static void SetLastTimeGetMoreCoin(const std::string& text);
  static void SetLastTimeGetMoreCoin(const engine::DateTime& day);
  static int GetNumAdAccumulate();
  static void SetNumAdAccumulate(int value);
  static int GetNumAdAccumulateRewardReceived();
  static void SetNumAdAccumulateRewardReceived(int value);
  static engine::DateTime GetLastTimeLoginAdAccumulate();
  static void SetLastTimeLoginAdAccumulate(const std::string& text);
  static void SetLastTimeLoginAdAccumulate(const engine::DateTime& day);
  static int GetNumTimePlayGame();
  static bool SetNumTimePlayGame(int value);  // flush
  static bool IncreaseNumTimePlayGame();      // flush
  static int GetNumTimePlaySong();
  static bool SetNumTimePlaySong(int value);  // flush
  static bool IncreaseNumTimePlaySong();      // flush
  static int GetPlayerExp();
  static int GetCurrentLocalAvatarId();
  static void SetCurrentLocalAvatarId(int value);

  // ---- login bonus, gacha and events ----
  static engine::DateTime GetLastTimeLogin();
  static void SetLastTimeLogin(const std::string& text);
  static void SetLastTimeLogin(const engine::DateTime& day);
  static int GetLoginDay(const std::string& bonusId);
  static void SetLoginDay(const std::string& bonusId, int day);
  static bool IsLoginBonusRewardClaimed(const std::string& bonusId, int day);
  static void SetLoginBonusRewardClaimed(const std::string& bonusId, int day, int value);
  static int GetGachaItemCount(const std::string& itemId);
  static void SetGachaItemCount(const std::string& itemId, int count);
  static void AddGachaItem(const std::string& itemId, int count);
  static bool IsGachaShown(const std::string& gachaId);
  static void SetGachaShown(const std::string& gachaId, int value);
  static bool IsEventRewardReceived(const std::string& eventId, const std::string& weekId);
  static void SetEventRewardReceived(const std::string& eventId, const std::string& weekId, int value);

  // ---- songs and weeks ----
  // unlockType: the song record's SongUnlockType (ALL 0, BY_ADS 1, BY_COIN 2, BY_EVENT 3).
  static bool IsSongUnlocked(GameModeValue mode, const std::string& songId, int unlockType);
  // Song records: anything with `id` and `unlockType`.
  template <class SongRecord>
  requires requires(const SongRecord& s) {
    { s.id } -> std::convertible_to<std::string>;
    s.unlockType;
  }
  static bool IsSongUnlocked(GameModeValue mode, const SongRecord& song) {
    return IsSongUnlocked(mode, std::string(song.id), static_cast<int>(song.unlockType));
  }
  static bool IsSongUnlocked(GameModeValue mode, const std::string& songId);
  static bool SetSongUnlocked(GameModeValue mode, const std::string& songId, int value);  // flush
  static bool IsCharacterTestSongUnlocked(const std::string& songId, const std::string& characterId);
  static bool SetCharacterTestSongUnlocked(const std::string& songId, const std::string& characterId,
                                           int value);  // flush
  static int GetSongAdsCount(GameModeValue mode, const std::string& songId);
  static bool SetSongAdsCount(GameModeValue mode, const std::string& songId, int count);  // flush
  static int GetCharacterTestSongAdsCount(const std::string& songId, const std::string& characterId);
  static bool SetCharacterTestSongAdsCount(const std::string& songId, const std::string& characterId,
                                           int count);  // flush
  static bool IsFavoriteSong(GameModeValue mode, const std::string& songId);
  static bool SetFavoriteSong(GameModeValue mode, const std::string& songId, int value);  // flush
  static bool IsSongOptionUnlocked(GameModeValue mode, const std::string& songId);
  static void SetSongOptionUnlocked(GameModeValue mode, const std::string& songId, int value);
  static int GetHighScore(GameModeValue mode, const std::string& key);
  static BestWrite SetHighScoreIfHigher(GameModeValue mode, const std::string& key, int score);  // flush
  static bool IsHighScorePosted(GameModeValue mode, const std::string& key, int score);
  static void SetPostedHighScore(GameModeValue mode, const std::string& key, int score);
  static int GetRating(const std::string& songId, DifficultyValue difficulty, GameModeValue mode);
  static BestWrite SetRatingIfHigher(const std::string& songId, DifficultyValue difficulty, int rating,
                                     GameModeValue mode);  // flush
  static bool IsHighScoreConverted();
  static void SetHighScoreConverted(int value);
  static bool IsWeekUnlocked(GameModeValue mode, const std::string& weekId);
  static void SetWeekUnlocked(GameModeValue mode, const std::string& weekId, int value);
  static bool IsWeekCompleted(GameModeValue mode, const std::string& weekId);
  static void SetWeekCompleted(GameModeValue mode, const std::string& weekId, int value);

  // ---- characters, skins and guns ----
  static bool IsResourceUnlocked(const std::string& prefix, const std::string& id);
  static void SetResourceUnlocked(const std::string& prefix, const std::string& id, int value);
  static bool IsCharacterUnlocked(const std::string& characterId);
  static bool SetCharacterUnlocked(const std::string& characterId, int value);  // flush
  static engine::Color GetNoteColor(const std::string& noteId);
  static void SetNoteColor(const std::string& noteId, const engine::Color& color);
  static std::string GetCurrentGunId();
  static void SetCurrentGunId(const std::string& gunId);

  // ---- free-play mod pins ----
  static int GetModPinStatus(GameModeValue mode, const std::string& modId);
  static void SetModPinStatus(GameModeValue mode, const std::string& modId, int value);
  static int GetModPinnedIndex(GameModeValue mode);
  static void SetModPinnedIndex(GameModeValue mode, int value);

  // ---- music player, dialogs and the app ----
  static bool IsPlayRandomMusic();
  static void SetPlayRandomMusic(int value);
  static int GetPlayRepeatMusicType();
  static void SetPlayRepeatMusicType(int value);
  static bool IsShowDialogAdjustLatency();
  static void SetShowDialogAdjustLatency(int value);
  static std::string GetLastTimeShowRateGame();
  static void SetLastTimeShowRateGame(const std::string& text);
  static void SetLastTimeShowRateGame(const engine::DateTime& when);
  static std::string GetLastTimeOutGame();
  static void SetLastTimeOutGame(const std::string& text);
  static void SetLastTimeOutGame(const engine::DateTime& when);
  // True when the stored version equals the application's; otherwise stores it.
  static bool CheckAndStoreAppVersion();
  static std::string GetCountryCode();
  static void SetCountryCode(const std::string& code);

  // ---- song data, leaderboard caches and the player profile ----
  static std::string GetSongDataUrlDownloaded();
  static void SetSongDataUrlDownloaded(const std::string& url);
  static std::string GetSongDataAdsUrlDownloaded();
  static void SetSongDataAdsUrlDownloaded(const std::string& url);
  static std::string GetListSongPPCached(const std::string& userKey);
  static void SetListSongPPCached(const std::string& userKey, const std::string& json);
  static std::string GetListTotalPPCached();
  static void SetListTotalPPCached(const std::string& json);
  static std::string GetListPlayerPP();
  static bool SetListPlayerPP(const std::string& json);  // flush
  static int GetTotalPPAllTimeCloud();
  static void SetTotalPPAllTimeCloud(int value);
  static int GetMaxPPOfSongCloud();
  static void SetMaxPPOfSongCloud(int value);
  static std::string GetFavoriteSongCloud();
  static void SetFavoriteSongCloud(const std::string& songId);
  static bool IsPlayerStatisticsFromPPInfoDone();
  static void SetPlayerStatisticsFromPPInfoDone(int value);

  // ---- debug switches ----
  // Empty gives zero; text that is not a tick count gives zero with a warning.
  static engine::TimeSpan GetDebugOffset();
  static void SetDebugOffset(const std::string& ticksText);
  static void SetRemoteConfigEnabled(int value);
  static void SetRemoteCharacterCloudUrlEnabled(int value);
  static void SetRemoteLoadSongDataEnabled(int value);
  static void SetDebugSongDataUrl(const std::string& url);
  static bool IsRemoteConfigEnabled() { return true; }
  static bool IsRemoteCharacterCloudUrlEnabled() { return true; }
  static bool IsRemoteLoadSongDataEnabled() { return true; }
  static std::string GetDebugSongDataUrl() { return {}; }
  static std::string GetDebugSongDataBackupUrl() { return {}; }

  // ---- backup ----
  // The progress keys of every game mode, song and week, and the coin balance;
  // nothing is read until the sequence is walked.
  static BackupKeySequence GetBackupData();

  // ---- date texts ----
  // The minimum date for empty text; otherwise the stored day or date-time,
  // or the minimum date with a warning naming the key when it does not read.
  static engine::DateTime ParseStoredDate(const std::string& key, const std::string& text);
  static std::string FormatStoredDay(const engine::DateTime& day);
  static std::string FormatStoredDateTime(const engine::DateTime& when);
};

}  // namespace game
