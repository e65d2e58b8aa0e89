/*
 * Builds the camera and the chart-event effects on demand and answers their questions about
 * settings, tempo and time, mostly by asking the controller behind gc_. The effects are
 * constructed with the camera, so asking for them brings the camera into being too, while the
 * per-frame camera steps never create one. Lyric lookups hand out one shared adapter, pointed at
 * the text animation found last.
 */
#include "core/play/controller/PlayEffectsLink.h"

#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "engine/time/Time.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {

namespace {
// A lyric line typed on the map's text animation.
class TextAnimationLyric : public ILyricText {
 public:
  Ref<TextAnimation> animation;
  void Play(const std::string& text) override {
    if (TextAnimation* a = animation.get()) a->Play(text);
  }
};
}  // namespace

PlayCamera& PlayEffectsLink::GetPlayCamera() {
  if (!playCamera_) playCamera_ = std::make_unique<PlayCamera>(*this);
  return *playCamera_;
}

ChartEventEffects& PlayEffectsLink::GetChartEventEffects() {
  if (!chartEventEffects_) chartEventEffects_ = std::make_unique<ChartEventEffects>(*this, GetPlayCamera());
  return *chartEventEffects_;
}

void PlayEffectsLink::UpdateCameraFocus(float deltaTime) {
  if (playCamera_) playCamera_->UpdateFocusTimer(deltaTime);
}

void PlayEffectsLink::FollowCameraFocus(float deltaTime) {
  // Calling GetPlayCamera() here instead would create a camera in plays that never asked for one.
  if (!playCamera_) return;
  playCamera_->FollowFocusObject(deltaTime);
  playCamera_->KeepFollowedInView(deltaTime);
}

bool PlayEffectsLink::IsCameraEffectEnable() const { return gc_.IsCameraEffectEnable(); }

float PlayEffectsLink::GetMapZoomSetting(const std::string& songID) const { return gc_.GetMapZoomSetting(songID); }

bool PlayEffectsLink::IsShowNoteSplash() const { return gc_.IsShowNoteSplash(); }

int PlayEffectsLink::CurrentLanguage() const { return gc_.CurrentLanguage(); }

int PlayEffectsLink::SettingLanguageEnable() const { return GameConfig::SETTING_LANGUAGE_ENABLE; }

float PlayEffectsLink::MinTimeChangeFocus() const { return GameConfig::MIN_TIME_CHANGE_FOCUS; }

float PlayEffectsLink::timePerBeat() const { return gc_.timePerBeat(); }

float PlayEffectsLink::bpm() const { return gc_.bpm(); }

float PlayEffectsLink::TimeSinceLevelLoad() const { return Time::timeSinceLevelLoad(); }

bool PlayEffectsLink::isSwapCharacter() const { return gc_.isSwapCharacter(); }

void PlayEffectsLink::ChangeScrollSpeed(float multiplier, float duration) {
  gc_.ChangeScrollSpeed(multiplier, duration);
}

// The returned target is good until the next lookup: the chart event plays
// its line at once.
ILyricText* PlayEffectsLink::FindTextAnimation(Transform* root, const std::string& nameOrPath) {
  // One adapter serves all links. It is emptied before the search, so after a failed lookup a
  // pointer kept from an earlier one plays nothing rather than the old line's target.
  static TextAnimationLyric target;
  target.animation = Ref<TextAnimation>();
  if (!root) return nullptr;
  TextAnimation* found = nullptr;
  if (nameOrPath.empty()) {
    // An empty name searches below root; a given name must lead to the very node that holds the
    // text animation, since its children are not searched.
    found = root->gameObject()->GetComponentInChildren<TextAnimation>(true);
  } else if (Transform* named = root->Find(nameOrPath)) {
    found = named->gameObject()->GetComponent<TextAnimation>();
  }
  if (!found) return nullptr;
  target.animation = Ref<TextAnimation>(found);
  return &target;
}

}  // namespace game
