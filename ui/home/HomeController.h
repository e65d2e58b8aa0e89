#pragma once
// The first scene: runs the start-up (settings, launch count, app-open ad
// with a bounded wait, country lookup, the next scene loaded and held in
// the background, the song catalogue wait the player may skip, the preload
// of the player's looks, the version report, the intro) and lets the player
// enter the mode hub, or on the very first launch the tutorial play.
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/home/MatchedGameEventModel.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class SongDataLoaderController;

class HomeController : public SceneController {
 public:
  std::string TypeName() const override { return "HomeController"; }
  // Real seconds a first start-up waits for the remote configuration.
  static constexpr float kRemoteConfigWait = 5;

  bool isHomeLoaded = false;
  bool isOpenAdsDone = false;
  bool isEnteringGame = false;
  Ref<GameObject> textIntroPrefab;

  // What the start-up routine's steps share.
  struct LoadState {
    bool isShowingDialogConfirmSkipDownloadSong = false;
    Ref<SongDataLoaderController> songDataLoaderController;
    float timeLoading = 0;
  };
  // One wait for the song catalogue.
  struct SkipDownloadState {
    bool isSkipDownloadSongData = false;
    std::shared_ptr<LoadState> shared;
  };

  void EnterGame();
  void OnLoadFreePlayScene(const MatchedGameEventModel& matchedEvent);
  void LoadAndShowOpenAds();
  void OnOpenAdsLoaded();

  // The scene the held load brings (the hub, or the play on a first launch).
  const std::string& targetScene() const { return targetScene_; }
  // The start-up's shared state; none before it began.
  const std::shared_ptr<LoadState>& loadState() const { return loadState_; }

  void Awake() override;
  void Start() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  Routine LoadHomeRoutine();
  Routine LoadOpenAdsRoutine();
  void OnSkipDownload(const std::shared_ptr<SkipDownloadState>& skip);
  void ReleaseHeldScene();

  std::string targetScene_;
  std::shared_ptr<LoadState> loadState_;
};

}  // namespace game
