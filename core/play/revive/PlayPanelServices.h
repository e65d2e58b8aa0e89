#pragma once
// What the revive panel and the pause screen's replay need of the running
// play and of services that live elsewhere. The play controller implements
// the controller interfaces, and the play scene hands it down to the panels;
// the rest are slots filled with named services: the song time, the boost
// reset and the music by the play scene's registration
// (InstallPlayPanelServices below), the overlay by the game's start-up
// (app/PlayPanelWiring.h), the adverts by the ad manager; tests put recording doubles there instead. A call
// on a slot left empty logs an error naming it.
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Dependency.h"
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

// The play above a panel, as the play scene hands it down, found through
// the panel's kept lookup; none there: an error naming the panel, and null.
IRevivalController* RevivalAbove(const engine::Component& panel, const engine::Dependency<IRevivalController>& kept);
IReplayController* ReplayAbove(const engine::Component& panel, const engine::Dependency<IReplayController>& kept);

struct PlayPanelServices {
  static inline IReviveAds* ads = nullptr;
  // Ends the fading overlay an advert put up.
  static inline std::function<void(float)> endLoading;
  static inline std::function<void()> stopBGM;
  // Clears the boosts armed for the play.
  static inline std::function<void()> resetBoosts;
  // The song time of the play above the asking panel.
  static inline std::function<float(const engine::Component&)> songTime;

  // Left empty: no advert is shown (onShown(false), onFailed).
  static IReviveAds& Ads();
  static void EndLoading(float seconds);
  static void StopBGM();
  static void ResetBoosts();
  // Left empty: 0.
  static float SongTime(const engine::Component& asking);
};

// The song clock of the play above the panel; outside a play, the scene's
// music (0 without one).
float PlaySongTimeAbove(const engine::Component& panel);
// Clears the boosts armed for the play (BoostState), so a replay starts
// without them.
void ResetArmedBoosts();
// Stops the background music the audio manager plays.
void StopPlayMusic();
// Fills the empty songTime, resetBoosts and stopBGM slots with the three
// above; a slot a test filled keeps its double.
void InstallPlayPanelServices();

}  // namespace game
