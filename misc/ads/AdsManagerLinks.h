/*
 * Declares the thin adapters that let each screen ask for ads through its own interface, plus the
 * component that boots advertising. The adapters hold no state, so any number of them may exist
 * and be dropped while a request is running; the callbacks live on in the ad manager. The
 * component does its work through the engine's start and pause events, and needs to stay alive for
 * resumes to reach the ad managers.
 */
#pragma once
// The screens' advertising interfaces answered by the ad manager.
#include <functional>
#include <string>

#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/results/ResultServices.h"
#include "engine/objects/Behaviour.h"

namespace game {

class AdsManagerSceneAds : public ISceneAds {
 public:
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) override;
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds, std::function<void()> onSkipped,
                      bool hideLoading) override;
  bool IsRewardedInterstitialAdReady() override;
  void ShowRewardedInterstitialAd(std::function<void()> onReward, std::function<void()> onFail,
                                  std::function<void()> onSkip) override;
};

class AdsManagerPlayScreenAds : public IPlayScreenAds {
 public:
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) override;
  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed, std::function<void()> onSkipped,
                      bool hideLoading) override;
  bool IsRewardedInterstitialAdReady() override;
  void showBannerView(bool inPlayCheck) override;
  void hideBannerView(bool force) override;
};

class AdsManagerReviveAds : public IReviveAds {
 public:
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) override;
  void ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                  std::function<void()> onSkipped) override;
};

// Unlike the other adapters, a full-screen request here has a single completion, which comes at
// the close when an ad was shown and at once when none was. A rewarded request has no skip
// callback: a skip arrives as onFailed.
class AdsManagerResultAds : public IResultAds {
 public:
  void ShowAdsAndLoading(bool mainPlacement, std::function<void(bool shown)> onDone) override;
  void ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed, bool hideLoading) override;
  void HoldAppOpenAds() override;
  // The result screen's in-house banner slot, under that id.
  void ShowBanner(const std::string& id) override;
};

// The kept object that starts the ad manager once consent is settled and
// passes the app's pause and resume to both ad managers.
class AdsHost : public engine::CopyableComponent<AdsHost, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AdsHost"; }
  void Start() override;
  // A call with false, the return to the foreground, is the one that may bring up an app-open ad.
  void OnApplicationPause(bool paused) override;
};

}  // namespace game
