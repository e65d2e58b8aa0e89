#include "base/sceneflow/SceneFlowServices.h"

#include <functional>
#include <memory>
#include <string>

#include "base/audio/AudioManager2.h"
#include "engine/log/Debug.h"

namespace game {

namespace {
// What an empty advertising slot answers: an error naming it, then no
// advertisement, so the caller goes on at once.
class UnsetSceneAds : public ISceneAds {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    Complain();
    // cbClose is never called here: it follows only an advertisement that was shown, so a caller
    // must continue from cb(false).
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()>, std::function<void()> onNoAds, std::function<void()>, bool) override {
    Complain();
    if (onNoAds) onNoAds();
  }
  bool IsRewardedInterstitialAdReady() override {
    Complain();
    return false;
  }
  void ShowRewardedInterstitialAd(std::function<void()>, std::function<void()> onFail, std::function<void()>) override {
    Complain();
    if (onFail) onFail();
  }

 private:
  static void Complain() { Debug::LogError("SceneFlowServices::ads is not installed"); }
};
// What an empty downloader slot answers: an error naming it, then no song
// fetched, so the caller shows its failure.
class UnsetSongDownloader : public ISongDownloader {
 public:
  Routine CheckAndDownloadMap(std::shared_ptr<Song>, bool, bool, std::function<void(float)>) override {
    Complain();
    // This method is no coroutine itself, so the error is logged at the call, not when the routine
    // first runs.
    return Nothing();
  }
  bool IsLoaded(const Song&) override {
    Complain();
    return false;
  }
  engine::GameObject* GetMap(const Song&) override {
    Complain();
    return nullptr;
  }
  std::string LastFailure() const override { return ""; }

 private:
  static Routine Nothing() { co_return; }
  static void Complain() { Debug::LogError("SceneFlowServices::downloader is not installed"); }
};
}  // namespace

std::shared_ptr<ISongDownloader> SceneFlowServices::Downloader() {
  if (downloader) return downloader;
  static const auto unset = std::make_shared<UnsetSongDownloader>();
  return unset;
}

// The reference does not keep an installed object alive, unlike the pointer Downloader returns;
// use it at once rather than store it.
ISceneAds& SceneFlowServices::Ads() {
  if (ads) return *ads;
  static UnsetSceneAds unset;
  return unset;
}

// Availability is asked anew on every call, so null now does not mean null later. The slot keeps
// ownership of the popup.
ICommonPopup* SceneFlowServices::Popup() { return popup && popup->Available() ? popup.get() : nullptr; }

std::string SceneFlowServices::Translate(const std::string& key, const std::string& def) {
  return translateKey ? translateKey(key, def) : def;
}

std::string SceneFlowServices::TranslateContent(const std::string& text) {
  return translateContent ? translateContent(text) : text;
}

std::shared_ptr<Font> SceneFlowServices::FontFor(std::shared_ptr<Font> font) {
  return fontForLanguage ? fontForLanguage(std::move(font)) : font;
}

void SceneFlowServices::PlaySfx(const std::string& name) {
  if (playSfx) {
    playSfx(name);
    return;
  }
  // Without an audio manager the effect is dropped silently.
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1);
}

void SceneFlowServices::PlayClip(AudioClip* clip) {
  // Checked before the hook, so an installed playClip never receives null.
  if (!clip) return;
  if (playClip) {
    playClip(clip);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
}

void SceneFlowServices::ShowToast(const std::string& message) {
  if (showToast) {
    showToast(message);
    return;
  }
  Debug::Log("[Toast] " + message);
}

void SceneFlowServices::ShowToastWithin(const std::string& message, RectTransform* band) {
  if (band && showToastWithin) {
    showToastWithin(message, band);
    return;
  }
  // Goes through ShowToast rather than straight to the log, so an installed plain toast still gets
  // the message when the band or its hook is absent.
  ShowToast(message);
}

void SceneFlowServices::ApplySettings() {
  if (!applySettings) {
    // Calling an empty std::function would throw, so the missing hook is logged and the settings
    // stay as they are.
    Debug::LogError("SceneFlowServices::applySettings is not installed");
    return;
  }
  applySettings();
}

}  // namespace game
