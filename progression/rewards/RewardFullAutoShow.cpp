#include "progression/rewards/RewardFullAutoShow.h"

#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/SceneFlowServices.h"

namespace game {

namespace {

void RewardOfferEndLoading() {
  if (AlphaLoading* loading = AlphaLoading::instance.get()) loading->EndLoading(RewardFullAutoShow::kLoadingFade);
}

}  // namespace

void RewardFullAutoShow::OnEnable() {
  answered_ = false;
  engine::Ref<RewardFullAutoShow> self(this);
  if (TimeCountDown* countDown = txtCountDown.get())
    countDown->StartRun(
        kCountDownSeconds,
        [self](bool finished) {
          if (RewardFullAutoShow* s = self.get()) s->OnCountDownFinished(finished);
        },
        [](int) {});
  if (!SceneFlowServices::Ads().IsRewardedInterstitialAdReady()) Skip();
}

void RewardFullAutoShow::OnCountDownFinished(bool finished) {
  (void)finished;
  ShowAdsReward();
  gameObject()->SetActive(false);
}

void RewardFullAutoShow::ShowAdsReward() {
  engine::Ref<RewardFullAutoShow> self(this);
  auto call = [self](void (RewardFullAutoShow::*method)()) {
    return [self, method] {
      if (RewardFullAutoShow* s = self.get()) (s->*method)();
    };
  };
  SceneFlowServices::Ads().ShowRewardedInterstitialAd(call(&RewardFullAutoShow::OnAdRewarded),
                                                      call(&RewardFullAutoShow::OnAdFailed),
                                                      call(&RewardFullAutoShow::OnAdClosedEarly));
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
