#pragma once
// Brings the song catalogue up to date once per run: when remote
// configuration has answered, it fetches the main catalogue (a catalogue
// archive) from the network or the copy cached on the device, checks it,
// installs it as the level controller's song list and tells its listeners;
// then the ads catalogue the same way. The address a catalogue came from is
// remembered only once that catalogue is installed, so a failed or rejected
// download is fetched again on the next run rather than taken from a copy
// that belongs to another address.
#include <functional>
#include <memory>
#include <string>

#include "content/songs/SongData.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace game {

class SongDataLoaderController : public engine::CopyableComponent<SongDataLoaderController, engine::Behaviour> {
 public:
  static constexpr const char* kObjectName = "SongDataLoaderController";
  std::string TypeName() const override { return "SongDataLoaderController"; }

  static inline SongDataLoaderController* ins = nullptr;
  // Whether this run's remote configuration has loaded. None: the
  // platform's remote configuration has answered this run's fetch (ready or
  // not; a failed fetch leaves the built-in settings).
  static inline std::function<bool()> isRemoteConfigLoaded;

  std::shared_ptr<SongData> defaultSongData;
  std::shared_ptr<SongData> defaultSongDataAds;
  bool isStartDownloadSongData = false;
  bool isDownloadedSongData = false;
  bool isStartDownloadSongDataAds = false;
  bool isDownloadedSongDataAds = false;
  bool isSkipDownload = false;
  engine::Event<> onDownloadedSongData;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnSongDataLoaded(bool fromCache);
  void OnSongDataLoadFailed();
  void OnSongDataAdsLoaded(bool fromCache);
  void OnSongDataAdsLoadFailed();
  static void ShowSongDataProgress(float progress);
  static std::string ProgressText(float progress);

  static bool IsCatalogueAssetName(const std::string& name) { return SongData::IsCatalogueAssetName(name); }
  static bool IsUnsourcedSong(const Song& song);

  // The kept loader of the running game, made (with the built-in catalogues)
  // when there is none.
  static SongDataLoaderController* EnsureInstance();

 private:
  bool RemoteConfigLoaded();
  // The catalogue in the cached file; none (logged) when it does not read.
  static std::shared_ptr<SongData> OpenCatalogue(const std::string& path, const std::string& what);

  // The address each download started with, stored once its catalogue installs.
  std::string pendingUrl_;
  std::string pendingAdsUrl_;
};

}  // namespace game
