#pragma once
// The one service that knows which song's stage content is open. A song
// built into the game has its "bundle" in the assets folder: its map file
// ("maps/<id>.json", or one per difficulty) and what that file names. Map
// templates are built once per song and kept until the content is unloaded;
// callers Instantiate copies of them. Songs that would need a download have
// no delivery in this build: their maps are never found.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/songs/Song.h"
#include "core/play/level/LevelModes.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

class AssetDeliveryDownload {
 public:
  static AssetDeliveryDownload& Instance();

  // Makes the song's content available: a built-in song's bundle is opened
  // (its map built) and the routine ends at once with progress 1. A song
  // that is not built in fails its delivery one frame later (logged).
  engine::Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, bool unloadAllLoadedObjects,
                                      std::function<void(float)> onProgress);
  // The song's map template (inactive) for the current difficulty, else,
  // off normal, the one under the bare id; none when neither exists.
  engine::GameObject* GetMap(const Song& song);
  // The object of that name in the open bundle: a map template by its file's
  // id, else a part of one by object name; none when no bundle is open.
  engine::GameObject* GetMapAssetFromBunlde(const std::string& name);
  // The open bundle first, then for a built-in song the map file of that
  // name, kept with the bundle of `songId` (the name itself when empty).
  engine::GameObject* FindMapAsset(const std::string& name, bool builtIn, const std::string& songId = "");
  // Destroys every loaded template unless they belong to that same song.
  void UnloadAllCurrentAssets(const Song& song);
  // Whether a song that downloads its content has it on the device; other
  // songs only with the diagnostic switch (callers test isIncludeInBuild).
  bool IsDownloaded(const Song& song);
  // Built in, or its bundle is the open one.
  bool IsLoaded(const Song& song);

  bool isDone = false;
  // Copy of the debug switch taken when the service was made.
  bool diagnosticsOn = false;
  Difficulty loadedDifficulty = Difficulty::normal;
  std::shared_ptr<Song> lastSong;

  // Templates of the open bundle, in the order they were built (for tests and tools).
  std::vector<engine::GameObject*> CurrentObjects() const;
  size_t LoadedBundleCount() const { return loadedBundles_.size(); }

 private:
  struct Bundle {
    std::string songId;
    bool open = true;
    // Each template under the name it was asked for (the map file's id).
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> objects;
  };

  AssetDeliveryDownload();
  void Reset();
  void SetLoadedBundle(const std::shared_ptr<Song>& song);
  Bundle& BundleFor(const std::string& songId);
  engine::Routine FailDelivery(std::shared_ptr<Song> song, std::function<void(float)> onProgress);

  std::shared_ptr<Bundle> currentBundle_;
  std::vector<std::shared_ptr<Bundle>> loadedBundles_;
};

}  // namespace game
