#pragma once
// Base of every screen controller. This file holds the one table of scene
// names: no other code spells a scene name. The scene-change operations are
// added beside it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"

namespace game {
using namespace engine;

class DoTrigger;
class Song;

class SceneController : public Behaviour {
 public:
  static std::string SCENE_HOME;
  static std::string SCENE_MODE_SELECT;
  static std::string SCENE_GAME;
  static std::string SCENE_GAME_LANDSCAPE;
  static std::string SCENE_GAME_HTML5;
  static std::string SCENE_GAME_MUSIC_LOOP;
  static std::string SCENE_WEB_GAME_LIST;
  static std::string SCENE_GAME_NOTE_UP;
  static std::string SCENE_GAME_NOTE_UP_LANDSCAPE;
  static std::string SCENE_GAME_TWO_DRUMMEL;
  static std::string SCENE_GAME_CHALLENGE;
  static std::string SCENE_GAME_BOUNCEWAY;
  static std::string SCENE_GAME_SHOTTING_GAME;
  static std::string SCENE_GAME_CHARACTER_TEST;
  static std::string SCENE_GAME_RESULT;
  static std::string SCENE_CHALLENGE_GAME_RESULT;
  static std::string SCENE_LEADERBOARD;
  static std::string SCENE_TWO_DRUMMEL_GAME_RESULT;
  static std::string SCENE_GAME_CHALLENGE_NOTE_UP;
  static std::string SCENE_GAME_CHALLENGE_BOUNCEWAY;
  static std::string SCENE_GAME_CHALLENGE_SHOOTING_GAME;
  static std::string SCENE_FOOD_GAME_RESULT;
  static std::string SCENE_GAME_CHARACTER_TEST_V2;
  static std::string SCENE_EVENT_REGULAR;
  static std::string SCENE_BEAT_RECORDER;

  // Fills the table from the configuration integers MODE_SELECT_3 and
  // GAME_RESULT. Runs once at start-up; later configuration changes do not
  // rename the scenes unless this is called again.
  static void SetUpSceneNames(int modeSelect3, int gameResult);
  static void SetUpSceneNames();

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
  // `cause`: why the download failed (the web layer's error), shown with the ids.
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
