#include "content/delivery/AssetDeliveryDownload.h"

#include "content/delivery/StageMapBuilder.h"
#include "content/util/DebugLogger.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/settings/Settings.h"
#include "progression/economy/PlayerDataStore.h"

namespace game {

using namespace engine;

namespace {

GameObject* FindBelow(GameObject* root, const std::string& name) {
  Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->name == name) return child;
    if (GameObject* deeper = FindBelow(child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

AssetDeliveryDownload& AssetDeliveryDownload::Instance() {
  static AssetDeliveryDownload* instance = [] {
    auto* s = new AssetDeliveryDownload();
    EngineStatics::OnReset([s] { s->Reset(); });
    return s;
  }();
  return *instance;
}

AssetDeliveryDownload::AssetDeliveryDownload() { Reset(); }

void AssetDeliveryDownload::Reset() {
  isDone = false;
  diagnosticsOn = PlayerDataStore::debugMode;
  loadedDifficulty = Difficulty::normal;
  lastSong.reset();
  currentBundle_.reset();
  loadedBundles_.clear();
}

void AssetDeliveryDownload::SetLoadedBundle(const std::shared_ptr<Song>& song) {
  auto bundle = std::make_shared<Bundle>();
  bundle->songId = song->id;
  currentBundle_ = bundle;
  isDone = true;
  lastSong = song;
  loadedDifficulty = Song::gameDifficultMode();
  loadedBundles_.push_back(bundle);
  DebugLogger::LogInfo("All asset packs loaded");
}

AssetDeliveryDownload::Bundle& AssetDeliveryDownload::BundleFor(const std::string& songId) {
  if (currentBundle_ && currentBundle_->open && currentBundle_->songId == songId) return *currentBundle_;
  for (auto& b : loadedBundles_)
    if (b->open && b->songId == songId) return *b;
  // Built-in maps asked for without opening the song still count as loaded, so an unload frees them.
  auto bundle = std::make_shared<Bundle>();
  bundle->songId = songId;
  loadedBundles_.push_back(bundle);
  return *bundle;
}

Routine AssetDeliveryDownload::CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset,
                                                   bool unloadAllLoadedObjects, std::function<void(float)> onProgress) {
  (void)autoUnloadAsset;  // only the store's asset packs unload first, and they are not delivered here
  (void)unloadAllLoadedObjects;
  if (!song) co_return;
  DebugLogger::LogInfo("CheckAndDownloadMap : last  song id : " + (lastSong ? lastSong->id : std::string("null")) +
                       " song id : " + song->id + " current asset : " +
                       (currentBundle_ && currentBundle_->open ? "True" : "False"));
  const Difficulty now = Song::gameDifficultMode();
  if (lastSong && lastSong->id == song->id && currentBundle_ && currentBundle_->open &&
      song->GetCachedAssetPath(now) == song->GetCachedAssetPath(loadedDifficulty)) {
    if (onProgress) onProgress(1);
    co_return;
  }
  if (song->isIncludeInBuild) {
    if (!SafePath::IsSafeId(song->id)) {
      Debug::LogError("Song id \"" + song->id + "\" is not a safe file name");
      if (onProgress) onProgress(1);
      co_return;
    }
    DebugLogger::LogInfo("Load from streaming asset : maps/" + song->id);
    SetLoadedBundle(song);
    GetMap(*song);  // the bundle holds the built map from now on
    if (onProgress) onProgress(1);
    co_return;
  }
  if (!song->NeedToDownloadAsset() && GetMap(*song)) {
    lastSong = song;
    if (onProgress) onProgress(1);
    co_return;
  }
  DebugLogger::LogInfo("This song is load from server");
  co_await FailDelivery(song, onProgress);
}

Routine AssetDeliveryDownload::FailDelivery(std::shared_ptr<Song> song, std::function<void(float)> onProgress) {
  isDone = false;
  co_await NextFrame();
  isDone = true;
  Debug::LogError("Couldn't load pack " + song->weekId + " : Not support asset delivery");
  if (onProgress) onProgress(1);
}

GameObject* AssetDeliveryDownload::GetMap(const Song& song) {
  if (!SafePath::IsSafeId(song.id)) {
    Debug::LogError("Song id \"" + song.id + "\" is not a safe file name");
    return nullptr;
  }
  const Difficulty d = Song::gameDifficultMode();
  if (GameObject* map = FindMapAsset(song.GetDifficultyKey(), song.isIncludeInBuild, song.id)) return map;
  if (d != Difficulty::normal)
    if (GameObject* map = FindMapAsset(song.id, song.isIncludeInBuild, song.id)) return map;
  if (song.isIncludeInBuild) Debug::LogError("Stage map maps/" + song.id + ".json not found");
  return nullptr;
}

GameObject* AssetDeliveryDownload::FindMapAsset(const std::string& name, bool builtIn, const std::string& songId) {
  if (GameObject* found = GetMapAssetFromBunlde(name)) return found;
  if (!builtIn || !SafePath::IsSafeId(name)) return nullptr;
  auto file = SafePath::JoinRelative(Application::streamingAssetsPath(), "maps/" + name + ".json");
  if (!file || !File::Exists(*file)) return nullptr;
  GameObject* map = StageMapBuilder::LoadTemplate("maps/" + name);
  if (!map) return nullptr;
  Bundle& bundle = BundleFor(songId.empty() ? name : songId);
  bool known = false;
  for (auto& [key, o] : bundle.objects) known = known || (key == name && o.get() == map);
  if (!known) bundle.objects.emplace_back(name, map);
  return map;
}

GameObject* AssetDeliveryDownload::GetMapAssetFromBunlde(const std::string& name) {
  if (!currentBundle_ || !currentBundle_->open) return nullptr;
  // Templates by their file's id (a difficulty's map file may call its
  // object anything), then parts of them by object name.
  for (auto& [key, o] : currentBundle_->objects)
    if (o && key == name) return o.get();
  for (auto& [key, o] : currentBundle_->objects)
    if (o)
      if (GameObject* part = FindBelow(o.get(), name)) return part;
  return nullptr;
}

void AssetDeliveryDownload::UnloadAllCurrentAssets(const Song& song) {
  if (lastSong && lastSong->id == song.id) return;
  for (auto& b : loadedBundles_) {
    for (auto& [key, o] : b->objects)
      if (o) DestroyImmediate(o.get());
    b->objects.clear();
    b->open = false;
  }
  loadedBundles_.clear();
}

bool AssetDeliveryDownload::IsDownloaded(const Song& song) {
  if (song.NeedToDownloadAsset()) {
    auto path = song.GetCachedAssetPath(Song::gameDifficultMode());
    return path && File::Exists(*path);
  }
  if (!diagnosticsOn) return false;
  return Settings::GetInt("IsDownloaded" + song.weekId, 0) >= 1 || song.isIncludeInBuild;
}

bool AssetDeliveryDownload::IsLoaded(const Song& song) {
  if (song.isIncludeInBuild) return true;
  const bool open = currentBundle_ && currentBundle_->open && lastSong && lastSong->id == song.id;
  if (open && song.GetCachedAssetPath(Song::gameDifficultMode()) == song.GetCachedAssetPath(loadedDifficulty)) return true;
  if (song.NeedToDownloadAsset()) {
    auto path = song.GetCachedAssetPath(Song::gameDifficultMode());
    return path && File::Exists(*path);
  }
  return open;
}

std::vector<GameObject*> AssetDeliveryDownload::CurrentObjects() const {
  std::vector<GameObject*> out;
  if (currentBundle_ && currentBundle_->open)
    for (auto& [key, o] : currentBundle_->objects)
      if (o) out.push_back(o.get());
  return out;
}

}  // namespace game
