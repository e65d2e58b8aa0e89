/*
 * Shows a play's coins and runs the offer to multiply them by an advertisement. SetInfo writes the
 * base amount and starts the slider's sweep; each update keeps the slider value and shows its
 * rate. OnBoostCoin freezes the sweep, fixes the extra coins and asks for the advertisement, whose
 * answer either grants them under the claim mark or starts the sweep anew. adPending_ and
 * isCoinBoosted guard that path against repeated presses and callbacks.
 */
#include "progression/rewards/CoinRewardInfo.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/objects/WhileAlive.h"
#include "engine/text/Guid.h"
#include "engine/text/Number.h"
#include "engine/tweens/Tweens.h"
#include "engine/tweens/WidgetTweens.h"
#include "misc/analytics/AnalyticsHub.h"
#include "progression/rewards/RewardSystem.h"
#include "ui/dialogs/CommonPopup.h"

namespace game {
using namespace engine;

namespace {
void CoinPanelShow(const Ref<GameObject>& object, bool shown) {
  if (GameObject* go = object.get()) go->SetActive(shown);
}
void CoinPanelText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->text = value;
}

// The boost is a one-off grant under a claim mark: mark and coins in one
// call ending in one save, so a second claim of it grants nothing, also
// after a restart. The panel shows the coins itself: no popup.
bool GrantCoinBoostOnce(const std::string& markKey, int coins) {
  // Without a reward system the answer is false, the same as for a claim refused.
  RewardSystem* rewards = RewardSystem::ins();
  if (!rewards) return false;
  auto boost = std::make_shared<RewardData>("coin-boost", RewardKind::GET_COIN, coins);
  return rewards->Claim(markKey, {boost}, {}, RewardSystem::Show::Quiet);
}
}  // namespace

void CoinRewardInfo::OnEnable() { onEnabled.Invoke(); }

// The sweep loops without end, so hiding the panel has to stop it.
void CoinRewardInfo::OnDisable() { StopSlider(); }

// With 5 bands, 0.5 gives 2.5 and so band 2, while 1 gives 5 and is clamped to 4. No bands also
// gives 0, which is no valid index then, so callers test for an empty list first.
int CoinRewardInfo::BandAt(float value, size_t bands) {
  if (bands == 0) return 0;
  const int last = static_cast<int>(bands) - 1;
  return std::clamp(static_cast<int>(std::floor(value * static_cast<float>(bands))), 0, last);
}

void CoinRewardInfo::SetInfo(int coins, int times) {
  coinTimes = times;
  // An id the screen has set is kept; otherwise a fresh one keeps this boost's mark apart from
  // earlier ones.
  if (claimId.empty()) claimId = Guid::NewGuid().ToString();
  // For a panel already boosted the amount is raised here and no further offer is made: at a rate
  // of 1.5, 25 coins become 37.
  if (isCoinBoosted)
    coins = Mathf::TruncToInt(std::floor(GameConfig::COIN_BOOST_RATE_BY_ADS * static_cast<float>(coins)));
  baseCoin = coins;
  CoinPanelText(coinText, std::to_string(baseCoin));
  if (isCoinBoosted || GameConfig::GET_MORE_COIN_BY_ADS_ENABLE < 1) {
    CoinPanelShow(boostCoinButton, false);
    return;
  }
  CoinPanelShow(boostCoinButton, true);
  StartBoostSlider();
}

void CoinRewardInfo::StopSlider() {
  if (sweep_) sweep_->Kill(false);
  sweep_.reset();
}

void CoinRewardInfo::StartBoostSlider() {
  // An earlier sweep ends first, so two tweens never drive the slider together.
  StopSlider();
  Slider* slider = boostCoinSlider.get();
  if (!slider) return;
  slider->set_value(0);
  sweep_ = Tweens::Value(slider, 1, 1.5f)
               ->SetEase(Ease::InOutSine)
               ->SetLoops(-1, LoopType::Yoyo)
               ->SetTarget(Ref<Slider>(slider))
               ->OnUpdate(engine::WhileAlive(this, &CoinRewardInfo::OnBoostSliderUpdate));
}

void CoinRewardInfo::OnBoostSliderUpdate() {
  Slider* slider = boostCoinSlider.get();
  if (!slider) return;
  const float v = slider->value();
  if (v == sliderValue) return;
  // OnBoostCoin reads this kept value, not the slider, so the rate paid is the one last written on
  // the label.
  sliderValue = v;
  const auto& bands = GameConfig::LIST_COIN_BOOST_RATE_BY_ADS;
  if (bands.empty()) return;
  const std::string label = "x" + Number::ToString(bands[static_cast<size_t>(BandAt(v, bands.size()))]);
  CoinPanelText(boostCoinText, label);
  CoinPanelText(boostCoinText2, label);
  // The sweep moves after the frame's layout: the button's face is laid for
  // its new rate at once, not a frame late with the old rate's width.
  if (GameObject* button = boostCoinButton.get())
    if (auto* face = button->GetComponent<ButtonFaceLayout>()) face->LateUpdate();
}

void CoinRewardInfo::OnBoostCoin() {
  // A second press while the advertisement runs, or after the boost, asks for nothing.
  if (adPending_ || isCoinBoosted) return;
  const auto& bands = GameConfig::LIST_COIN_BOOST_RATE_BY_ADS;
  const float rate = bands.empty() ? 1.0f : bands[static_cast<size_t>(BandAt(sliderValue, bands.size()))];
  // Only the part above the base amount: at a rate of 2.5, 100 coins give 150 extra, and the panel
  // then shows 250. Without bands the rate is 1 and the extra 0.
  numCoinBoosted = Mathf::TruncToInt((rate - 1.0f) * static_cast<float>(baseCoin));
  StopSlider();
  // Set before the request, so that an answer arriving within the call can clear it.
  adPending_ = true;
  SceneFlowServices::Ads().ShowRewardedAd(engine::WhileAlive(this, &CoinRewardInfo::OnBoostAdRewarded),
                                          engine::WhileAlive(this, &CoinRewardInfo::OnBoostAdFailed),
                                          engine::WhileAlive(this, &CoinRewardInfo::OnBoostAdSkipped), true);
}

void CoinRewardInfo::OnBoostAdRewarded() {
  // A doubled reward callback, or one for a boost already granted, grants nothing.
  if (isCoinBoosted) return;
  adPending_ = false;
  // Set before the grant, so a repeated callback stops at the check above, and late failed or
  // skipped answers are ignored too.
  isCoinBoosted = true;
  // A refused grant only hides the button: the coin text stays at the base amount and
  // OnBoostCoinCallback is not raised.
  if (!GrantCoinBoostOnce(ClaimKey(claimId), numCoinBoosted)) {
    Debug::LogWarning("Coin boost " + claimId + " was granted already");
    CoinPanelShow(boostCoinButton, false);
    return;
  }
  CoinPanelShow(boostCoinButton, false);
  CoinPanelText(coinText, std::to_string(baseCoin + numCoinBoosted));
  if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
  AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent("Coin:GetMore:WatchAds");
  OnBoostCoinCallback.Invoke();
}

void CoinRewardInfo::OnBoostAdFailed() {
  if (isCoinBoosted) return;
  adPending_ = false;
  SceneFlowServices::ShowToast(
      SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
  StartBoostSlider();
}

// Unlike a failure, a skip shows no message; the sweep restarts from 0 and the player may press
// again.
void CoinRewardInfo::OnBoostAdSkipped() {
  if (isCoinBoosted) return;
  adPending_ = false;
  StartBoostSlider();
}

// Slots beyond the items are hidden, and items beyond the slots are not shown. The icon and count
// lists may be shorter than the slot list, hence their own bounds checks.
void CoinRewardInfo::SetItemRewardInfo(const std::vector<ItemRewardView>& items) {
  for (size_t k = 0; k < listItemReward.size(); ++k) {
    const bool shown = k < items.size();
    CoinPanelShow(listItemReward[k], shown);
    if (!shown) continue;
    if (k < listItemRewardIcon.size())
      if (Image* icon = listItemRewardIcon[k].get()) icon->sprite = items[k].icon;
    if (k >= listItemRewardNum.size()) continue;
    CoinPanelText(listItemRewardNum[k], "x" + std::to_string(items[k].num));
    // Two digits take a smaller type, so the count keeps inside its slot.
    if (Text* num = listItemRewardNum[k].get()) {
      const float room = num->rectTransform()->rect().width;
      // Starts again from full size, as an earlier result may have shrunk it; the loop goes down
      // from 24 to 12 at the least.
      num->fontSize = kItemCountSize;
      while (num->fontSize > kItemCountSize / 2 && num->preferredWidth() > room) --num->fontSize;
    }
  }
  CoinPanelShow(buttonGacha, !items.empty());
}

}  // namespace game
