// Two of the backup and profile screens' costs, each beside its floor:
// gathering a backup over a 1,000-song catalogue (every song's map and song
// unlocks stored) against reading the same keys straight from the settings,
// and the avatar popup's search over 2,000 character icons, typed into its
// field, against a plain substring filter of the icon names.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "bench/SongCatalogue.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/InputField.h"
#include "online/backup/BackupDataCollection.h"
#include "ui/profile/SelectPlayerAvatarPopup.h"

using namespace engine;
using namespace game;

namespace {

constexpr size_t kBackupSongs = 1000;
constexpr int kAvatarIcons = 2000;

LevelController* FreshLevel() {
  EngineLoop::ResetEngine();
  Settings::UseInMemory();
  GameConfig::ResetToDefaults();
  GameConfig::IS_CALL_API_REQUEST = 0;
  return GameObject::Create("LevelController")->AddComponent<LevelController>();
}

// A player who unlocked every map and song of a 1,000-song catalogue.
void BackupCatalogue() {
  LevelController* level = FreshLevel();
  std::vector<std::shared_ptr<Song>> songs = bench_songs::Catalogue();
  songs.resize(kBackupSongs);
  level->songDataAds = nullptr;
  level->allSongs = songs;
  level->UpdateListSong();
  for (const auto& s : songs) {
    Settings::SetInt(PlayerDataStore::GetResourceUnlockKey("MAP-", s->id), 1);
    Settings::SetInt(PlayerDataStore::GetResourceUnlockKey("SONG-", s->id), 1);
  }
  PlayerDataStore::SetPlayerCoin(777);
}

void BM_BackupGather(benchmark::State& state) {
  BackupCatalogue();
  size_t gathered = 0;
  for (auto _ : state) {
    BackupDataCollection collection("bench-backup");
    collection.CollectBackupData();
    gathered = collection.backupDatas.size();
    benchmark::DoNotOptimize(gathered);
  }
  state.counters["keys"] = static_cast<double>(gathered);
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_BackupGather)->Unit(benchmark::kMicrosecond);

// The floor: the keys one gathering found, read straight as whole numbers or texts.
void BM_BackupKeysReadDirectly(benchmark::State& state) {
  BackupCatalogue();
  BackupDataCollection once("bench-backup");
  once.CollectBackupData();
  std::vector<std::pair<std::string, SettingKind>> keys;
  for (const auto& item : once.backupDatas) keys.emplace_back(item->key, Settings::KindOf(item->key));
  for (auto _ : state) {
    size_t length = 0;
    for (const auto& [key, kind] : keys)
      length +=
          kind == SettingKind::Int ? std::to_string(Settings::GetInt(key)).size() : Settings::GetString(key).size();
    benchmark::DoNotOptimize(length);
  }
  state.counters["keys"] = static_cast<double>(keys.size());
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_BackupKeysReadDirectly)->Unit(benchmark::kMicrosecond);

// 2,000 icons named from three syllables, each of a song, singer and week.
std::shared_ptr<SongData> AvatarIcons() {
  static const char* const syllables[] = {"glo", "ra", "mi", "zen", "bea", "to", "nix", "pal", "vo", "ki"};
  auto data = std::make_shared<SongData>();
  auto texture = std::make_shared<Texture2D>(4, 4);
  for (int i = 0; i < kAvatarIcons; ++i) {
    const std::string name =
        std::string(syllables[i % 10]) + syllables[(i / 10) % 10] + syllables[(i / 100) % 10] + "-" + std::to_string(i);
    auto icon = Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    icon->name = name;
    data->AddCharacterIconData(icon, name, "song-" + std::to_string(i / 2), "Song " + name, i % 2 ? "Hero" : "Rival",
                               "week-" + std::to_string(i % 40), "");
  }
  return data;
}

void BM_AvatarSearchTyped(benchmark::State& state) {
  LevelController* level = FreshLevel();
  level->songData = AvatarIcons();
  GameObject* canvas = GameObject::CreateUI("AvatarBenchCanvas");
  SelectPlayerAvatarPopup* popup = SelectPlayerAvatarPopup::Build(canvas->transform());
  if (!popup || !popup->searchInputField) {
    state.SkipWithError("no avatar popup");
    return;
  }
  popup->Open();
  EngineLoop::RunFrames(2);
  bool upper = false;
  for (auto _ : state) {
    popup->searchInputField->set_text(upper ? "ZEN" : "zen");  // a change each time
    upper = !upper;
    benchmark::DoNotOptimize(popup->shownRows.size());
  }
  state.counters["rows"] = static_cast<double>(popup->shownRows.size());
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_AvatarSearchTyped)->Unit(benchmark::kMicrosecond);

// The floor: the icon names holding the text, as written.
void BM_AvatarPlainSubstringFilter(benchmark::State& state) {
  FreshLevel();
  std::shared_ptr<SongData> data = AvatarIcons();
  const auto& icons = data->CharacterIconDatas();
  for (auto _ : state) {
    std::vector<const CharacterIconData*> found;
    for (const CharacterIconData& d : icons)
      if (d.IconName.find("zen") != std::string::npos) found.push_back(&d);
    benchmark::DoNotOptimize(found.size());
  }
  EngineLoop::ResetEngine();
}
BENCHMARK(BM_AvatarPlainSubstringFilter)->Unit(benchmark::kMicrosecond);

}  // namespace
