/*
 * Keeps small pieces of player and song state as keyed values in the settings and answers
 * questions about the level controller's song list. Lists of ids are stored as one comma-joined
 * string, so an id must not contain a comma. Song queries walk the list in its own order and find
 * nothing while there is no controller. Downloaded song files are looked up under the persistent
 * data path, and coin purchases are kept as a JSON array under a single key.
 */
#include "core/play/level/GameStatic.h"

#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "content/songs/SongFiles.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Str.h"

namespace game {

using engine::Settings;

namespace {
// Write and save go together, so the value does not wait for some later save to be kept.
void SetIntSaved(const std::string& key, int v) {
  Settings::SetInt(key, v);
  Settings::Save();
}
void SetStringSaved(const std::string& key, const std::string& v) {
  Settings::SetString(key, v);
  Settings::Save();
}
std::vector<std::string> SplitList(const std::string& text) {
  // Empty text stands for a list with no entries, so that case never reaches Split.
  if (text.empty()) return {};
  return engine::Str::Split(text, ',');
}
const LevelController::SongList& CurrentList() {
  // A static empty list lets the function return a reference even with no controller, which spares
  // the callers a null check.
  static const LevelController::SongList empty;
  return LevelController::ins ? LevelController::ins->listSong : empty;
}
// The player progress store's rule, asked once per song a walk visits.
bool Unlocked(GameMode mode, const Song& s) {
  return PlayerDataStore::IsSongUnlocked(mode, s.id, static_cast<int>(s.unlockType));
}
}  // namespace

int GameStatic::getTotalNumberSongUnlock() { return Settings::GetInt("total_number_song_unlock", 0); }
void GameStatic::setTotalNumberSongUnlock(int count) { SetIntSaved("total_number_song_unlock", count); }
void GameStatic::countTotalNumberSongUnlock() { setTotalNumberSongUnlock(getTotalNumberSongUnlock() + 1); }

// The stored order is oldest to newest. With a limit of 3, "a,b,c" and a new "d" become "b,c,d".
// An id already in the list is added again, not moved.
void GameStatic::setLastSongsUnlock(const std::string& songId) {
  std::vector<std::string> list = getListLastSongsUnlock();
  std::string text;
  if (list.empty()) {
    text = songId;
  } else {
    int n = GameConfig::NUMBER_SONG_LAST_UNLOCK;
    size_t from = static_cast<int>(list.size()) < n ? 0 : 1;  // drop the oldest once full
    for (size_t i = from; i < list.size(); ++i) text += list[i] + ",";
    text += songId;
  }
  setListLastSongsUnlock(text);
}

std::vector<std::string> GameStatic::getListLastSongsUnlock() {
  return SplitList(Settings::GetString("last_songs_unlock", ""));
}
void GameStatic::setListLastSongsUnlock(const std::string& text) { SetStringSaved("last_songs_unlock", text); }

// Updates both records of an unlock, the recent list and the running total; calling just one of
// the setters would let them drift apart.
void GameStatic::RecordUnlock(const std::string& songId) {
  setLastSongsUnlock(songId);
  countTotalNumberSongUnlock();
}
int GameStatic::getHighScoreStar(const std::string& songId) { return Settings::GetInt("high_score_star_" + songId, 0); }

// The same constant follows the id here and precedes it in MakeKeyForBouncewayMode. That position
// is all that keeps the two modes' keys apart, and changing either would lose touch with values
// stored under the old key.
std::string GameStatic::MakeKeyForTwoDrummelMode(const std::string& songId) { return songId + PREFIX_TWO_DRUMMEL; }
std::string GameStatic::MakeKeyForBouncewayMode(const std::string& songId) { return PREFIX_TWO_DRUMMEL + songId; }
std::string GameStatic::MakeKeyForShottingGameMode(const std::string& songId) { return PREFIX_SHOTTING_GAME + songId; }
std::string GameStatic::MakeKeyForCharacterTestMode(const std::string& songId, const std::string& characterName) {
  return PREFIX_CHARACTER_TEST + characterName + "-" + songId;
}

std::shared_ptr<Song> GameStatic::getSongByID(const std::string& id) const {
  for (const auto& s : CurrentList())
    if (s->id == id) return s;
  return nullptr;
}

// Null means either that the id is the last song or that it is not in the list; callers can't tell
// which.
std::shared_ptr<Song> GameStatic::getNextSong(const std::string& id) const {
  const auto& list = CurrentList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]->id == id) return i + 1 < list.size() ? list[i + 1] : nullptr;
  return nullptr;
}

std::shared_ptr<Song> GameStatic::getPreviousSong(const std::string& id) const {
  const auto& list = CurrentList();
  // Starts at 1 because the first song has none before it; its id is never matched and gives null,
  // as an unknown id does.
  for (size_t i = 1; i < list.size(); ++i)
    if (list[i]->id == id) return list[i - 1];
  return nullptr;
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongLocked(GameMode mode) const {
  std::vector<std::shared_ptr<Song>> out;
  for (const auto& s : CurrentList())
    if (!Unlocked(mode, *s)) out.push_back(s);
  return out;
}

std::vector<std::shared_ptr<Song>> GameStatic::getListSongUnLocked(GameMode mode) const {
  std::vector<std::shared_ptr<Song>> out;
  for (const auto& s : CurrentList())
    if (Unlocked(mode, *s)) out.push_back(s);
  return out;
}

// Takes locked songs in list order. The excluded id does not use up the count: with a, b and c
// locked, excluding a and asking for 2 gives b and c. Fewer come back when the list runs out, and
// none for a count of 0 or less.
std::vector<std::string> GameStatic::getListSongIDToUnlock(GameMode mode, const std::string& excludeId,
                                                           int count) const {
  std::vector<std::string> out;
  for (const auto& s : CurrentList()) {
    if (static_cast<int>(out.size()) >= count) break;
    if (s->id == excludeId) continue;
    if (!Unlocked(mode, *s)) out.push_back(s->id);
  }
  return out;
}

// Gives the index just before the first locked song: if that is at 3, the result is 2. The result
// is also 0 when the first locked song is at 0 or 1, when nothing is locked and when the list is
// empty, so 0 alone does not show that a lock exists.
int GameStatic::getFirstSongLock(GameMode mode) const {
  const auto& list = CurrentList();
  for (size_t i = 0; i < list.size(); ++i)
    if (!Unlocked(mode, *list[i])) return i == 0 ? 0 : static_cast<int>(i) - 1;
  return 0;
}

bool GameStatic::HasSongAudioFile(const Song& song) const {
  auto path = SongFiles::Join(engine::Application::persistentDataPath() + "/MusicData", song.GetFileName() + ".mp3");
  // Join may yield no path for a name, which counts as having no file.
  return path && engine::File::Exists(*path);
}

// Built-in ids match regardless of case and need no file on disk; for others the description file
// must exist.
bool GameStatic::hasSongData(const std::string& id) const {
  for (const auto& known : builtInSongIds)
    if (engine::Str::EqualsIgnoreCase(known, id)) return true;
  auto path = SongFiles::Join(engine::Application::persistentDataPath(), id + ".json");
  return path && engine::File::Exists(*path);
}

void GameStatic::setSongName(const std::string& songId, const std::string& name) {
  SetStringSaved("song_name_" + songId, name);
}
std::string GameStatic::getSongName(const std::string& songId) const {
  return Settings::GetString("song_name_" + songId, "");
}
void GameStatic::setSingerName(const std::string& songId, const std::string& name) {
  SetStringSaved("singer_name_" + songId, name);
}
std::string GameStatic::getSingerName(const std::string& songId) const {
  return Settings::GetString("singer_name_" + songId, "");
}
void GameStatic::setSongInfo(const std::string& songId, const std::string& json) {
  SetStringSaved("song_info_" + songId, json);
}
// Nothing stored and stored text that is not a JSON object both give nullopt, but only the second
// is logged. A caller that gets a value can rely on it being an object.
std::optional<engine::JsonNode> GameStatic::getSongInfo(const std::string& songId) {
  std::string text = Settings::GetString("song_info_" + songId, "");
  if (text.empty()) return std::nullopt;
  auto parsed = engine::Json::Parse(text);
  if (!parsed || !parsed->IsObject()) {
    engine::Debug::LogWarning("Stored song info of " + songId + " is not a JSON object");
    return std::nullopt;
  }
  return std::move(*parsed);
}

void GameStatic::SetRecentAddNewSongsFlag(int value) { SetIntSaved("recent_add_new_songs", value); }
void GameStatic::setListSongsExtra(const std::string& text) { SetStringSaved("list_song_extra_id", text); }
// Appends without looking for duplicates: "3,8" and 5 become "3,8,5". The first id is stored
// alone, as a leading comma would add an empty entry. The flag marks that songs were added.
void GameStatic::addSongExtra(const std::string& songId) {
  std::string stored = Settings::GetString("list_song_extra_id", "");
  setListSongsExtra(stored.empty() ? songId : stored + "," + songId);
  Settings::SetInt("recent_add_new_songs", 1);
}
std::vector<std::string> GameStatic::getListSongsExtra() const {
  return SplitList(Settings::GetString("list_song_extra_id", ""));
}
void GameStatic::setupStatusListSong(int version) { SetIntSaved("setup_song_data_version", version); }
// A later setup covers earlier ones: stored version 4 satisfies 3 and 4 but not 5. With nothing
// stored the version counts as 0.
bool GameStatic::isSetupStatusListSong(int version) const {
  return Settings::GetInt("setup_song_data_version", 0) >= version;
}
void GameStatic::setClickAdsID(int id, int value) { SetIntSaved("click_ads_" + std::to_string(id), value); }
bool GameStatic::isClickAdsID(int id) { return Settings::GetInt("click_ads_" + std::to_string(id), 0) != 0; }
void GameStatic::setBannedStatus(int value) { SetIntSaved("is_banned", value); }
// Only the value 1 counts as banned, whereas isClickAdsID accepts anything but 0.
bool GameStatic::isBanned() const { return Settings::GetInt("is_banned", 0) == 1; }

namespace {
// The result is an array in every case, so logBuyCoin can append without checking. The ordered
// type keeps the fields of an entry in the order they were written.
nlohmann::ordered_json StoredCoinLog() {
  std::string text = Settings::GetString("log_buy_coin_data", "");
  if (text.empty()) return nlohmann::ordered_json::array();
  auto parsed = engine::Json::ParseOrderedDocument(text);
  if (!parsed || !parsed->is_array()) {
    // A damaged log starts over rather than stopping the purchase flow.
    engine::Debug::LogWarning("Stored coin purchase log is not a JSON array");
    return nlohmann::ordered_json::array();
  }
  return std::move(*parsed);
}
}  // namespace

engine::JsonNode GameStatic::getLogBuyCoinData() { return engine::JsonNode(StoredCoinLog()); }

// Reads the whole log, adds one entry and writes it all back, so the cost grows with the log until
// clearLogBuyCoinData empties it. If the stored text was damaged, this write replaces it with a
// log holding just the new entry.
void GameStatic::logBuyCoin(const std::string& packId, int coinAdd, int playerCoin, const std::string& transactionId) {
  auto log = StoredCoinLog();
  nlohmann::ordered_json entry;
  entry["pack_id"] = packId;
  entry["coin_add"] = coinAdd;
  entry["player_coin"] = playerCoin;
  entry["transaction_id"] = transactionId;
  log.push_back(entry);
  SetStringSaved("log_buy_coin_data", log.dump());
}

void GameStatic::clearLogBuyCoinData() {
  // With the key gone the next read gives an empty array, so no empty log has to be written.
  Settings::DeleteKey("log_buy_coin_data");
  Settings::Save();
}

void GameStatic::openStore() { engine::Application::OpenURL(GameConfig::GAME_URL()); }

}  // namespace game
