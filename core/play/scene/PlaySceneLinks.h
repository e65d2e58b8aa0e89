#pragma once
// The adapters the game scene plugs into the play controller's seams: the
// in-play display as the play's screens, the level controller and the scene
// manager as the play's outcome, the controller as the music's host, the
// per-frame camera focus, and what follows the controller's level load.
#include <functional>
#include <memory>
#include <string>

#include "core/music/MusicController.h"
#include "core/music/MusicPlayHost.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/MusicControllerLink.h"
#include "core/play/controller/PlayServices.h"
#include "core/play/ui/GameUI.h"
#include "core/stage/StagePlay.h"
#include "core/taps/OnTapSprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

// The in-play display as the play flow drives it.
class GameUIScreens : public IPlayScreens {
 public:
  GameUIScreens(GameUI* ui, GameController* controller) : ui_(ui), controller_(controller) {}
  void StartGameCount() override;
  void StartAnimation() override;
  std::vector<Ref<GameObject>>* StartGameObjects() override;
  void EndAnimation() override;
  void StopAnimation() override;
  bool ShowGameOverScreen() override;
  bool ShowGameOverScreen(Animator* customAnimator) override;
  void ShowReplayScreen() override;
  void ShowWeekClearScreen() override;
  TapRowRoom RoomForTapRows() override;

 private:
  Ref<GameUI> ui_;
  Ref<GameController> controller_;
};

// A finished play's score goes to the level controller, the next scene to
// the scene manager.
class LevelOutcomeSink : public IPlayOutcomeSink {
 public:
  explicit LevelOutcomeSink(std::shared_ptr<const PlaySession> session) : session_(std::move(session)) {}
  void AddScore(int score, bool hasCustomSong, bool ranked) override;
  void LoadScene(const std::string& name) override;

 private:
  std::shared_ptr<const PlaySession> session_;
};

// A stage character as the song clock's singer of voice notes.
class CharacterVoice : public IVoiceSinger {
 public:
  Ref<Character> character;
  bool IsVoiceEnabled() const override;
  void Sing(BoxBaseData& note) override;
  void InitSoundFont(LevelData& voice, int variant) override;
};

// The controller as the song clock's host. Its own `mapData` member would
// hide the host's map query, so this small object answers for it.
class ControllerMusicHost : public MusicPlayHost {
 public:
  explicit ControllerMusicHost(GameController* controller) : controller_(controller) {}
  void SkipTime(float time) override;
  void startGame(int mode) override;
  MapData* mapData() override;
  MusicMapData* musicMapData() override;
  const PlaySession* playSession() const override;

 private:
  Ref<GameController> controller_;
  MusicMapData music_;
  CharacterVoice myVoice_, opVoice_;
};

// Hands the camera its per-frame focus steps while the play runs.
class PlayCameraDriver : public Behaviour {
 public:
  std::string TypeName() const override { return "PlayCameraDriver"; }
  Ref<GameController> controller;
  void Update() override;
  void LateUpdate() override;
};

// The play's answers to the stage (beat, step, beat listeners, health bar
// redraw) and to on-screen tap sprites, installed while the game scene lives. Its object comes before the
// controller's, so the tap sprites follow a frame's touches before the lanes
// read them.
class PlaySceneHosts : public Behaviour, public ITapSpriteHost {
 public:
  std::string TypeName() const override { return "PlaySceneHosts"; }

  // The stage follows the controller's beat ticker (the song clock).
  void Install(GameController* controller);
  void Update() override;
  void OnDestroy() override;

  bool IsPaused() const override;
  bool IsGameOver() const override;
  void PushObjectPreventTouchDown(BoxCollider2D* collider) override;
  void PushObjectPreventTouchUp(BoxCollider2D* collider) override;

 private:
  Ref<GameController> controller_;
  std::unique_ptr<BeatTickerStagePlay> stage_;
};

// What the scene adds once the controller's level load is done: the camera
// pointed at the placed stage, the stage's timed chart events handed to the
// scene's event handler (their named listeners to the controller), and auto
// play switched on when the configuration asks for it.
class PlaySceneStarter : public Behaviour {
 public:
  std::string TypeName() const override { return "PlaySceneStarter"; }
  Ref<GameController> controller;
  Ref<GameObject> background;
  bool isStarted = false;

  void Start() override;

 private:
  Routine WaitForLevel();
  void SetUpCamera(GameController* gc);
  void BindChartEvents(GameController* gc);
};

}  // namespace game
