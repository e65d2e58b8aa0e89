#pragma once
// Controller of the result scene: which panel shows, the won/lost activity
// queued at start, and every way out (home, next song, replay). A replay
// loads the game scene in the background with activation held until the
// advertisement step and any boost offer are done.
#include <memory>
#include <string>

#include "core/stage/BoostState.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scenes/SceneManager.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class LevelController;

class GameResultSceneController : public SceneController {
 public:
  // The controller of the current result scene; a destroyed one reads as none.
  static inline Ref<GameResultSceneController> ins;

  // The level of the play shown, handed in by the result scene's wiring; none: no level.
  Ref<LevelController> playLevel;
  Ref<GameObject> gGameResult;
  Ref<GameObject> gGameOver;
  Ref<GameObject> gWeekClear;
  Ref<GameObject> gWeekClearXmas;  // optional
  Ref<GameObject> itemBoostUseAutoPopup;
  Ref<GameObject> itemGhostTappingBoostUseAutoPopup;
  Ref<GameObject> itemLuckyStarBoostUseAutoPopup;
  std::shared_ptr<SceneLoadOperation> pendingSceneLoad;
  bool isReplayPress = false;
  std::string pendingSceneName;

  // Made, copied and torn down out of line: many batches add or copy one.
  GameResultSceneController();
  GameResultSceneController(const GameResultSceneController&);
  ~GameResultSceneController() override;

  void Awake() override;
  void Start() override;

  virtual void ShowResult();
  virtual void StartLoadNextLevel();
  virtual void NextLevel();

  void ShowResultScreen();
  void ShowGameOverScreen(Animator* animator = nullptr);
  void ShowWeekClearScreen();
  void OnBtnNextClick();
  void OnBtnHomeClick();
  // The result's replay: the boosts armed so far cleared, the play scene
  // loaded behind the loading icon, then ReplayLevel.
  void OnBtnReplayClick();
  void ReplayLevel();
  void NextLevelCorFinish();
  void ShowBoostItemAutoUse(BoostType type);
  void AllowActiveScene() override;

  // The scene the go-home routine loads for the current mode.
  std::string HomeSceneName() const;

 private:
  GameMode CurrentMode() const;
  Routine GoHomeRoutine();
  Routine ReplayWithAdsRoutine();
  Routine ReplayButtonRoutine();
};

}  // namespace game
