#pragma once
// What the revive panel and the pause screen's replay need of the running
// play and of services that live elsewhere. The play controller implements
// the controller interfaces, and the play scene hands it down to the panels;
// the rest are hooks with working defaults that tests replace with
// recording doubles.
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "platform/ads/AdsService.h"

namespace game {

class IRevivalController {
 public:
  virtual ~IRevivalController() = default;
  // halfHealth: back with half the health bar's maximum, else with all of it.
  virtual void Revival(bool halfHealth) = 0;
  // Ends the play as lost and opens the result screen.
  virtual void gameOver() = 0;
};

class IReplayController {
 public:
  virtual ~IReplayController() = default;
  // Starts loading the play scene in the background; nothing while a load runs.
  virtual void StartLoadNextLevel() = 0;
  virtual void ReplayLevel() = 0;
};

// The two adverts a revival can come through.
class IReviveAds {
 public:
  virtual ~IReviveAds() = default;
  // A plain full-screen advert; onShown tells whether one was shown, onClosed
  // follows a shown one when it is closed.
  virtual void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) = 0;
  virtual void ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                          std::function<void()> onSkipped) = 0;
};

// Adverts from the platform's ad service.
class PlatformReviveAds : public IReviveAds {
 public:
  std::string interstitialUnitId = "play-interstitial";
  std::string rewardedUnitId = "revival-rewarded-interstitial";

  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) override;
  void ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                  std::function<void()> onSkipped) override;

 private:
  std::shared_ptr<platform::FullScreenAd> showing_;
};

// Loads one rewarded advert of `format` from the platform's ad service and shows
// it: onSuccess after a rewarded close, onSkipped after a close without the
// reward, onFailed when none can be shown. `holder` keeps the advert alive; it
// is replaced by the next one rather than freed from inside its own callback.
void ShowPlatformRewardedAd(platform::AdFormat format, const std::string& unitId,
                            std::shared_ptr<platform::FullScreenAd>& holder, std::function<void()> onSuccess,
                            std::function<void()> onFailed, std::function<void()> onSkipped);

// The play above a panel, as the play scene hands it down; none there: an
// error naming the panel, and null.
IRevivalController* RevivalAbove(const engine::Component& panel);
IReplayController* ReplayAbove(const engine::Component& panel);

struct PlayPanelServices {
  // None: a PlatformReviveAds.
  static inline IReviveAds* ads = nullptr;
  // None: no loading overlay in this scene, so nothing to end.
  static inline std::function<void(float)> endLoading;
  // None: the audio manager's StopBGM.
  static inline std::function<void()> stopBGM;
  // None: the boosts armed for the play (BoostState).
  static inline std::function<void()> resetBoosts;
  // None: the song clock of the play above the asking panel, else the scene's
  // music controller (0 without one).
  static inline std::function<float()> songTime;

  static IReviveAds& Ads();
  static void EndLoading(float seconds);
  static void StopBGM();
  static void ResetBoosts();
  static float SongTime(const engine::Component& asking);
  // The result screen's replay: the play the level keeps. The play's own
  // panels ask their ancestors instead.
  static IReplayController* ReplayController();
};

}  // namespace game
