/*
 * Reads and writes the player's progress, balances, dates and switches as single entries in
 * Settings, under keys built from fixed text plus mode, song, week or character ids. Plain setters
 * change only what Settings holds in memory; methods that go through Flush also commit and can
 * report whether that worked. A commit also carries earlier writes that were not yet on disk, so
 * several plain setters can share one. Several song getters consult a mode-named key and a legacy
 * key, while the setters write the mode-named key alone. Run flags are kept apart, in the current
 * game run.
 */
#include "base/store/PlayerDataStore.h"

#include <algorithm>
#include <functional>

#include "base/store/BackupKeySequence.h"
#include "base/store/StoreConfig.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/settings/Settings.h"
#include "engine/text/Number.h"

namespace game {

using engine::DateTime;
using engine::Settings;

namespace {

// Month first with two digits, so March 7 begins "03/07". These texts are saved data: if a format
// changes, the present one has to stay in the list that ParseStoredDate accepts.
constexpr const char* kDayFormat = "MM/dd/yyyy";
constexpr const char* kDateTimeFormat = "MM/dd/yyyy HH:mm:ss";

std::string M(GameModeValue mode) { return GameModeName(mode); }

// Only values above zero count as yes, so 0 and negative numbers read as no. The default applies
// when the key is absent.
bool Yes(const std::string& key, int def = 0) { return Settings::GetInt(key, def) > 0; }

// False (and logged) when the commit failed; the value then stays in memory
// and goes to disk with the next commit that succeeds. A store that cannot
// save at all says so once (Settings' notice), not at every key.
bool Flush(const std::string& key) {
  // Taken before Save, so that a reason which this very call brings up still counts as new and
  // gets logged.
  const bool toldBefore = !Settings::NotSavedReason().empty();
  if (Settings::Save()) return true;
  if (!toldBefore)
    engine::Debug::LogError("PlayerDataStore: \"" + key + "\" is not on disk: " + Settings::NotSavedReason());
  return false;
}

// A false result concerns the disk only: the new value is already set in memory, and getters
// return it from then on.
bool SetIntFlushed(const std::string& key, int value) {
  Settings::SetInt(key, value);
  return Flush(key);
}

int AdsToUnlockSong() { return StoreConfig::Int("NUMBER_ADS_TO_UNLOCK_SONG"); }

// Either key is enough. In mode 0 song "abc" is looked up as "unlock_song_FreePlay_abc" and then
// as "unlock_song_abc". Modes without a legacy spelling of their own share that second key, so an
// unlock stored there counts in all of them.
bool StoredSongUnlock(GameModeValue mode, const std::string& songId) {
  if (Settings::GetInt("unlock_song_" + M(mode) + "_" + songId, 0) >= 1) return true;
  return Settings::GetInt("unlock_song_" + PlayerDataStore::GetLegacySongKey(mode, songId), 0) > 0;
}

std::string HighScoreKey(GameModeValue mode, const std::string& key) { return "high_score_" + M(mode) + "_" + key; }

// The mode comes before the song and the difficulty last: song "abc", difficulty 2, mode 0 gives
// "Rating_FreePlay_abc_hard".
std::string RatingKey(const std::string& songId, DifficultyValue difficulty, GameModeValue mode) {
  return "Rating_" + M(mode) + "_" + songId + "_" + DifficultyName(difficulty);
}

// The character id goes before the song id, the reverse of the parameter order. Prefix
// "unlock_song_", song "abc" and character "c1" give "unlock_song_CharacterTest_c1_abc"; the
// legacy builder gives "unlock_song_ctest-c1-abc".
std::string CharacterTestSongKey(const std::string& prefix, const std::string& songId, const std::string& characterId) {
  return prefix + "CharacterTest_" + characterId + "_" + songId;
}

std::string LegacyCharacterTestSongKey(const std::string& prefix, const std::string& songId,
                                       const std::string& characterId) {
  return prefix + "ctest-" + characterId + "-" + songId;
}

}  // namespace

// ---- run flags ----

const std::string& GunIdField::get() const {
  // The stored id is read on the first get and kept. A field that has loaded does not notice a
  // later SetCurrentGunId; it changes only by assignment.
  if (!loaded_) {
    value_ = PlayerDataStore::GetCurrentGunId();
    loaded_ = true;
  }
  return value_;
}

// Marks the field as loaded, because otherwise the next get would overwrite the assigned id with
// the stored one. Nothing is written to Settings, so the choice does not alter the player's saved
// gun.
GunIdField& GunIdField::operator=(std::string id) {
  value_ = std::move(id);
  loaded_ = true;
  return *this;
}

PlayerDataStore::RunFlags& PlayerDataStore::ThisRun() { return engine::GameRun::Part<RunFlags>(); }

// Assigns defaults into the existing object, so code that holds a reference from ThisRun sees the
// reset as well.
void PlayerDataStore::ResetRunFlags() { ThisRun() = RunFlags{}; }

// Lets callers outside this file commit after they have granted something through plain setters.
// The text serves only to name the grant in the log.
bool PlayerDataStore::FlushGranted(const std::string& what) { return Flush(what); }

// ---- key builders ----

std::string PlayerDataStore::GetLegacySongKey(GameModeValue mode, const std::string& songId) {
  // The case numbers are positions in the GameModeName table. The same text stands before the id
  // in mode 4 and after it in mode 9: "abc" becomes "-2drummelabc" and "abc-2drummel". These
  // spellings have to match entries already on disk, so they cannot be tidied.
  switch (mode.value) {
    case 4: return "-2drummel" + songId;
    case 5: return "shotting-" + songId;
    case 6: return "ctest--" + songId;
    case 9: return songId + "-2drummel";
    default: return songId;
  }
}

std::string PlayerDataStore::GetLegacyHighScoreKey(GameModeValue mode, const std::string& key) {
  // Separate from the song-key table because the two differ: mode 6 has one dash here and two
  // there, and mode 8 has a prefix only here, turning "abc" into "note-upabc". Merging them would
  // lose sight of stored scores.
  switch (mode.value) {
    case 4: return "-2drummel" + key;
    case 5: return "shotting-" + key;
    case 6: return "ctest-" + key;
    case 8: return "note-up" + key;
    case 9: return "-2drummel" + key;
    default: return key;
  }
}

// The prefix keeps kinds of resources apart: "Skin" with id "7" gives "SkinUnlockCharacter7", and
// an empty prefix gives plain "UnlockCharacter7".
std::string PlayerDataStore::GetResourceUnlockKey(const std::string& prefix, const std::string& id) {
  return prefix + "UnlockCharacter" + id;
}

// Gives out the key that GetRating and SetRatingIfHigher use, so other code can name the entry
// without spelling it a second time.
std::string PlayerDataStore::GetRatingKey(const std::string& songId, DifficultyValue difficulty, GameModeValue mode) {
  return RatingKey(songId, difficulty, mode);
}

// The order red, green, blue is relied on by GetNoteColor and SetNoteColor, which pick the keys by
// index.
std::array<std::string, 3> PlayerDataStore::GetNoteColorKeys(const std::string& noteId) {
  return {"NOTE-Color-R-" + noteId, "NOTE-Color-G-" + noteId, "NOTE-Color-B-" + noteId};
}

// ---- dates ----

std::string PlayerDataStore::FormatStoredDay(const DateTime& day) {
  // Date() drops the time of day. The invariant culture keeps the text independent of the device's
  // language, so it still reads back after the player changes region.
  return day.Date().ToString(kDayFormat, engine::Culture::Invariant);
}

std::string PlayerDataStore::FormatStoredDateTime(const DateTime& when) {
  return when.ToString(kDateTimeFormat, engine::Culture::Invariant);
}

DateTime PlayerDataStore::ParseStoredDate(const std::string& key, const std::string& text) {
  // No text means that nothing was recorded, which is normal and draws no warning. Callers then
  // get the earliest possible date, so any real day compares as later.
  if (text.empty()) return DateTime::MinValue;
  // The single-letter forms also take months, days and hours without a leading zero, and the last
  // one a 12-hour time. Month comes first in every form, so "3/7" is March 7 and not July 3.
  static const std::vector<std::string> kFormats = {kDayFormat, kDateTimeFormat, "M/d/yyyy", "M/d/yyyy H:mm:ss",
                                                    "M/d/yyyy h:mm:ss tt"};
  if (auto d = DateTime::TryParseExact(text, kFormats, engine::Culture::Invariant,
                                       engine::DateTimeStyles::AllowWhiteSpaces)) {
    return *d;
  }
  engine::Debug::LogWarning("Stored date of " + key + " does not read as a date: \"" + text + "\"");
  // Unreadable text gives the same result as no text, so a damaged entry costs the recorded date
  // but does not stop the caller.
  return DateTime::MinValue;
}

// ---- currency, counters and timers ----

// A stored balance out of its range (an old overflow, a restored or edited
// file) reads as the nearest bound.
int PlayerDataStore::GetPlayerCoin() {
  // The configured starting balance applies only while no balance is stored. It passes through the
  // same clamp as a stored one.
  const long long stored = Settings::GetInt("PlayerCoin", StoreConfig::Int("DEFAULT_PLAYER_COIN"));
  return static_cast<int>(std::clamp<long long>(stored, 0, kMaxPlayerCoin));
}

// Replaces the balance outright: -5 is kept as 0 and logged. Nothing is committed here, so the
// caller decides when the change goes to disk.
void PlayerDataStore::SetPlayerCoin(int value) {
  const int kept = static_cast<int>(std::clamp<long long>(value, 0, kMaxPlayerCoin));
  if (kept != value)
    engine::Debug::LogWarning("PlayerDataStore: a coin balance of " + std::to_string(value) + " is kept as " +
                              std::to_string(kept));
  Settings::SetInt("PlayerCoin", kept);
}

// Returns the number of coins really added, which can be less than asked for. Callers that show or
// record a grant should use the result and not the amount they passed.
int PlayerDataStore::AddPlayerCoin(int amount) {
  if (amount < 0) {
    engine::Debug::LogWarning("PlayerDataStore: a grant of " + std::to_string(amount) + " coins is refused");
    return 0;
  }
  // The sum is made in long long, since two large int values could overflow before the bound is
  // applied. With a balance 10 below the bound, a grant of 25 adds 10 and returns 10.
  const long long before = GetPlayerCoin();
  const long long after = std::min<long long>(before + amount, kMaxPlayerCoin);
  if (after - before < amount)
    engine::Debug::LogWarning("PlayerDataStore: a grant of " + std::to_string(amount) +
                              " coins stops at the bound of " + std::to_string(kMaxPlayerCoin) + "; " +
                              std::to_string(after - before) + " granted");
  Settings::SetInt("PlayerCoin", static_cast<int>(after));
  return static_cast<int>(after - before);
}

bool PlayerDataStore::SubtractPlayerCoin(int amount) {
  const int balance = GetPlayerCoin();
  // A negative amount is refused because subtracting it would add coins. An amount of 0 succeeds,
  // and one equal to the balance leaves exactly 0, so the result never drops below zero.
  if (amount < 0 || amount > balance) return false;
  Settings::SetInt("PlayerCoin", balance - amount);
  return true;
}

// Charges first, then grants, then commits once, so payment and goods go to disk together. If the
// grant itself commits, the charge is already part of that commit. True means the coins were taken
// and the grant ran; a failed commit does not turn it false.
bool PlayerDataStore::BuyWithCoins(int price, const std::function<void()>& grant, const std::string& what) {
  if (!SubtractPlayerCoin(price)) return false;
  // Calling an empty std::function throws, so a missing grant is skipped and the price is still
  // taken.
  if (grant) grant();
  Flush(what);
  return true;
}

// Unlike BuyWithCoins, the result is that of the commit. The grant has taken effect in memory
// either way, so running it again after false would grant twice.
bool PlayerDataStore::GrantAndSave(const std::function<void()>& grant, const std::string& what) {
  if (grant) grant();
  return Flush(what);
}

int PlayerDataStore::GetNumGetMoreCoinByAdsToday() { return Settings::GetInt("NumTimeGetMoreCoinByAdsInDay", 0); }
void PlayerDataStore::SetNumGetMoreCoinByAdsToday(int value) {
  Settings::SetInt("NumTimeGetMoreCoinByAdsInDay", value);
}
DateTime PlayerDataStore::GetLastTimeGetMoreCoin() {
  return ParseStoredDate("lastTimeGetMoreCoin", Settings::GetString("lastTimeGetMoreCoin", ""));
}
// The text is stored as it comes. One in an unknown format shows up only at the next read, as a
// warning and the earliest date.
void PlayerDataStore::SetLastTimeGetMoreCoin(const std::string& text) {
  Settings::SetString("lastTimeGetMoreCoin", text);
}
// Stores the day without its time, so the date read back is midnight of that day.
void PlayerDataStore::SetLastTimeGetMoreCoin(const DateTime& day) { SetLastTimeGetMoreCoin(FormatStoredDay(day)); }

int PlayerDataStore::GetNumAdAccumulate() { return Settings::GetInt("NumberAdAccumulateReward", 0); }
void PlayerDataStore::SetNumAdAccumulate(int value) { Settings::SetInt("NumberAdAccumulateReward", value); }
int PlayerDataStore::GetNumAdAccumulateRewardReceived() {
  return Settings::GetInt("NumberTimeReceiveAdAccumulateReward", 0);
}
void PlayerDataStore::SetNumAdAccumulateRewardReceived(int value) {
  Settings::SetInt("NumberTimeReceiveAdAccumulateReward", value);
}
DateTime PlayerDataStore::GetLastTimeLoginAdAccumulate() {
  return ParseStoredDate("LastTimeLoginAdAccumulate", Settings::GetString("LastTimeLoginAdAccumulate", ""));
}
void PlayerDataStore::SetLastTimeLoginAdAccumulate(const std::string& text) {
  Settings::SetString("LastTimeLoginAdAccumulate", text);
}
// Formats like SetLastTimeGetMoreCoin, so the two entries can be compared with a day in the same
// way.
void PlayerDataStore::SetLastTimeLoginAdAccumulate(const DateTime& day) {
  SetLastTimeLoginAdAccumulate(FormatStoredDay(day));
}

int PlayerDataStore::GetNumTimePlayGame() { return Settings::GetInt("number_time_play_game", 0); }
bool PlayerDataStore::SetNumTimePlayGame(int value) { return SetIntFlushed("number_time_play_game", value); }
// Reads, adds one and commits on every call. False means the new count is not on disk yet, though
// the next read already returns it.
bool PlayerDataStore::IncreaseNumTimePlayGame() { return SetNumTimePlayGame(GetNumTimePlayGame() + 1); }
int PlayerDataStore::GetNumTimePlaySong() { return Settings::GetInt("number_time_play_song", 0); }
bool PlayerDataStore::SetNumTimePlaySong(int value) { return SetIntFlushed("number_time_play_song", value); }
bool PlayerDataStore::IncreaseNumTimePlaySong() { return SetNumTimePlaySong(GetNumTimePlaySong() + 1); }
int PlayerDataStore::GetPlayerExp() { return Settings::GetInt("player_exp", 0); }
int PlayerDataStore::GetCurrentLocalAvatarId() { return Settings::GetInt("CurrentLocalAvatarId", 0); }
void PlayerDataStore::SetCurrentLocalAvatarId(int value) { Settings::SetInt("CurrentLocalAvatarId", value); }

// ---- login bonus, gacha and events ----

DateTime PlayerDataStore::GetLastTimeLogin() {
  return ParseStoredDate("last-time-login", Settings::GetString("last-time-login", ""));
}
void PlayerDataStore::SetLastTimeLogin(const std::string& text) { Settings::SetString("last-time-login", text); }
void PlayerDataStore::SetLastTimeLogin(const DateTime& day) { SetLastTimeLogin(FormatStoredDay(day)); }
// A bonus id with no entry reads as day 0.
int PlayerDataStore::GetLoginDay(const std::string& bonusId) { return Settings::GetInt("login-day-" + bonusId, 0); }
void PlayerDataStore::SetLoginDay(const std::string& bonusId, int day) {
  Settings::SetInt("login-day-" + bonusId, day);
}
// Every day of a bonus has its own entry, such as "login-bonus-claimed-reward-b1-3", so claiming
// day 3 says nothing about day 2.
bool PlayerDataStore::IsLoginBonusRewardClaimed(const std::string& bonusId, int day) {
  return Yes("login-bonus-claimed-reward-" + bonusId + "-" + std::to_string(day));
}
void PlayerDataStore::SetLoginBonusRewardClaimed(const std::string& bonusId, int day, int value) {
  Settings::SetInt("login-bonus-claimed-reward-" + bonusId + "-" + std::to_string(day), value);
}
int PlayerDataStore::GetGachaItemCount(const std::string& itemId) { return Settings::GetInt("gachaItem_" + itemId, 0); }
void PlayerDataStore::SetGachaItemCount(const std::string& itemId, int count) {
  Settings::SetInt("gachaItem_" + itemId, count);
}
// Adds to the held count without committing. Used inside a function given to GrantAndSave or
// BuyWithCoins, several items share the one commit at the end.
void PlayerDataStore::AddGachaItem(const std::string& itemId, int count) {
  SetGachaItemCount(itemId, GetGachaItemCount(itemId) + count);
}
bool PlayerDataStore::IsGachaShown(const std::string& gachaId) { return Yes("show_gacha_" + gachaId); }
void PlayerDataStore::SetGachaShown(const std::string& gachaId, int value) {
  Settings::SetInt("show_gacha_" + gachaId, value);
}
// Keyed by event and week together, so the same week can be rewarded again under another event id.
bool PlayerDataStore::IsEventRewardReceived(const std::string& eventId, const std::string& weekId) {
  return Yes("EventRewardReceived-" + eventId + "-" + weekId);
}
void PlayerDataStore::SetEventRewardReceived(const std::string& eventId, const std::string& weekId, int value) {
  Settings::SetInt("EventRewardReceived-" + eventId + "-" + weekId, value);
}

// ---- songs and weeks ----

bool PlayerDataStore::IsSongUnlocked(GameModeValue mode, const std::string& songId, int unlockType) {
  constexpr int kAll = 0, kByAds = 1;
  // With the configured number of ads below 1, types 0 and 1 are open without any stored unlock.
  // Other types still depend on storage: type 2 stays locked until an entry says otherwise.
  if ((unlockType == kAll || unlockType == kByAds) && AdsToUnlockSong() < 1) return true;
  return StoredSongUnlock(mode, songId);
}

// Without an unlock type there is no exception to make: when no ads are required, every song
// counts as unlocked.
bool PlayerDataStore::IsSongUnlocked(GameModeValue mode, const std::string& songId) {
  if (AdsToUnlockSong() < 1) return true;
  return StoredSongUnlock(mode, songId);
}

// Writes the mode-named key only. Because StoredSongUnlock accepts either key, a 0 written here
// does not cancel an unlock held under the legacy key.
bool PlayerDataStore::SetSongUnlocked(GameModeValue mode, const std::string& songId, int value) {
  return SetIntFlushed("unlock_song_" + M(mode) + "_" + songId, value);
}

// Follows the same steps as IsSongUnlocked, but for a pair of song and character: unlocking a song
// for one character leaves it locked for the others.
bool PlayerDataStore::IsCharacterTestSongUnlocked(const std::string& songId, const std::string& characterId) {
  if (AdsToUnlockSong() < 1) return true;
  if (Settings::GetInt(CharacterTestSongKey("unlock_song_", songId, characterId), 0) >= 1) return true;
  return Settings::GetInt(LegacyCharacterTestSongKey("unlock_song_", songId, characterId), 0) > 0;
}

bool PlayerDataStore::SetCharacterTestSongUnlocked(const std::string& songId, const std::string& characterId,
                                                   int value) {
  return SetIntFlushed(CharacterTestSongKey("unlock_song_", songId, characterId), value);
}

// The larger of the two counts wins, so progress under the legacy key carries on. With a legacy
// count of 2 and no newer entry the result is 2; after 3 is written it is 3. Writing a number
// below the legacy count does not lower the result.
int PlayerDataStore::GetSongAdsCount(GameModeValue mode, const std::string& songId) {
  return std::max(Settings::GetInt("ads_song_" + M(mode) + "_" + songId, 0),
                  Settings::GetInt("ads_song_" + GetLegacySongKey(mode, songId), 0));
}

bool PlayerDataStore::SetSongAdsCount(GameModeValue mode, const std::string& songId, int count) {
  return SetIntFlushed("ads_song_" + M(mode) + "_" + songId, count);
}

// Takes the larger count as GetSongAdsCount does, with both keys naming the character as well.
int PlayerDataStore::GetCharacterTestSongAdsCount(const std::string& songId, const std::string& characterId) {
  return std::max(Settings::GetInt(CharacterTestSongKey("ads_song_", songId, characterId), 0),
                  Settings::GetInt(LegacyCharacterTestSongKey("ads_song_", songId, characterId), 0));
}

bool PlayerDataStore::SetCharacterTestSongAdsCount(const std::string& songId, const std::string& characterId,
                                                   int count) {
  return SetIntFlushed(CharacterTestSongKey("ads_song_", songId, characterId), count);
}

bool PlayerDataStore::IsFavoriteSong(GameModeValue mode, const std::string& songId) {
  return Yes("favorite_song_" + M(mode) + "_" + songId);
}
bool PlayerDataStore::SetFavoriteSong(GameModeValue mode, const std::string& songId, int value) {
  return SetIntFlushed("favorite_song_" + M(mode) + "_" + songId, value);
}

bool PlayerDataStore::IsSongOptionUnlocked(GameModeValue mode, const std::string& songId) {
  // The configured default decides only while no entry exists. A stored 0 keeps the option locked
  // even when the default would open it.
  return Yes("SongOption-" + M(mode) + "-" + songId, StoreConfig::Int("UNLOCK_CUSTOM_SONG_OPTION_DEFAULT"));
}
void PlayerDataStore::SetSongOptionUnlocked(GameModeValue mode, const std::string& songId, int value) {
  Settings::SetInt("SongOption-" + M(mode) + "-" + songId, value);
}

// Takes the better of both entries, so a best score under the legacy key still counts without
// having been copied.
int PlayerDataStore::GetHighScore(GameModeValue mode, const std::string& key) {
  return std::max(Settings::GetInt(HighScoreKey(mode, key), 0),
                  Settings::GetInt("high_score_" + GetLegacyHighScoreKey(mode, key), 0));
}

// Compares with the better of the current and legacy scores, so a weaker run never replaces
// either. A best of 500 is left alone by 500 and replaced by 501. The first value returned tells
// that a new best was set, the second whether it reached the disk.
BestWrite PlayerDataStore::SetHighScoreIfHigher(GameModeValue mode, const std::string& key, int score) {
  if (GetHighScore(mode, key) >= score) return {};
  return {true, SetIntFlushed(HighScoreKey(mode, key), score)};
}

bool PlayerDataStore::IsHighScorePosted(GameModeValue mode, const std::string& key, int score) {
  // Any score up to the posted one counts as posted: after 800, a 750 gives true and a 900 gives
  // false. With no entry the stored side is 0, so a score of 0 also gives true.
  return Settings::GetInt("post_high_score_" + M(mode) + "_" + key, 0) >= score;
}
void PlayerDataStore::SetPostedHighScore(GameModeValue mode, const std::string& key, int score) {
  Settings::SetInt("post_high_score_" + M(mode) + "_" + key, score);
}

int PlayerDataStore::GetRating(const std::string& songId, DifficultyValue difficulty, GameModeValue mode) {
  return Settings::GetInt(RatingKey(songId, difficulty, mode), 0);
}

BestWrite PlayerDataStore::SetRatingIfHigher(const std::string& songId, DifficultyValue difficulty, int rating,
                                             GameModeValue mode) {
  int old = GetRating(songId, difficulty, mode);
  // An old rating of 0 is taken as no rating, so the first one is written whatever its value, even
  // 0. After that only a higher one is: an old 3 is kept against 3 and replaced by 4.
  if (old != 0 && old >= rating) return {};
  return {true, SetIntFlushed(RatingKey(songId, difficulty, mode), rating)};
}

bool PlayerDataStore::IsHighScoreConverted() { return Yes("IsConvertHighScoreOldToNew"); }
void PlayerDataStore::SetHighScoreConverted(int value) { Settings::SetInt("IsConvertHighScoreOldToNew", value); }

// Here the week id stands before the mode, as in "WeekUnlock-w1-StoryMode", while the song keys
// put the mode first.
bool PlayerDataStore::IsWeekUnlocked(GameModeValue mode, const std::string& weekId) {
  return Yes("WeekUnlock-" + weekId + "-" + M(mode));
}
void PlayerDataStore::SetWeekUnlocked(GameModeValue mode, const std::string& weekId, int value) {
  Settings::SetInt("WeekUnlock-" + weekId + "-" + M(mode), value);
}
// Completion and unlocking are separate entries; setting one does not imply the other.
bool PlayerDataStore::IsWeekCompleted(GameModeValue mode, const std::string& weekId) {
  return Yes("WeekComplete-" + weekId + "-" + M(mode));
}
void PlayerDataStore::SetWeekCompleted(GameModeValue mode, const std::string& weekId, int value) {
  Settings::SetInt("WeekComplete-" + weekId + "-" + M(mode), value);
}

// ---- characters, skins and guns ----

bool PlayerDataStore::IsResourceUnlocked(const std::string& prefix, const std::string& id) {
  return Yes(GetResourceUnlockKey(prefix, id));
}
// Not committed here, in contrast to SetCharacterUnlocked, so a caller that needs the unlock on
// disk has to flush afterwards.
void PlayerDataStore::SetResourceUnlocked(const std::string& prefix, const std::string& id, int value) {
  Settings::SetInt(GetResourceUnlockKey(prefix, id), value);
}
// A different family of entries from IsResourceUnlocked: id "7" is "unlock_char_7" here and
// "UnlockCharacter7" there with an empty prefix. An unlock written through one is not seen by the
// other.
bool PlayerDataStore::IsCharacterUnlocked(const std::string& characterId) { return Yes("unlock_char_" + characterId); }
bool PlayerDataStore::SetCharacterUnlocked(const std::string& characterId, int value) {
  return SetIntFlushed("unlock_char_" + characterId, value);
}

// Each missing channel reads as full, so a note that was never coloured is white. Alpha is not
// stored and comes back as 1.
engine::Color PlayerDataStore::GetNoteColor(const std::string& noteId) {
  auto keys = GetNoteColorKeys(noteId);
  float r = Settings::GetFloat(keys[0], 1.0f);
  float g = Settings::GetFloat(keys[1], 1.0f);
  float b = Settings::GetFloat(keys[2], 1.0f);
  return {r, g, b, 1.0f};
}

// Writes the three channels and drops the alpha. The caller commits.
void PlayerDataStore::SetNoteColor(const std::string& noteId, const engine::Color& color) {
  auto keys = GetNoteColorKeys(noteId);
  Settings::SetFloat(keys[0], color.r);
  Settings::SetFloat(keys[1], color.g);
  Settings::SetFloat(keys[2], color.b);
}

std::string PlayerDataStore::GetCurrentGunId() {
  // The configured gun stands in until the player has a stored choice; reading it does not store
  // it.
  return Settings::GetString("current_gun_id", StoreConfig::Text("DEFAULT_GUN_ID"));
}
void PlayerDataStore::SetCurrentGunId(const std::string& gunId) { Settings::SetString("current_gun_id", gunId); }

// ---- free-play mod pins ----

int PlayerDataStore::GetModPinStatus(GameModeValue mode, const std::string& modId) {
  return Settings::GetInt("ModPinStatus_" + M(mode) + "_" + modId, 0);
}
void PlayerDataStore::SetModPinStatus(GameModeValue mode, const std::string& modId, int value) {
  Settings::SetInt("ModPinStatus_" + M(mode) + "_" + modId, value);
}
int PlayerDataStore::GetModPinnedIndex(GameModeValue mode) { return Settings::GetInt("ModPinnedIndex_" + M(mode), 0); }
void PlayerDataStore::SetModPinnedIndex(GameModeValue mode, int value) {
  Settings::SetInt("ModPinnedIndex_" + M(mode), value);
}

// ---- music player, dialogs and the app ----

bool PlayerDataStore::IsPlayRandomMusic() { return Yes("IsPlayRandomMusic"); }
void PlayerDataStore::SetPlayRandomMusic(int value) { Settings::SetInt("IsPlayRandomMusic", value); }
// An absent entry reads as 2, not as the 0 that most entries here use, so code that clears the
// setting by writing 0 does not bring back the default.
int PlayerDataStore::GetPlayRepeatMusicType() { return Settings::GetInt("PlayRepeatMusicType", 2); }
void PlayerDataStore::SetPlayRepeatMusicType(int value) { Settings::SetInt("PlayRepeatMusicType", value); }
bool PlayerDataStore::IsShowDialogAdjustLatency() { return Yes("is-show-dialog-adjust-latency-audio"); }
void PlayerDataStore::SetShowDialogAdjustLatency(int value) {
  Settings::SetInt("is-show-dialog-adjust-latency-audio", value);
}
// Hands back the raw text, unlike the login dates, so the caller parses it and has to expect an
// empty text when nothing was recorded.
std::string PlayerDataStore::GetLastTimeShowRateGame() { return Settings::GetString("last_time_show_rate_game", ""); }
void PlayerDataStore::SetLastTimeShowRateGame(const std::string& text) {
  Settings::SetString("last_time_show_rate_game", text);
}
// Keeps the time of day, in contrast to the day-only setters, so intervals shorter than a day can
// be measured.
void PlayerDataStore::SetLastTimeShowRateGame(const DateTime& when) {
  SetLastTimeShowRateGame(FormatStoredDateTime(when));
}
std::string PlayerDataStore::GetLastTimeOutGame() { return Settings::GetString("last_time_out_game", ""); }
void PlayerDataStore::SetLastTimeOutGame(const std::string& text) { Settings::SetString("last_time_out_game", text); }
void PlayerDataStore::SetLastTimeOutGame(const DateTime& when) { SetLastTimeOutGame(FormatStoredDateTime(when)); }

// True when the stored version is the running one. Otherwise it stores the running version and
// returns false, so the next call already gives true: a caller with work to do after an update
// must do it on that first false.
bool PlayerDataStore::CheckAndStoreAppVersion() {
  const std::string& version = engine::Application::version;
  if (Settings::GetString("LogCurrentEngineVersion", "") == version) return true;
  Settings::SetString("LogCurrentEngineVersion", version);
  return false;
}

std::string PlayerDataStore::GetCountryCode() { return Settings::GetString("country_code", ""); }
void PlayerDataStore::SetCountryCode(const std::string& code) { Settings::SetString("country_code", code); }

// ---- song data, leaderboard caches and the player profile ----

std::string PlayerDataStore::GetSongDataUrlDownloaded() { return Settings::GetString("SongDataUrlDownloaded", ""); }
void PlayerDataStore::SetSongDataUrlDownloaded(const std::string& url) {
  Settings::SetString("SongDataUrlDownloaded", url);
}
std::string PlayerDataStore::GetSongDataAdsUrlDownloaded() {
  return Settings::GetString("SongDataAdsUrlDownloaded", "");
}
void PlayerDataStore::SetSongDataAdsUrlDownloaded(const std::string& url) {
  Settings::SetString("SongDataAdsUrlDownloaded", url);
}
std::string PlayerDataStore::GetListSongPPCached(const std::string& userKey) {
  return Settings::GetString("ListSongPPCached_" + userKey, "");
}
void PlayerDataStore::SetListSongPPCached(const std::string& userKey, const std::string& json) {
  Settings::SetString("ListSongPPCached_" + userKey, json);
}
// The configured table key is part of the entry's name, so pointing the game at another table
// starts with an empty cache and the previous one stays stored under its own name.
std::string PlayerDataStore::GetListTotalPPCached() {
  return Settings::GetString("ListTotalPPCached_" + StoreConfig::Text("PP_RANKING_TABLE_KEY"), "");
}
void PlayerDataStore::SetListTotalPPCached(const std::string& json) {
  Settings::SetString("ListTotalPPCached_" + StoreConfig::Text("PP_RANKING_TABLE_KEY"), json);
}
std::string PlayerDataStore::GetListPlayerPP() {
  return Settings::GetString("listPlayerPP_" + StoreConfig::Text("PP_RANKING_TABLE_KEY"), "");
}
bool PlayerDataStore::SetListPlayerPP(const std::string& json) {
  // Built once, so the entry that is written and the one named in a failure message are the same.
  const std::string key = "listPlayerPP_" + StoreConfig::Text("PP_RANKING_TABLE_KEY");
  Settings::SetString(key, json);
  return Flush(key);
}
int PlayerDataStore::GetTotalPPAllTimeCloud() {
  // The table key follows without a separator, so "T1" gives "ToTalPPAllTimeCloudT1". The capitals
  // are part of the stored name and have to stay.
  return Settings::GetInt("ToTalPPAllTimeCloud" + StoreConfig::Text("PLAYER_INFO_TABLE_KEY"), 0);
}
void PlayerDataStore::SetTotalPPAllTimeCloud(int value) {
  Settings::SetInt("ToTalPPAllTimeCloud" + StoreConfig::Text("PLAYER_INFO_TABLE_KEY"), value);
}
int PlayerDataStore::GetMaxPPOfSongCloud() {
  return Settings::GetInt("MaxPPOfSongCloud" + StoreConfig::Text("PLAYER_INFO_TABLE_KEY"), 0);
}
void PlayerDataStore::SetMaxPPOfSongCloud(int value) {
  Settings::SetInt("MaxPPOfSongCloud" + StoreConfig::Text("PLAYER_INFO_TABLE_KEY"), value);
}
std::string PlayerDataStore::GetFavoriteSongCloud() {
  return Settings::GetString("FavoriteSongCloud" + StoreConfig::Text("PLAYER_INFO_TABLE_KEY"), "");
}
void PlayerDataStore::SetFavoriteSongCloud(const std::string& songId) {
  Settings::SetString("FavoriteSongCloud" + StoreConfig::Text("PLAYER_INFO_TABLE_KEY"), songId);
}
bool PlayerDataStore::IsPlayerStatisticsFromPPInfoDone() { return Yes("IsGetDataPlayerStatisticsFromPPInfo"); }
void PlayerDataStore::SetPlayerStatisticsFromPPInfoDone(int value) {
  Settings::SetInt("IsGetDataPlayerStatisticsFromPPInfo", value);
}

// ---- debug switches ----

engine::TimeSpan PlayerDataStore::GetDebugOffset() {
  std::string text = Settings::GetString("debug-offset-time", "");
  // No text means no shift and draws no warning.
  if (text.empty()) return engine::TimeSpan::Zero();
  // The tick count is kept as decimal text and read as a 64-bit number. Text that does not parse
  // is logged and gives a zero offset, so GameClock then returns the device's own time.
  if (auto ticks = engine::Number::TryParseLong(text)) return engine::TimeSpan(*ticks);
  engine::Debug::LogWarning("Stored debug-offset-time is not a tick count: \"" + text + "\"");
  return engine::TimeSpan::Zero();
}
// The text is not checked here; one that is no whole number is noticed only when GetDebugOffset
// reads it.
void PlayerDataStore::SetDebugOffset(const std::string& ticksText) {
  Settings::SetString("debug-offset-time", ticksText);
}
void PlayerDataStore::SetRemoteConfigEnabled(int value) { Settings::SetInt("is_enable_remote_config", value); }
void PlayerDataStore::SetRemoteCharacterCloudUrlEnabled(int value) {
  Settings::SetInt("IsEnableRemoteConfig_CHARACTER_CLOUD_URL", value);
}
void PlayerDataStore::SetRemoteLoadSongDataEnabled(int value) {
  Settings::SetInt("IsEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA", value);
}
void PlayerDataStore::SetDebugSongDataUrl(const std::string& url) { Settings::SetString("DEBUG_SONGDATAURL", url); }

// ---- backup ----

BackupKeySequence PlayerDataStore::GetBackupData() { return BackupKeySequence(); }

}  // namespace game
