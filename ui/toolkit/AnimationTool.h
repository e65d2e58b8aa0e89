#pragma once
// Actions a stage's animation clips call by name at chosen frames, to drive
// the camera, the characters, the notes, health and score with the song.
// The names and argument kinds are what authored clips bind to, so they stay
// exactly as they are. No state: every action reads the running play (the
// play controller the scene hands down, the level controller) when it runs
// and does nothing without what it needs.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/render/Animator.h"

namespace engine {
class AudioClip;
class Animator;
class AnimatorController;
}  // namespace engine

namespace game {
using namespace engine;

class Character;
class GameController;
class MapData;
class NoteMappingData;
class PlaySession;

class AnimationTool : public CopyableComponent<AnimationTool, Behaviour> {
 public:
  std::string TypeName() const override { return "AnimationTool"; }

  // Hooks toward screens that are not part of every build: the word
  // minigame (one game of the level, whose outcomes act through the tool
  // that asked for it) and the activity centre (an action event to push).
  // Unset: the actions do nothing.
  static inline std::function<void(AnimationTool&, int)> showTextGame;
  static inline std::function<void(Object*)> fireActionEvent;
  // Builds the word minigame ahead, hidden, so that the play frame that
  // shows it builds nothing. Unset: it is built when first shown.
  static inline std::function<void()> prepareTextGame;
  // During a play's load: builds what the stage's clips will show.
  static void PrepareShownBy(GameObject& stage);

  // Names every action with the message tables; safe to call often.
  static void RegisterMessages();

  // Camera and view.
  void SetCameraZoom(const std::string& text);
  void SetCameraHudZoom54(const std::string& text);
  void AddCameraHudZoom54(const std::string& text);
  void SetMapZoom(const std::string& text);
  void SetMainCamZoom46(const std::string& text);
  void SetMainCamZoom46(GameObject* marker);
  void ScreenShakePosition(const std::string& text);
  void ScreenShakeRotation(const std::string& text);
  void ScreenShakeScale(const std::string& text);
  void FocusCharacter(int who);
  void LockFocusCharacter();
  void UnlockFocusCharacter();
  void FocusGameObject(GameObject* target);
  void UnFocusGameObjectIn(float seconds);

  // Stage and characters.
  void ChangeOpponentPlayer(Object* controller);
  void ChangeMyPlayer(Object* controller);
  void ChangePartnerPlayer(Object* controller);
  void ChangeOpPlayerInMap(const std::string& nameOrPath);
  void ChangeOpPlayerInMap(GameObject* object);
  void ChangeMyPlayerInMap(const std::string& nameOrPath);
  void ChangeMyPlayerInMap(GameObject* object);
  void ChangePartnerInMap(GameObject* object);
  void ChangeTapArea(GameObject* tapAreaTemplate);
  void ChangeTextScoreBonusEffect_48(GameObject* effect);
  void ChangeCustomGameOver(Object* animator);
  void MappingNote(Object* noteMapping);
  void RandomPosition(const std::string& text);
  void RandomRotation(const std::string& text);

  // Chart, sound and flow.
  void AddScrollSpeed(const std::string& text);
  void ChangeScrollSpeed(const std::string& text);
  void ShowTextGameController(int level);
  void PlaySound(Object* clip);
  void PlayBGMusic(Object* clip);
  void FireActionEvent(Object* actionEvent);
  void UnlockWeekStoryMode(const std::string& weekId);
  void UnlockWeekStoryModeNoteUp(const std::string& weekId);
  void ChangeListSongWeekStoryMode(const std::string& text);
  void NextLevel();
  void GoToHome();

  // Health.
  void ChangeMainPlayerHealth(int v);
  void ChangeMainPlayerHealth(float v);
  void ChangeHeroHealth(float v);
  void ChangeHeroHealthHasMinHp(float v);
  void ChangeHeroHealthPercent(float p);
  void ChangeHeroHealthPercentHasMinHp(float p);
  void ChangeMainPlayerHealthPercent(float p);
  void SetPlayerHealth(float v);
  void SetPlayerMaxHealth(float v);
  void SetPlayerHealth2(int n);
  void ChangePlayerHealth2(int n);

  // Damage rules.
  void ChangeHPReduceWhenMissNote(float v);
  void ResetHPReduceWhenMissNote();
  void ChangeHPReduceWhenPressWrongNote(float v);
  void ResetHPReduceWhenPressWrongNote();
  void ChangeHealthIncreaseRatio(float v);
  void ResetHealthIncreaseRatio();
  void ChangeHpBonusByLongNoteRatio(float v);
  void ResetHpBonusByLongNoteRatio();
  void ChangeEnemyDamage(float v);
  void ChangeMinHPRemainWhenEnemyDamage(int n);

  // Score.
  void AddGameScore(int n);
  void AddGameScore(float f);

  // The play the scene hands down to this stage; none without a play.
  GameController* Play() const;
  // That play's session; none without a play.
  const PlaySession* Session() const;
  // The role characters: the map's myPlayer and opPlayer, the other way
  // round while the player plays the opponent's side.
  Character* GetMyCharacter() const;
  Character* GetOpponentCharacter() const;

 private:
  MapData* Map() const;
  // A play of a custom or mod map keeps its progress and score: the action warns instead.
  static bool RefusedOnCustomMap(GameController* gc, const char* action);
  void ChangeHeroHealthWithFloor(float v, bool withFloor);
  void ChangeHeroHealthPercentWithFloor(float p, bool withFloor);
  Dependency<GameController> play_;
};

// Keeps a stage's clip of actions in step with the song: once started, the
// clip's time follows the music's (less `startTime`) and never runs ahead of
// it, so a play held by a popup or set back after a revival does not call
// the actions early; it waits while the play is not playing.
class AnimationToolClock : public CopyableComponent<AnimationToolClock, Behaviour> {
 public:
  std::string TypeName() const override { return "AnimationToolClock"; }
  Ref<Animator> animator;
  std::string clipState;  // the state playing the clip
  float startTime = 0;    // music seconds at the clip's start
  void Update() override;
  void RemapRefs(const RefRemap& remap) override { remap(animator); }

 private:
  Dependency<GameController> play_;
};

}  // namespace game
