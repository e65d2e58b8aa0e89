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
#include "engine/routines/Routine.h"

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
  // Why the last fetch of the main catalogue failed (the web layer's error,
  // or why its copy was refused); empty while none has failed.
  std::string songDataError;
  // The toast's words before the cause, when the catalogue cannot be had.
  static constexpr const char* kFailedToast = "The song list could not be downloaded.";
  // The cause as the player reads it (English, a key of the translation table);
  // the web layer's own words go to the log.
  static inline const std::string kShownNotOnServer = "The song list is not on the server";
  static inline const std::string kShownRefused = "The server refused the download";
  static inline const std::string kShownNoConnection = "The connection to the server failed";
  static inline const std::string kShownDamaged = "The downloaded song list is damaged";
  static inline const std::string kShownNotSaved = "The song list could not be saved on this device";
  // What the player reads of a failed fetch's cause (the file client's or the web layer's words).
  static const std::string& ShownFetchCause(const std::string& cause);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnSongDataLoaded(bool fromCache);
  // `shown`: the cause in the player's words; empty: taken from a failed fetch's cause.
  void OnSongDataLoadFailed(const std::string& cause = "", const std::string& shown = "");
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
  // Fetches the main catalogue; `refresh` skips the device copy.
  void DownloadSongData(const std::string& url, bool refresh);
  // The catalogue in the cached file, opened off the main thread; none
  // (logged, with why) when it does not read.
  static engine::Routine OpenCatalogue(std::string path, std::shared_ptr<SongData>* out, std::string* why);
  engine::Routine InstallSongData(bool fromCache);
  // Adds the built-in practice song to a served catalogue that lacks it.
  void KeepPracticeSong(SongData& served) const;
  // Drops a served entry whose id is an earlier served entry's, or a shipped
  // song's while it is not one itself: the two would share the best, the
  // stored flags and the downloaded copy the game keeps by id. A shipped song
  // listed again (in an event's week) stays.
  void DropClashingSongs(SongData& served) const;
  engine::Routine InstallSongDataAds(bool fromCache);

  // The address each download started with, stored once its catalogue installs.
  std::string pendingUrl_;
  std::string pendingAdsUrl_;
  // A device copy that did not read is fetched again once in the same run.
  bool refetched_ = false;
};

}  // namespace game
