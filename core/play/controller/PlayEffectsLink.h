#pragma once
// The play controller as the camera effects and the chart-event effects
// reach it, and the owner of both, made on first use. The settings and tempo
// steps the controller keeps as its own are forwarded to it.
#include <functional>
#include <memory>
#include <string>

#include "core/events/IChartEventTarget.h"
#include "core/play/camera/ChartEventEffects.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/camera/PlayEffectsHost.h"

namespace game {

class GameController;

class PlayEffectsLink : public IPlayEffectsHost, public IChartEventTarget {
 public:
  explicit PlayEffectsLink(GameController& controller) : gc_(controller) {}
  PlayEffectsLink(const PlayEffectsLink&) = delete;
  PlayEffectsLink& operator=(const PlayEffectsLink&) = delete;

  // The stage's shake switches, set when the chart events are bound.
  ShakeAxes chartShakeAxes;
  // Points the stage back at its centre (a focus on no character); none: no camera.
  std::function<void()> releaseCharacterFocus;

  PlayCamera& GetPlayCamera();
  ChartEventEffects& GetChartEventEffects();
  // A timed chart event that fired.
  void HandleEvent(NoteEventItem& item) override { GetChartEventEffects().HandleEvent(item); }
  // None until something asked for the camera: only a play whose scene set
  // the camera up follows its notes and touches.
  PlayCamera* ExistingCamera() const { return playCamera_.get(); }
  // Per-frame focus switching and the follow of a focused object.
  void UpdateCameraFocus(float deltaTime);
  void FollowCameraFocus(float deltaTime);

  bool IsCameraEffectEnable() const override;
  float GetMapZoomSetting(const std::string& songID) const override;
  bool IsShowNoteSplash() const override;
  int CurrentLanguage() const override;
  int SettingLanguageEnable() const override;
  float MinTimeChangeFocus() const override;
  float timePerBeat() const override;
  float bpm() const override;
  float TimeSinceLevelLoad() const override;
  bool isSwapCharacter() const override;
  ShakeAxes shakeAxes() const override { return chartShakeAxes; }
  void ChangeScrollSpeed(float multiplier, float duration) override;
  ILyricText* FindTextAnimation(engine::Transform* root, const std::string& nameOrPath) override;

 private:
  GameController& gc_;
  std::unique_ptr<PlayCamera> playCamera_;
  std::unique_ptr<ChartEventEffects> chartEventEffects_;
};

}  // namespace game
