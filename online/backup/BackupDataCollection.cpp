/*
 * Gathers the player's stored settings into one upload body and later removes those that were
 * sent. CollectBackupData fills backupDatas, ToJson writes that list with the request's identity
 * fields, and DeleteLocalData walks the same list, so they run in that order on one object. The
 * unlock keys are rebuilt from the catalogues of characters, notes, songs and custom objects, so
 * this code asks for an unlock only if its item is in a catalogue.
 */
#include "online/backup/BackupDataCollection.h"

#include <nlohmann/json.hpp>

#include "base/store/BackupKeySequence.h"
#include "base/store/LevelState.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/json/Json.h"

namespace game {

namespace {

// The type code says how a setting is read. It travels with the entry into the JSON and into the
// second read before deletion, so it has to match how the key was stored.
constexpr int kBackupInt = static_cast<int>(TypeCode::Int32);
constexpr int kBackupFloat = static_cast<int>(TypeCode::Single);
constexpr int kBackupText = static_cast<int>(TypeCode::String);
constexpr int kDifficultyCount = 4;  // easy, normal, hard, hell

// The prefix "PT-" adds one unlock key for each id and then the single key "PT-InUseCharacter",
// which is asked for even when ids is empty.
void GatherUnlocks(std::vector<std::shared_ptr<BackupData>>& into, const std::string& prefix,
                   const std::vector<std::string>& ids) {
  for (const std::string& id : ids)
    into.push_back(BackupData::ReadFromSettings(PlayerDataStore::GetResourceUnlockKey(prefix, id), kBackupInt));
  into.push_back(BackupData::ReadFromSettings(prefix + "InUseCharacter", kBackupText));
}

// A null collection gives no ids and null records are passed over, so neither stops the backup.
template <class Collection>
std::vector<std::string> IdsOf(const std::shared_ptr<Collection>& collection) {
  std::vector<std::string> ids;
  if (!collection) return ids;
  for (const auto& record : collection->Collection())
    if (record) ids.push_back(record->Id());
  return ids;
}

}  // namespace

BackupDataCollection::BackupDataCollection(std::string backupDataId_) : backupDataId(std::move(backupDataId_)) {}

void BackupDataCollection::CollectBackupData() {
  std::vector<std::shared_ptr<BackupData>> all;
  for (IApplicationStorage& storage : ApplicationStorageRegistry::Instance().AllStorages())
    for (std::shared_ptr<BackupData>& item : storage.CollectBackupData()) all.push_back(std::move(item));
  for (const std::shared_ptr<BackupData>& item : PlayerDataStore::GetBackupData()) all.push_back(item);

  SelectedCharacterResource& characters = SelectedCharacterResource::Instance();
  // The heroes' prefix is empty, so their selection lies under plain "InUseCharacter", while the
  // opponents' lies under "OP-InUseCharacter".
  const std::pair<const char*, const char*> kCharacterKinds[] = {
      {"PT-", "partners"}, {"", "heroes"}, {"OP-", "opponents"}};
  for (const auto& [prefix, name] : kCharacterKinds) {
    std::vector<std::string> ids;
    if (auto collection = characters.GetCollection(name))
      for (const auto& c : collection->Resources())
        if (c) ids.push_back(c->Id());
    GatherUnlocks(all, prefix, ids);
  }

  // Notes do not go through GatherUnlocks because each one also has colour keys, which are read as
  // floats.
  for (const std::string& id : IdsOf(SelectedNoteResource::Instance().NoteCollection())) {
    all.push_back(BackupData::ReadFromSettings(PlayerDataStore::GetResourceUnlockKey("NOTE-", id), kBackupInt));
    for (const std::string& colour : PlayerDataStore::GetNoteColorKeys(id))
      all.push_back(BackupData::ReadFromSettings(colour, kBackupFloat));
  }
  all.push_back(BackupData::ReadFromSettings("NOTE-InUseCharacter", kBackupText));

  // Read once and used twice: for the unlocks here and for the ratings below, where a song adds
  // four keys per game mode.
  const std::vector<LevelSongRef> songs = LevelState::SongList();
  for (const LevelSongRef& song : songs) {
    all.push_back(BackupData::ReadFromSettings(PlayerDataStore::GetResourceUnlockKey("MAP-", song.id), kBackupInt));
    all.push_back(BackupData::ReadFromSettings(PlayerDataStore::GetResourceUnlockKey("SONG-", song.id), kBackupInt));
  }
  all.push_back(BackupData::ReadFromSettings("MAP-InUseCharacter", kBackupText));
  all.push_back(BackupData::ReadFromSettings("SONG-InUseCharacter", kBackupText));

  GatherUnlocks(all, "healthbar-", IdsOf(SelectedHealthBarResource::Instance().healthBarCollection));
  GatherUnlocks(all, "toucheffect-", IdsOf(SelectedTouchEffectResource::Instance().touchEffectCollection));
  GatherUnlocks(all, "combotext-", IdsOf(SelectedComboTextResource::Instance().comboTextCollection));
  GatherUnlocks(all, "countdown-", IdsOf(SelectedCountDownStartGameResource::Instance().countDownStartGameCollection));

  // The rating badges go with the bests they were earned with.
  for (int mode = 0; mode < kGameModeCount; ++mode)
    for (const LevelSongRef& song : songs)
      for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
        all.push_back(
            BackupData::ReadFromSettings(PlayerDataStore::GetRatingKey(song.id, difficulty, mode), kBackupInt));

  // Keys that were never set read as empty and are dropped here. The list is appended to, not
  // cleared, so a second call would hold the entries twice.
  for (std::shared_ptr<BackupData>& item : all)
    if (item && !item->IsEmpty()) backupDatas.push_back(std::move(item));
}

void BackupDataCollection::DeleteLocalData() const {
  for (const std::shared_ptr<BackupData>& item : backupDatas) {
    // The setting is read again at this moment: an entry sent as 100 that now reads 150 stays, and
    // one already gone reads as empty and is skipped.
    const std::shared_ptr<BackupData> now = BackupData::ReadFromSettings(item->key, item->typeCode);
    if (!now->IsEmpty() && now->data == item->data) item->DeleteFromSettings();
  }
}

std::string BackupDataCollection::ToJson() const {
  engine::OrderedJson items = engine::OrderedJson::array();
  for (const std::shared_ptr<BackupData>& item : backupDatas)
    items.push_back({{"data", item->data}, {"key", item->key}, {"typeCode", item->typeCode}});
  const engine::OrderedJson body{{"deviceId", deviceId},
                                 {"gamePackageId", gamePackageId},
                                 {"os", os},
                                 {"backupDatas", std::move(items)},
                                 {"backupDataId", backupDataId}};
  // The output is compact. Bytes that are not valid UTF-8 become the replacement character, where
  // the default handler would throw and lose the whole body.
  return body.dump(-1, ' ', false, engine::OrderedJson::error_handler_t::replace);
}

}  // namespace game
