#pragma once
// The queue that fetches what a song or a character needs before it can be
// played, one item at a time and in the order asked for, while the player
// keeps browsing. Every queued item ends in exactly one report, success or
// failure, with its toast and the requester's callback, and then leaves the
// queue; a download that ends without saying counts as a failure.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/CharacterResource.h"
#include "content/songs/Song.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

class ItemDownloadInfo {
 public:
  virtual ~ItemDownloadInfo() = default;
  bool isDownloaded = false;
  virtual std::string ToString() const = 0;
};

class SongDownloadInfo : public ItemDownloadInfo {
 public:
  using Callback = std::function<void(std::shared_ptr<Song>)>;
  explicit SongDownloadInfo(std::shared_ptr<Song> s) : song(std::move(s)) {}
  SongDownloadInfo(std::shared_ptr<Song> s, Callback success, Callback failure, std::function<void(float)> progress)
      : song(std::move(s)),
        OnSuccess(std::move(success)),
        OnFailure(std::move(failure)),
        OnProgress(std::move(progress)) {}
  std::shared_ptr<Song> song;
  Callback OnSuccess;
  Callback OnFailure;
  std::function<void(float)> OnProgress;
  std::string ToString() const override { return song ? song->songName : std::string(); }
};

class CharacterDownloadInfo : public ItemDownloadInfo {
 public:
  using Callback = std::function<void(std::shared_ptr<CharacterResource>)>;
  explicit CharacterDownloadInfo(std::shared_ptr<CharacterResource> c) : characterResource(std::move(c)) {}
  CharacterDownloadInfo(std::shared_ptr<CharacterResource> c, Callback success, Callback failure,
                        std::function<void(float)> progress)
      : characterResource(std::move(c)),
        OnSuccess(std::move(success)),
        OnFailure(std::move(failure)),
        OnProgress(std::move(progress)) {}
  std::shared_ptr<CharacterResource> characterResource;
  Callback OnSuccess;
  Callback OnFailure;
  std::function<void(float)> OnProgress;  // kept; characters report no progress
  std::string ToString() const override { return "CharacterDownloadInfo"; }
};

// Brings a song's archive onto the device: the song delivery service.
class ISongMapDelivery {
 public:
  virtual ~ISongMapDelivery() = default;
  // Calls onSuccess or onFail (either may be empty) while it runs.
  virtual engine::Routine DownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, std::function<void()> onSuccess,
                                      std::function<void()> onFail, std::function<void(float)> onProgress) = 0;
};

class DownloadManager : public engine::CopyableComponent<DownloadManager, engine::Behaviour> {
 public:
  static constexpr const char* kObjectName = "DownloadManager";
  std::string TypeName() const override { return "DownloadManager"; }

  // The live queue (none before one is made or after it is gone).
  static inline engine::Ref<DownloadManager> Instance;
  // The song delivery (the game's wiring installs it); none: every song
  // download fails a frame later.
  static inline std::shared_ptr<ISongMapDelivery> songDelivery;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // A song or character already queued (or downloading) is ignored, with
  // its new callbacks.
  void DownloadSong(std::shared_ptr<Song> song, SongDownloadInfo::Callback onSuccess,
                    SongDownloadInfo::Callback onFailure, std::function<void(float)> onProgress);
  bool IsDownloadingSong(const std::shared_ptr<Song>& song) const;
  void DownloadCharacter(std::shared_ptr<CharacterResource> character, CharacterDownloadInfo::Callback onSuccess,
                         CharacterDownloadInfo::Callback onFailure, std::function<void(float)> onProgress);
  bool IsDownloadingCharacter(const std::shared_ptr<CharacterResource>& character) const;
  // Any record of a character of that id queued (or downloading).
  bool IsDownloadingCharacterId(const std::string& id) const;

  bool isDownloading() const { return isDownloading_; }
  const std::vector<std::shared_ptr<ItemDownloadInfo>>& listItemDownloads() const { return listItemDownloads_; }

  // The kept queue of the running game, made when there is none.
  static DownloadManager* EnsureInstance();

 private:
  void StartNextDownload();
  engine::Routine DownloadSongRoutine(std::shared_ptr<SongDownloadInfo> record);
  engine::Routine DownloadCharacterRoutine(std::shared_ptr<CharacterDownloadInfo> record);
  void Report(const std::shared_ptr<ItemDownloadInfo>& record, bool success);
  void Remove(const std::shared_ptr<ItemDownloadInfo>& record);

  std::vector<std::shared_ptr<ItemDownloadInfo>> listItemDownloads_;
  bool isDownloading_ = false;
  engine::Coroutine currentRoutine_;
};

// The button that starts a download; the owning screen shows the loading
// icon while its item is queued.
class DownloadButtonUI : public engine::CopyableComponent<DownloadButtonUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "DownloadButtonUI"; }
  engine::Ref<engine::GameObject> iconLoading;
};

}  // namespace game
