#pragma once
// The one service that knows which song's stage content is open. A song
// built into the game has its "bundle" in the assets folder: its map file
// ("maps/<id>.json", or one per difficulty) and what that file names. Every
// other song downloads a song archive from its address into the cache
// ("<data>/bundles/<id><suffix>"); the archive is checked before it is used
// (whole zip, data entries only, its stage map there, the catalogue's
// SHA-256 when given) and a bad one is deleted and counts as a failed
// download. Map templates are built once per song and kept until the content
// is unloaded; callers Instantiate copies of them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/archives/AssetArchive.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameRun;
}  // namespace engine

namespace game {

class HttpError;

class Song;
class IAssetClient;

class AssetDeliveryDownload {
 public:
  // The run's (GameRun): its open bundles end with the run.
  static AssetDeliveryDownload& Instance();

  // The download client: the game installs the gateway's (InstallSongDelivery).
  // Empty, every download logs an error naming the slot and fails.
  static inline std::function<IAssetClient&()> assetClient;
  // Why a whole downloaded archive would not play (empty when it plays);
  // the play's side sets it. Unset, a whole archive counts as downloaded.
  static inline std::function<std::string(const Song&, const std::string& path)> playableCheck;

  // Makes the song's content available: the open bundle, a built-in song's
  // map files, or its archive from the cache or its (main or backup)
  // address, checked and opened. Reports no failure: callers ask IsLoaded
  // or GetMap afterwards. Progress goes to onProgress and the loading text.
  engine::Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, bool unloadAllLoadedObjects,
                                      std::function<void(float)> onProgress);
  // Brings the song's archive onto the device without opening it. Ends
  // with exactly one of onSuccess and onFail (either may be empty).
  engine::Routine DownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, std::function<void()> onSuccess,
                              std::function<void()> onFail, std::function<void(float)> onProgress);
  // The song's map template (inactive) for the current difficulty, else,
  // off normal, the one under the bare id; none when neither exists.
  engine::GameObject* GetMap(const Song& song);
  // The object of that name in the open bundle: a map template by its file's
  // id (built from the archive on first use), an archive's own template, or a
  // part of a built map by object name; none when no bundle is open.
  engine::GameObject* GetMapAssetFromBunlde(const std::string& name);
  // The open bundle first, then for a built-in song the map file of that
  // name, kept with the bundle of `songId` (the name itself when empty).
  engine::GameObject* FindMapAsset(const std::string& name, bool builtIn, const std::string& songId = "");
  // Registers the song's bundle as the open one: an archive, or none for a
  // built-in song's map files.
  void SetLoadedBundle(const std::shared_ptr<Song>& song, std::function<void()> onLoaded,
                       std::shared_ptr<engine::AssetArchive> archive);
  // Store-delivered packs are not delivered here: failCallback runs a frame
  // later. With autoUnloadAsset the open archive is unloaded first.
  void LoadPack(const std::shared_ptr<Song>& song, std::function<void()> onSuccess, std::function<void()> failCallback,
                bool autoUnloadAsset, bool unloadAllLoadedObjects);
  // Unloads every registered bundle (archives and templates) unless the song
  // to keep is the one loaded last.
  void UnloadAllCurrentAssets(const Song& song);
  // Whether a song that downloads its content has it on the device; other
  // songs only with the diagnostic switch (callers test isIncludeInBuild).
  bool IsDownloaded(const Song& song);
  // Built in, or its bundle is the open one, or its archive is on the device.
  bool IsLoaded(const Song& song);

  bool isDone = false;
  // Why the last delivery left its song without content (the web layer's
  // error, the archive check's refusal, a load that failed); empty when the
  // last one succeeded.
  std::string lastFailure;
  // The same cause in the player's words (English, a key of the translation
  // table): the popup shows it, the diagnostic above goes to the log.
  std::string lastFailureShown;
  // Why the open archive's stage map did not build, when it said (a singer
  // the game does not hold); empty otherwise.
  std::string mapFailure;
  static inline const std::string kShownNotOnServer = "The song is not on the server";
  static inline const std::string kShownRefused = "The server refused the download";
  static inline const std::string kShownNoConnection = "The connection to the server failed";
  static inline const std::string kShownDamaged = "The downloaded song is damaged";
  static inline const std::string kShownNotSaved = "The song could not be saved on this device";
  // What the player reads of a failed fetch.
  static const std::string& ShownCause(const HttpError& error);
  // A delivered song whose content was checked but does not load (its map,
  // chart or music): its archive goes, as a failed download's does, and the
  // reason becomes the delivery's failure.
  void DiscardDelivered(const Song& song, const std::string& reason);
  // Copy of the debug switch taken when the service was made.
  bool diagnosticsOn = false;
  Difficulty loadedDifficulty = Difficulty::normal;
  std::shared_ptr<Song> lastSong;

  // Templates of the open bundle, in the order they were built (for tests and tools).
  std::vector<engine::GameObject*> CurrentObjects() const;
  size_t LoadedBundleCount() const { return loadedBundles_.size(); }
  // The open bundle's archive; none for built-in maps or when nothing is open.
  std::shared_ptr<engine::AssetArchive> CurrentArchive() const;

  // The loading screen's line while an archive comes in.
  static std::string DownloadingText(const Song& song, float progress);
  static std::string DownloadedText(const Song& song);
  // ... and while its archive is checked.
  static std::string CheckingText(const Song& song, float progress);

 private:
  struct Bundle {
    std::string songId;
    std::shared_ptr<engine::AssetArchive> archive;  // none: the built-in map files
    bool open = true;
    // Each template under the name it was asked for (the map file's id).
    std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> objects;
    bool IsOpen() const { return open && (!archive || archive->IsAlive()); }
  };

  friend class engine::GameRun;
  AssetDeliveryDownload();
  void Reset();
  bool IsCurrentOpen() const { return currentBundle_ && currentBundle_->IsOpen(); }
  Bundle& BundleFor(const std::string& songId);
  static IAssetClient& Client();
  // Checks the archive at `path` off the main thread; `good` is true when it
  // is there and passed. One that fails is deleted (the failure kept).
  engine::Routine CheckArchive(std::shared_ptr<Song> song, std::string path, std::function<void(float)> onProgress,
                               std::shared_ptr<bool> good);
  static engine::Routine PackRoutine(std::shared_ptr<Song> song, std::function<void()> failCallback);
  static void RecordDownloadTime(const Song& song);

  std::shared_ptr<Bundle> currentBundle_;
  std::vector<std::shared_ptr<Bundle>> loadedBundles_;
};

}  // namespace game
