/*
 * Shows how many adverts have been counted toward the next reward and, once the count is full,
 * plays the payout. Show queues the caller's continuation and draws the stored count, then either
 * lets the player close the popup or starts PlayRewardRoutine. The routine holds the popup open
 * through canHide while it records the claim, animates the last step and hands the reward over.
 * Hide closes the popup and runs the queued continuations. A non-empty rewardMark_ means a claim
 * has begun and is not yet handed over; Show and OnDestroy both read it.
 */
#include "progression/rewards/AdAccumulateRewardPopup.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/store/PlayerDataStore.h"
#include "engine/app/Application.h"
#include "engine/text/Format.h"
#include "engine/tweens/WidgetTweens.h"
#include "progression/rewards/AdAccumulateRewardController.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

std::string AdAccumulateTranslated(const std::string& text) {
  TextTranslator* t = TextTranslator::Instance();
  return t ? t->GetCurrentLanguageTextByContentDefault(text) : text;
}

}  // namespace

void AdAccumulateRewardPopup::Awake() {
  if (engine::Button* b = btnClose.get()) b->onClick.AddListener(this, &AdAccumulateRewardPopup::Hide);
}

void AdAccumulateRewardPopup::Show(std::function<void()> onHidden) {
  // Showing again before a close adds to the queue, so the next Hide that goes through runs the
  // waiting continuations in order.
  pendingActions.push_back(std::move(onHidden));
  const int count = PlayerDataStore::GetNumAdAccumulate();
  if (!rewardMark_.empty()) {
    // Shown again while its reward plays: the routine goes on.
  } else if (count < GameConfig::NUM_AD_ACCUMULATE_PER_REWARD) {
    canHide = true;
    UpdateView(count);
  } else {
    canHide = false;
    // Drawn one advert short so the routine can animate the last one. With a goal of 5 and a count
    // of 5, four boxes are ticked and the bar stands at 0.8.
    UpdateView(count - 1);
    StartCoroutine(PlayRewardRoutine());
  }
  if (engine::GameObject* c = container.get()) c->SetActive(true);
}

void AdAccumulateRewardPopup::Hide() {
  if (!canHide) return;
  if (engine::GameObject* c = container.get()) c->SetActive(false);
  // The queue is emptied before its actions run, so one that calls Show again queues for the next
  // close and does not disturb this loop.
  auto actions = std::move(pendingActions);
  pendingActions.clear();
  for (auto& action : actions)
    if (action) action();
}

void AdAccumulateRewardPopup::ShowWithAnimation() { WriteTitle(); }

// Counts from the stored number, not the one drawn: during a payout it reads 0 more while the last
// box is still empty.
void AdAccumulateRewardPopup::WriteTitle() {
  if (engine::Text* t = titleTxt.get())
    t->text = engine::Format(
        AdAccumulateTranslated("Thank for watching ads\nReceive an reward after {0} more ads"),
        std::to_string(GameConfig::NUM_AD_ACCUMULATE_PER_REWARD - PlayerDataStore::GetNumAdAccumulate()));
}

void AdAccumulateRewardPopup::UpdateView(int shownCount) {
  WriteTitle();
  const int perReward = GameConfig::NUM_AD_ACCUMULATE_PER_REWARD;
  // The row is centred on the boxes in use: with 4, the first stands at -1.5 spacings and the last
  // at +1.5.
  const int boxes = std::min(perReward, static_cast<int>(checkBoxAnimations.size()));
  for (size_t i = 0; i < checkBoxAnimations.size(); ++i) {
    CheckBoxAnimation* box = checkBoxAnimations[i].get();
    if (!box) continue;
    box->gameObject()->SetActive(static_cast<int>(i) < perReward);
    box->Init(static_cast<int>(i) < shownCount);
    // The boxes shown stand centred in a row, however many the count needs.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(box->transform()); rect && static_cast<int>(i) < boxes)
      rect->anchoredPosition = engine::Vector2(
          (static_cast<float>(i) - static_cast<float>(boxes - 1) / 2) * kBoxSpacing, rect->anchoredPosition.y);
  }
  if (engine::Image* bar = progressImg.get())
    bar->set_fillAmount(perReward > 0 ? static_cast<float>(shownCount) / static_cast<float>(perReward) : 0.0f);
  AdAccumulateRewardController* controller = AdAccumulateRewardController::Instance();
  // With no next reward, the icon and description keep what they last showed.
  if (auto next = controller ? controller->NextReward() : nullptr) {
    if (engine::Image* i = rewardIconImg.get()) i->sprite = next->Icon();
    if (engine::Text* t = rewardDescriptionTxt.get()) t->text = next->Description();
  }
  if (engine::Text* t = numRewardRemainTxt.get())
    t->text = engine::Format(AdAccumulateTranslated("Daily limit reward\n{0}/{1}"),
                             std::to_string(PlayerDataStore::GetNumAdAccumulateRewardReceived()),
                             std::to_string(GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY));
}

engine::Routine AdAccumulateRewardPopup::PlayRewardRoutine() {
  AdAccumulateRewardController* controller = AdAccumulateRewardController::Instance();
  std::shared_ptr<RewardData> reward = controller ? controller->NextReward() : nullptr;
  // Both numbers are read before the claim, whose callback raises the tally and zeroes the count;
  // the animation still needs the old count.
  const int received = PlayerDataStore::GetNumAdAccumulateRewardReceived();
  const int numAdAccumulate = PlayerDataStore::GetNumAdAccumulate();
  // The reward, the new tally and the emptied count are on disk before the
  // animation: a stop anywhere after grants it once at the next start.
  const std::string mark = AdAccumulateRewardController::RewardMark(received);
  RewardRefs rewards;
  if (reward) rewards.push_back(reward);
  if (!RewardSystem::ins()->BeginPendingClaim(mark, rewards, [received] {
        PlayerDataStore::SetNumAdAccumulateRewardReceived(received + 1);
        PlayerDataStore::SetNumAdAccumulate(0);
      })) {
    // The claim did not begin: the popup becomes closable and rewardMark_ stays empty.
    canHide = true;
    co_return;
  }
  rewardMark_ = mark;
  co_await engine::RealSeconds(0.5f);
  const int perReward = GameConfig::NUM_AD_ACCUMULATE_PER_REWARD;
  if (engine::Image* bar = progressImg.get()) {
    // The tween may complete after the popup is gone, so it holds a Ref and checks it.
    engine::Ref<AdAccumulateRewardPopup> self(this);
    engine::Tweens::FillAmount(
        bar, perReward > 0 ? static_cast<float>(numAdAccumulate) / static_cast<float>(perReward) : 1, 0.5f)
        ->SetUpdate(true)
        ->OnComplete([self, numAdAccumulate] {
          AdAccumulateRewardPopup* p = self.get();
          const size_t box = static_cast<size_t>(numAdAccumulate - 1);
          if (p && numAdAccumulate >= 1 && box < p->checkBoxAnimations.size())
            if (CheckBoxAnimation* b = p->checkBoxAnimations[box].get()) b->Toggle();
        });
  }
  // Covers the half-second fill and leaves about as long for the tick that follows it.
  co_await engine::RealSeconds(1.0f);
  // Cleared before the hand-over, so OnDestroy does not finish the same claim again.
  rewardMark_.clear();
  RewardSystem::ins()->FinishPendingClaim(mark);
  co_await engine::RealSeconds(0.2f);
  if (received + 1 < GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY) {
    UpdateView(0);
    canHide = true;
  } else {
    // Must come before Hide, which otherwise returns at once and leaves the continuations waiting.
    canHide = true;
    Hide();
  }
}

// Gone mid-reward: the wait is cut, the reward granted now; gone with the
// game's end, it stays waiting for the next start to hand over with its popup.
void AdAccumulateRewardPopup::OnDestroy() {
  if (rewardMark_.empty()) return;
  const std::string mark = std::move(rewardMark_);
  rewardMark_.clear();
  if (engine::Application::isQuitting()) return;
  if (RewardSystem* system = RewardSystem::Existing()) system->FinishPendingClaim(mark);
}

}  // namespace game
