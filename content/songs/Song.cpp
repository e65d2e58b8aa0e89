/*
 * Derives what the game needs from a catalogue record: file names, labels, asset addresses, cache
 * state, prices and unlock flags. The asset queries without a difficulty argument use
 * gameDifficultMode, so their answers change with LevelController's current difficulty. Address
 * and cache work is passed on to songUrlCollection, which is used without a null check, so a song
 * built with WithoutUrls needs its collection set first. Unlock flags live in the engine settings
 * under keys made from id, so changing an id leaves its flags behind.
 */
#include "content/songs/Song.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "content/songs/SongServices.h"
#include "content/util/FileUtils.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {

Song::Song(std::string id_, std::string fileId_, std::string songName_, std::string singer_, bool unlock_,
           bool isOnline_, bool hasSongData_, bool hasVocal_)
    : songName(std::move(songName_)),
      singer(std::move(singer_)),
      id(std::move(id_)),
      fileId(std::move(fileId_)),
      hasVocal(hasVocal_),
      unlock(unlock_),
      IsOnline(isOnline_),
      hasSongData(hasSongData_) {
  // Built in the body because the label reads fields the initialiser list leaves at their
  // defaults, such as week and isIncludeInBuild.
  name = BuildDisplayName();
}

// Fields not listed here keep their defaults: a copy has an empty modId, coin bonuses of -1 and no
// preview addresses. A new field that play needs must be added by hand.
Song Song::CopyOf(const Song& o) {
  Song s;
  s.songName = o.songName;
  s.singer = o.singer;
  s.id = o.id;
  s.fileId = o.fileId;
  s.speedMultipleEasy = o.speedMultipleEasy;
  s.speedMultiple = o.speedMultiple;
  s.speedMultipleHard = o.speedMultipleHard;
  s.speedMultipleHell = o.speedMultipleHell;
  s.hasVocal = o.hasVocal;
  s.week = o.week;
  s.weekId = o.weekId;
  s.myCharacterIcon = o.myCharacterIcon;
  s.opCharacterIcon = o.opCharacterIcon;
  s.isDataSwap = o.isDataSwap;
  s.isSelectBackground = o.isSelectBackground;
  s.isIncludeInBuild = o.isIncludeInBuild;
  s.isFastFollow = o.isFastFollow;
  s.isInstallTime = o.isInstallTime;
  s.isMappingNote = o.isMappingNote;
  s.hasNoteUpMode = o.hasNoteUpMode;
  s.isFreePlayOnly = o.isFreePlayOnly;
  s.startTime = o.startTime;
  s.endTime = o.endTime;
  s.songType = o.songType;
  s.songUrlCollection = o.songUrlCollection;  // shared, not cloned
  // Rebuilt instead of copied, because the label also shows the mod fields and bundle size, which
  // the copy does not carry.
  s.name = s.BuildDisplayName();
  return s;
}

// fileId overrides id for the music file names, while the cache, chart and settings lookups keep
// using id.
std::string Song::GetFileName() const { return fileId.empty() ? id : fileId; }
// For a file name "abc" with vocals, the pair is "abc_Voices" and "abc_Inst"; without vocals both
// methods return plain "abc", one shared track.
std::string Song::GetVoicesFileName() const { return hasVocal ? GetFileName() + "_Voices" : GetFileName(); }
std::string Song::GetInstFileName() const { return hasVocal ? GetFileName() + "_Inst" : GetFileName(); }

// Depends on the difficulty at the time of the call, so a value stored under this key is found
// again only at the same difficulty.
std::string Song::GetDifficultyKey() const { return id + LevelController::GetDifficultyText(gameDifficultMode()); }

std::string Song::BuildDisplayName() const {
  // A built-in song of week 2 with weekId "w2", mod "M" and modId "m1" reads "☑2 - A - B - w2 -  -
  // M - m1". The size part appears only when bundleFileSize is above 0.
  std::string s = isIncludeInBuild ? "☑" : "☐";
  s += std::to_string(week);
  s += " - ";
  if (bundleFileSize > 0) s += engine::Number::ToString(bundleFileSize) + "MB - ";
  s += songName + " - " + singer + " - " + weekId + " -  - " + modName + " - " + modId;
  return s;
}

void Song::LogInfo() const {
  auto b = [](bool v) { return v ? std::string("True") : std::string("False"); };
  engine::Debug::Log("id :: " + id + " - fileID :: " + fileId + " - songName :: " + songName +
                     " - singer :: " + singer + " - unlock :: " + b(unlock) + " - isOnline :: " + b(IsOnline) +
                     " - hasSongData :: " + b(hasSongData));
}

std::string Song::ModOrWeekId() const { return modId.empty() ? weekId : modId; }

Difficulty Song::gameDifficultMode() {
  // Without a LevelController the difficulty falls back to normal, so the asset queries still work
  // outside play.
  return LevelController::ins ? LevelController::ins->gameDifficultMode : Difficulty::normal;
}

float Song::GetSpeedMultiple(Difficulty d) const {
  switch (d) {
    case Difficulty::easy: return speedMultipleEasy;
    case Difficulty::hard: return speedMultipleHard;
    case Difficulty::hell: return speedMultipleHell;
    // Normal and values without a case of their own share the plain multiplier.
    default: return speedMultiple;
  }
}

// A bonus the record does not set stays at -1 and is returned as it is, so callers have to tell it
// from a real amount.
int Song::GetCoinBonus(Difficulty d) const {
  switch (d) {
    case Difficulty::easy: return numCoinBonusEasy;
    case Difficulty::hard: return numCoinBonusHard;
    case Difficulty::hell: return numCoinBonusHell;
    default: return numCoinBonusNormal;
  }
}

int Song::GetCoinToUnlock() const {
  // Only -1 selects the configured price; 0 is returned as 0, and 250 as 250.
  return NumCoinUnlockRuntime == -1 ? GameConfig::NUM_COIN_UNLOCK_EACH_SONG : NumCoinUnlockRuntime;
}

std::optional<std::string> Song::AssetUrl() const { return songUrlCollection->GetAssetUrl(gameDifficultMode()); }
std::optional<std::string> Song::BackupAssetUrl() const {
  return songUrlCollection->GetBackupAssetUrl(gameDifficultMode());
}

std::string Song::AssetSha256() const {
  return songUrlCollection->GetAssetSha256(gameDifficultMode()).value_or(std::string());
}

// Either address is enough to make a song downloadable, while a built-in song never is, whatever
// addresses it has.
bool Song::NeedToDownloadAsset() const {
  if (isIncludeInBuild) return false;
  auto main = AssetUrl();
  if (main && !main->empty()) return true;
  auto backup = BackupAssetUrl();
  return backup && !backup->empty();
}

// Looks at the main address alone, so a song with just a backup address is true both here and in
// NeedToDownloadAsset.
bool Song::NeedToAddDownloadLink() const {
  if (isIncludeInBuild) return false;
  auto main = AssetUrl();
  return !main || main->empty();
}

std::optional<std::string> Song::GetCachedAssetPath(Difficulty d) const {
  return songUrlCollection->GetCachedAssetPath(id, d);
}

bool Song::HasCachedAsset() const {
  // Built-in songs and songs without an address count as not cached, even if a matching file is on
  // disk.
  if (!NeedToDownloadAsset()) return false;
  auto path = GetCachedAssetPath(gameDifficultMode());
  return path && engine::File::Exists(*path);
}

std::optional<std::string> Song::GetChartResourceUrl(Difficulty d) const {
  auto chart = songUrlCollection->GetChartFileName(id, d);
  if (!chart) return std::nullopt;
  // The name becomes part of a path, so it is checked before being joined. A missing chart name
  // returns nothing silently, while an unsafe one is logged.
  if (!engine::SafePath::IsSafeId(*chart)) {
    engine::Debug::LogError("Song id \"" + id + "\" is not a safe file name");
    return std::nullopt;
  }
  return FileUtils::GetStreamingAssetUrl("maps/" + *chart);
}

bool Song::IsAssetExpired() const { return SongServices::IsSongAssetExpired(id); }

void Song::ClearCachedAssets() const {
  // The files and their stored time go together; a time left behind would describe files that are
  // gone.
  songUrlCollection->DeleteCachedFiles(id);
  SongServices::ClearSongAssetTime(id);
}

bool Song::IsAudioFileUrl(const std::string& url) {
  if (url.empty()) return false;
  // Searches the whole address instead of its ending, so "a.mp3?v=2" is accepted as well.
  return engine::Str::Contains(url, ".mp3") || engine::Str::Contains(url, ".wav") || engine::Str::Contains(url, ".ogg");
}

std::string Song::MusicPreviewAssetUrl() const {
  // The server in use decides which address is tried first, not which one must be used: with the
  // main server active and an empty main address, a backup of "b.ogg" is returned.
  bool main = SongServices::IsUseMainServer();
  const std::string& first = main ? musicPreviewAssetUrl : musicPreviewAssetBackupUrl;
  const std::string& second = main ? musicPreviewAssetBackupUrl : musicPreviewAssetUrl;
  if (IsAudioFileUrl(first)) return first;
  if (IsAudioFileUrl(second)) return second;
  return "";
}

engine::DateTime Song::CreatedDate() const {
  // A missing or unreadable date becomes the earliest possible one, so such a song sorts as
  // oldest; only the unreadable case is logged. The invariant culture keeps the result independent
  // of the device's language.
  if (createdDate.empty()) return engine::DateTime::MinValue;
  auto d = engine::DateTime::TryParse(createdDate, engine::Culture::Invariant);
  if (!d) {
    engine::Debug::LogWarning("Song " + id + " has a created date that does not read: \"" + createdDate + "\"");
    return engine::DateTime::MinValue;
  }
  return *d;
}

bool Song::IsNew() const {
  if (!LevelController::ins) return false;
  // The limit is inclusive, so a song created exactly at NewSongCreatedDate is new. An undated
  // song is not, unless the limit itself is MinValue.
  return LevelController::ins->NewSongCreatedDate <= CreatedDate();
}

bool Song::IsSwapCharacterUnlocked() const {
  // A setting below 1 turns the lock off for every song. After that, either a stored flag or a
  // place in the default list unlocks it.
  if (GameConfig::IS_LOCK_SWAP_CHARACTER < 1) return true;
  if (engine::Settings::GetInt("IsUnlockChar2" + id, 0) > 0) return true;
  const auto& ids = SongServices::swapCharacterDefaultUnlockIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Song::UnlockSwapCharacter() const { engine::Settings::SetInt("IsUnlockChar2" + id, 1); }

std::string Song::NoteUpKey(GameMode mode) const {
  // Free play has no mode prefix: id "abc" gives "unlock-note_up-abc", while other modes put their
  // name and a dash in front, so each keeps its own unlock. Changing either form would lose flags
  // already stored.
  if (mode == GameMode::FreePlay) return "unlock-note_up-" + id;
  return GameModeName(mode) + "-unlock-note_up-" + id;
}

bool Song::IsNoteUpUnlocked(GameMode mode) const {
  if (GameConfig::IS_LOCK_NOTE_UP < 1) return true;
  return engine::Settings::GetInt(NoteUpKey(mode), 0) > 0;
}

void Song::UnlockNoteUp(GameMode mode) const { engine::Settings::SetInt(NoteUpKey(mode), 1); }

// The icon sprites and songUrlCollection are not listed, so code that fills a song through these
// fields has to set them separately.
void Song::DescribeFields(engine::FieldList<Song>& f) {
  f.Add("name", &Song::name);
  f.Add("modId", &Song::modId);
  f.Add("modName", &Song::modName);
  f.Add("songName", &Song::songName);
  f.Add("singer", &Song::singer);
  f.Add("id", &Song::id);
  f.Add("fileId", &Song::fileId);
  f.Add("speedMultipleEasy", &Song::speedMultipleEasy);
  f.Add("speedMultiple", &Song::speedMultiple);
  f.Add("speedMultipleHard", &Song::speedMultipleHard);
  f.Add("speedMultipleHell", &Song::speedMultipleHell);
  f.Add("hasVocal", &Song::hasVocal);
  f.Add("week", &Song::week);
  f.Add("weekId", &Song::weekId);
  f.Add("isDataSwap", &Song::isDataSwap);
  f.Add("isSelectBackground", &Song::isSelectBackground);
  f.Add("isIncludeInBuild", &Song::isIncludeInBuild);
  f.Add("isFastFollow", &Song::isFastFollow);
  f.Add("isInstallTime", &Song::isInstallTime);
  f.Add("isMappingNote", &Song::isMappingNote);
  f.Add("hasNoteUpMode", &Song::hasNoteUpMode);
  f.Add("isFreePlayOnly", &Song::isFreePlayOnly);
  f.Add("startTime", &Song::startTime);
  f.Add("endTime", &Song::endTime);
  f.Add("isConvertData", &Song::isConvertData);
  f.Add("numCoinBonusEasy", &Song::numCoinBonusEasy);
  f.Add("numCoinBonusNormal", &Song::numCoinBonusNormal);
  f.Add("numCoinBonusHard", &Song::numCoinBonusHard);
  f.Add("numCoinBonusHell", &Song::numCoinBonusHell);
  f.Add("unlockType", &Song::unlockType);
  f.Add("numCoinUnlock", &Song::numCoinUnlock);
  // Run-time state is described but kept out of the stored record, as are the other fields marked
  // this way below.
  f.Add("NumCoinUnlockRuntime", &Song::NumCoinUnlockRuntime).NotSerialized();
  f.Add("songType", &Song::songType);
  f.Add("songAdsUrl", &Song::songAdsUrl);
  f.Add("unlock", &Song::unlock).NotSerialized();
  f.Add("IsOnline", &Song::IsOnline).NotSerialized();
  f.Add("hasSongData", &Song::hasSongData).NotSerialized();
  f.Add("costAds", &Song::costAds).NotSerialized();
  f.Add("heroIconAssetUrl", &Song::heroIconAssetUrl);
  f.Add("opIconAssetUrl", &Song::opIconAssetUrl);
  f.Add("musicPreviewAssetUrl", &Song::musicPreviewAssetUrl);
  f.Add("musicPreviewAssetBackupUrl", &Song::musicPreviewAssetBackupUrl);
  f.Add("StartAnimationPrefabId", &Song::StartAnimationPrefabId);
  f.Add("bundleFileSize", &Song::bundleFileSize);
  f.Add("createdDate", &Song::createdDate);
  f.Add("specialMaxPPBonus", &Song::specialMaxPPBonus);
  f.Add("maxPP", &Song::maxPP);
  f.Add("bpm", &Song::bpm);
}

Song::Song() = default;
// Unlike CopyOf, this takes every field; the address collection and the sprites are still shared
// through their pointers.
Song::Song(const Song&) = default;
// The moved-from song is left with a null songUrlCollection, so its asset and cache methods must
// not be called until it is assigned again.
Song::Song(Song&&) noexcept = default;
Song& Song::operator=(const Song&) = default;
Song& Song::operator=(Song&&) noexcept = default;
Song::~Song() = default;

}  // namespace game
