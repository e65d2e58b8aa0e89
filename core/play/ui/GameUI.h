#pragma once
// What the player sees around the stage during a play: the heads-up display
// and its score line, the count-in before the music and after each resume,
// the start animations' skip button, the pause buttons, and the panels that
// open when the play ends (result, week clear, game over, revival offer).
#include <string>
#include <vector>

#include "core/play/countin/IntroData.h"
#include "core/play/session/PlaySession.h"
#include "core/play/ui/GameUIScoreLine.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class IRevivalController;
class IReplayController;

class GameUI : public Behaviour {
 public:
  // Made, copied and torn down out of line: many batches add or copy one.
  GameUI();
  GameUI(const GameUI&);
  ~GameUI() override;
  std::string TypeName() const override { return "GameUI"; }

  // The play shown, as the play scene hands it down; none: a play without a level.
  const PlaySession* Session() const;

  Ref<GameObject> gStartGameCountDown;
  // 0: go, 1: set, 2: ready.
  std::vector<Ref<GameObject>> listCountDown;
  Ref<GameObject> gReplayScreen;
  Ref<GameObject> gReplayAutoScreen;
  Ref<Text> textInfo;  // optional
  Ref<GameObject> gButtonSkip;
  Ref<GameObject> gButtonSkipTutorial;  // optional
  std::vector<Ref<GameObject>> listStartGame;
  Ref<GameObject> gGameResult;
  Ref<GameObject> gGameOver;
  Ref<GameObject> gWeekClear;
  Ref<GameObject> buttonPause;  // optional
  Ref<IntroData> introData;
  Ref<Transform> hudContainer;
  Coroutine countInRoutine;

  static constexpr int DEFAULT_COUNT_IN_BPM = 120;

  // Display settings as the settings screen stores them.
  static bool IsShowHUD();
  static bool IsShowSongLengthStatus();
  static bool IsShowFPSStatus();
  // "{0:#,###0}": thousands separators, at least one digit.
  static std::string FormatScore(int score);

  void Awake() override;
  void Start() override;

  // --- in play ---
  void ApplyHudVisibility();
  virtual void UpdateScoreInfo();
  void StartGameCount();
  void StartAnimation();
  void EndAnimation();
  void HideSkipButton();
  void ApplySetting();
  void OnPauseButtonClick(GameObject* pauseScreen);
  void OnPauseScreenPlayButtonClick(GameObject* pauseScreen);
  void OnPauseScreenExitButtonClick();

  // --- end of play ---
  void ShowResultScreen();
  void ShowWeekClearScreen();
  void ShowGameOverScreen(Animator* customAnimator);
  void ShowReplayScreen();
  void ShowAdsRewardToRevival();
  void OnRevivalAdRewarded();
  void OnRevivalAdFailed();
  void OnRevivalAdSkipped();
  void OnBtnReplayClick();
  void OnBtnHomeClick();

 protected:
  // The score line's text from a template and its arguments; the template is
  // translated first, and a translation that does not fit the arguments
  // gives way to the template as written.
  static std::string FormatTranslated(const std::string& templ, const std::vector<FormatArg>& args);
  Routine RunCountIn();
  Routine ReplayAfterConfirm();
  Routine GoHomeAfterConfirm();
  void ConfirmGameOver();
  void SetTapAreasActive(bool active);
  IntroData* PickIntroData(bool& inMap);
  // The play's host above, as PlayScreenServices::HostAbove finds it, kept between hits.
  IGameUIHost* Host() const { return host_.Of(this); }

 private:
  Dependency<PlaySession> session_;
  Dependency<IGameUIHost> host_;
  Dependency<IRevivalController> revival_;
  Dependency<IReplayController> replay_;
  enum class ScoreLineKind { Bot, Practice, Play, Count };
  // The score line's templates, translated and split at their first use
  // and again whenever the settings close (the language may have changed).
  GameUIScoreLine scoreLines_[static_cast<int>(ScoreLineKind::Count)];
  std::string autoPlayMark_;
  bool autoPlayMarkReady_ = false;
  // Between StartAnimation and EndAnimation the HUD waits for the song.
  bool startAnimationShowing_ = false;
  std::string scoreLineText_;  // kept: each update writes over it
  std::string clearRating_;    // "Clear" in the player's language, once a play reaches it
  const GameUIScoreLine& ScoreLineFor(ScoreLineKind kind);
  void ForgetScoreLineTexts();
};

}  // namespace game
