/*
 * Connects the revive and pause panels to adverts, music, boosts and the running play. Panel calls
 * go through the static slots of PlayPanelServices, which are tested at each call: an empty one
 * logs an error and the call does nothing, gives 0 or reports an advert that was not shown. An
 * advert is loaded, checked, held in a shared pointer and then shown, and its outcome comes back
 * through the caller's callbacks, which may themselves be empty. The controllers are not slots but
 * are looked up from the asking panel.
 */
#include "core/play/revive/PlayPanelServices.h"

#include <string>

#include "base/audio/AudioManager2.h"
#include "core/music/MusicController.h"
#include "core/notes/INoteHost.h"
#include "core/stage/BoostState.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Object.h"
#include "platform/PlatformServices.h"

namespace game {

void PlatformReviveAds::ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown,
                                          std::function<void()> onClosed) {
  (void)isMain;
  // The answer comes through a callback that captures this, so the object must still exist when
  // the load finishes.
  platform::PlatformServices::ads().Load(
      platform::AdFormat::Interstitial, interstitialUnitId,
      [this, onShown, onClosed](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        // A failed load, a missing advert and one that cannot be shown all end in onShown(false),
        // as does a failure during Show, so the caller can go on without the advert.
        if (error || !ad || !ad->CanShowAd()) {
          if (onShown) onShown(false);
          return;
        }
        showing_ = ad;
        // The handlers are set before Show, so an event it raises at once is not missed.
        ad->onOpened = [onShown] {
          if (onShown) onShown(true);
        };
        // The advert stays held until the next one replaces it: freeing it
        // here would free the very callback that is running.
        ad->onFailedToShow = [onShown](const platform::AdError&) {
          if (onShown) onShown(false);
        };
        ad->onClosed = [onClosed] {
          if (onClosed) onClosed();
        };
        ad->Show();
      });
}

void ShowPlatformRewardedAd(platform::AdFormat format, const std::string& unitId,
                            std::shared_ptr<platform::FullScreenAd>& holder, std::function<void()> onSuccess,
                            std::function<void()> onFailed, std::function<void()> onSkipped) {
  // The load callback may run after this function has returned, so it keeps the holder's address;
  // the holder must outlive the load.
  auto* keep = &holder;
  platform::PlatformServices::ads().Load(
      format, unitId,
      [keep, onSuccess, onFailed, onSkipped](std::shared_ptr<platform::FullScreenAd> ad,
                                             std::optional<platform::AdError> error) {
        if (error || !ad || !ad->CanShowAd()) {
          if (onFailed) onFailed();
          return;
        }
        *keep = ad;
        // Shared by the reward and close handlers, which both run after this scope has ended.
        // Reward then close gives onSuccess; close alone leaves it false and gives onSkipped.
        auto rewarded = std::make_shared<bool>(false);
        ad->onFailedToShow = [onFailed](const platform::AdError&) {
          if (onFailed) onFailed();
        };
        ad->onClosed = [rewarded, onSuccess, onSkipped] {
          // Closed before the reward: the player skipped it.
          if (*rewarded) {
            if (onSuccess) onSuccess();
          } else if (onSkipped) {
            onSkipped();
          }
        };
        // The reward is only noted here; success waits for the close, so the game does not go on
        // beneath an open advert.
        ad->Show([rewarded](const platform::AdReward&) { *rewarded = true; });
      });
}

void PlatformReviveAds::ShowRewardedInterstitialAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                                   std::function<void()> onSkipped) {
  // Uses the same holder as the plain advert, so showing either kind releases the one held before.
  ShowPlatformRewardedAd(platform::AdFormat::RewardedInterstitial, rewardedUnitId, showing_, std::move(onSuccess),
                         std::move(onFailed), std::move(onSkipped));
}

namespace {

// A wiring fault: named at each call, so a game that left a slot empty shows which.
bool PanelSlotInstalled(bool filled, const char* slot) {
  // Returns the flag it was given, so a caller can log and choose its fallback in one expression.
  if (!filled) engine::Debug::LogError(std::string("PlayPanelServices::") + slot + " is not installed");
  return filled;
}

// Stands in for the empty advert slot: nothing is shown, so the panel goes on.
class NoReviveAds final : public IReviveAds {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> onShown, std::function<void()>) override {
    if (onShown) onShown(false);
  }
  void ShowRewardedInterstitialAd(std::function<void()>, std::function<void()> onFailed,
                                  std::function<void()>) override {
    if (onFailed) onFailed();
  }
};

}  // namespace

IReviveAds& PlayPanelServices::Ads() {
  // Static, so the returned reference stays valid after the call.
  static NoReviveAds none;
  return PanelSlotInstalled(ads != nullptr, "ads") ? *ads : none;
}

void PlayPanelServices::EndLoading(float seconds) {
  if (PanelSlotInstalled(static_cast<bool>(endLoading), "endLoading")) endLoading(seconds);
}

void PlayPanelServices::StopBGM() {
  if (PanelSlotInstalled(static_cast<bool>(stopBGM), "stopBGM")) stopBGM();
}

void PlayPanelServices::ResetBoosts() {
  if (PanelSlotInstalled(static_cast<bool>(resetBoosts), "resetBoosts")) resetBoosts();
}

float PlayPanelServices::SongTime(const engine::Component& asking) {
  return PanelSlotInstalled(static_cast<bool>(songTime), "songTime") ? songTime(asking) : 0.0f;
}

float PlaySongTimeAbove(const engine::Component& panel) {
  if (auto* play = engine::Dependencies::Find<INoteHost>(&panel)) return play->SongTime();
  auto* music = engine::Object::FindObjectOfType<MusicController>();
  return music != nullptr ? static_cast<float>(music->GetCurrentTimePlay()) : 0.0f;
}

void ResetArmedBoosts() { BoostState::ResetBoosts(); }

void StopPlayMusic() {
  // Without an audio manager there is no music to stop, so nothing happens.
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
}

void InstallPlayPanelServices() {
  // A filled slot is kept, so a second call changes nothing. The ads and endLoading slots are not
  // touched here.
  if (!PlayPanelServices::songTime) PlayPanelServices::songTime = PlaySongTimeAbove;
  if (!PlayPanelServices::resetBoosts) PlayPanelServices::resetBoosts = ResetArmedBoosts;
  if (!PlayPanelServices::stopBGM) PlayPanelServices::stopBGM = StopPlayMusic;
}

namespace {

template <class I>
I* PlayPartAbove(const engine::Component& panel, const engine::Dependency<I>& kept, const char* what) {
  if (I* part = kept.Of(&panel)) return part;
  // A panel without an object still gets its error logged, under a placeholder name.
  const std::string where = panel.gameObject() ? panel.gameObject()->name : std::string("(no object)");
  engine::Debug::LogError(std::string(what) + " is not handed down to " + where);
  return nullptr;
}

}  // namespace

IRevivalController* RevivalAbove(const engine::Component& panel, const engine::Dependency<IRevivalController>& kept) {
  return PlayPartAbove(panel, kept, "IRevivalController");
}

IReplayController* ReplayAbove(const engine::Component& panel, const engine::Dependency<IReplayController>& kept) {
  return PlayPartAbove(panel, kept, "IReplayController");
}

}  // namespace game
