/*
 * Runs one appearance of an ad offer: enabling the panel starts the countdown, its end asks for
 * the ad, and the ad's answer fires onAutoRun or onSkip and ends the loading screen. answered_ is
 * cleared on each enable and set by the first answer, so a second answer to the same ad is
 * dropped.
 */
#include "progression/rewards/RewardFullAutoShow.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/WhileAlive.h"
#include "ui/sceneflow/AlphaLoading.h"

namespace game {

namespace {

// Does nothing when no loading screen is there.
void RewardOfferEndLoading() {
  if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(RewardFullAutoShow::kLoadingFade);
}

}  // namespace

void RewardFullAutoShow::OnEnable() {
  answered_ = false;
  if (TimeCountDown* countDown = txtCountDown.get())
    countDown->StartRun(kCountDownSeconds, engine::WhileAlive(this, &RewardFullAutoShow::OnCountDownFinished),
                        [](int) {});
  if (!SceneFlowServices::Ads().IsRewardedInterstitialAdReady()) Skip();
}

void RewardFullAutoShow::OnCountDownFinished(bool finished) {
  (void)finished;
  ShowAdsReward();
  // The panel goes off once the ad is asked for; the ad's answer decides which host callback
  // fires.
  gameObject()->SetActive(false);
}

void RewardFullAutoShow::ShowAdsReward() {
  SceneFlowServices::Ads().ShowRewardedInterstitialAd(engine::WhileAlive(this, &RewardFullAutoShow::OnAdRewarded),
                                                      engine::WhileAlive(this, &RewardFullAutoShow::OnAdFailed),
                                                      engine::WhileAlive(this, &RewardFullAutoShow::OnAdClosedEarly));
}

void RewardFullAutoShow::OnAdRewarded() {
  if (answered_) return;
  answered_ = true;
  if (onAutoRun) onAutoRun();
  RewardOfferEndLoading();
}

void RewardFullAutoShow::OnAdFailed() {
  if (answered_) return;
  answered_ = true;
  Skip();
  RewardOfferEndLoading();
}

void RewardFullAutoShow::OnAdClosedEarly() { OnAdFailed(); }

void RewardFullAutoShow::Skip() {
  gameObject()->SetActive(false);
  if (TimeCountDown* countDown = txtCountDown.get()) countDown->Stop();
  if (onSkip) onSkip();
}

}  // namespace game
