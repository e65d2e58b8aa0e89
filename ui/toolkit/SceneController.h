#pragma once
// Base of every screen controller: the scene-change operations, over the
// one table of scene names (SceneNames, whose names it inherits).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "base/sceneflow/SceneNames.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"

namespace game {
using namespace engine;

class DoTrigger;
class Song;

class SceneController : public Behaviour, public SceneNames {
 public:
  // Out of line: every screen controller's teardown runs it.
  ~SceneController() override;
  // Set in the scene: fired before leaving, then the wait before the
  // loading screen comes up.
  std::vector<Ref<DoTrigger>> listTrigger;
  float delayTimeBeforeLoading = 0;
  // The sub-screen panels of this scene, found by object name.
  std::vector<Ref<GameObject>> subScenes;

  // Scene change behind the loading screen; at most one per controller.
  void LoadScene(const std::string& scene);
  // At once: no loading screen, triggers or advertisement.
  void ChangeScene(const std::string& scene);
  virtual void ReloadScene();
  // A non-empty name opens and remembers that panel; empty text re-opens
  // the one remembered for the active scene.
  virtual void OpenSubScreen(const std::string& subScene);
  void OnCloseSubScreen();
  // The preloaded scene may become active (after an advertisement, maybe).
  virtual void AllowActiveScene();

  static void SetScreenOrientation(const std::string& scene);
  static bool IsSceneCanGetRewardFromBannerAd(const std::string& scene);
  // `cause`: why the download failed in the player's words (a key of the
  // translation table, as the delivery gives it), shown with the ids.
  // OK goes home, or closes the popup and runs `onOk` when one is given.
  static void DownloadSongFailPopup(const Song& song, const std::string& cause = "", std::function<void()> onOk = {});

  bool isLoadingSceneStarted() const { return isLoadingScene; }
  const std::shared_ptr<SceneLoadOperation>& currentLoadOperation() const { return loadOperation; }
  const std::string& currentSubScreenName() const { return currentSubScreen; }

  void RemapRefs(const RefRemap& remap) override;

 protected:
  SceneController() = default;
  SceneController(const SceneController& other)
      : Behaviour(other),
        listTrigger(other.listTrigger),
        delayTimeBeforeLoading(other.delayTimeBeforeLoading),
        subScenes(other.subScenes) {}

  void Awake() override;
  void Start() override;
  // Runs with the panel's name, the remembered one too, before it shows.
  virtual void BeforeSubScreenShown(const std::string& /*name*/) {}

  // The song start: prepare the song (download, advertisement), hand it to
  // the level controller and, when asked, change to the mode's game scene.
  // Returned unstarted; the caller runs it on its own component.
  Routine LoadGameScene(std::shared_ptr<Song> song, GameMode mod, Difficulty mode, bool isTryWeek, bool isContinueGame,
                        bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb, bool isShowShortAds,
                        std::function<void(float)> onProgress);

  bool isLoadingScene = false;
  std::shared_ptr<SceneLoadOperation> loadOperation;
  std::string currentSubScreen;

 private:
  Routine LoadSceneRoutine(std::string scene);
  Routine PreloadScene(std::string scene);
  void FireTriggers();
  void AllowActivation();
  static void ShowSceneLoadFailed(const std::string& scene);
};

}  // namespace game
