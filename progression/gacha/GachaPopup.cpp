/*
 * Runs a draw from the click to the granted prize. DrawGacha picks the prize and opens a pending
 * claim under drawMark_, StartSpin chooses a tile for it, Update moves the highlight, and
 * WaitAndGrantReward calls FinishDraw once the spin has stopped. The prize is settled before the
 * spin, which only displays it. A non-empty drawMark_ means a draw is still to be granted, and
 * offerMark_ does the same for the advert offer; each is emptied before its claim is settled, so a
 * second call finds nothing to do.
 */
#include "progression/gacha/GachaPopup.h"

#include <algorithm>
#include <random>
#include <utility>

#include "base/audio/AudioManager2.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "engine/app/Application.h"
#include "engine/objects/WhileAlive.h"
#include "engine/text/Guid.h"
#include "engine/text/Str.h"
#include "engine/time/Time.h"
#include "misc/analytics/AnalyticsHub.h"
#include "progression/conditions/FilterText.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

// The popups alive, for the grants that refresh them.
std::vector<engine::Ref<GachaPopup>>& GachaPopupsAlive() {
  static std::vector<engine::Ref<GachaPopup>> alive;
  return alive;
}

}  // namespace

void GachaPopup::Awake() {
  GachaPopupsAlive().emplace_back(this);
  if (engine::Button* b = btnDraw.get()) b->onClick.AddListener(this, &GachaPopup::OnClickDraw);
  if (engine::Button* b = btnClose.get()) b->onClick.AddListener(this, &GachaPopup::Close);
  if (RewardFullAutoShow* offer = adOffer.get()) {
    // The advert may end after the popup is gone, so the callbacks are tied to this object's life.
    offer->onAutoRun = engine::WhileAlive(this, &GachaPopup::OnAdOfferPaid);
    offer->onSkip = engine::WhileAlive(this, &GachaPopup::OnAdOfferSkipped);
    // The offer's one button declines it.
    if (auto* skip = offer->gameObject()->GetComponentInChildren<engine::Button>(true))
      skip->onClick.AddListener(offer, &RewardFullAutoShow::Skip);
  }
}

void GachaPopup::OnDestroy() {
  auto& alive = GachaPopupsAlive();
  // References whose popup is already gone are swept out along with this one.
  std::erase_if(alive, [this](const engine::Ref<GachaPopup>& p) { return !p || p.get() == this; });
}

void GachaPopup::UpdateAllShown() {
  // Works on a copy, so a popup created or destroyed during a refresh cannot upset the loop.
  auto alive = GachaPopupsAlive();
  for (const auto& p : alive)
    if (GachaPopup* popup = p.get(); popup && popup->isSetUp && popup->gameObject()->activeInHierarchy())
      popup->UpdateInfo();
}

engine::RandomGenerator& GachaPopup::Random() {
  // The drawer and the landing choice share this generator, so with a given one the order of their
  // calls decides the outcome.
  if (!random) random = std::make_shared<engine::XorShiftGenerator>(std::random_device{}());
  return *random;
}

void GachaPopup::Open(const std::shared_ptr<GachaMaster>& gacha) {
  // Only the first gacha is bound; a later call, even with another gacha, just refreshes and shows
  // the popup.
  if (!isSetUp && gacha) {
    isSetUp = true;
    BindGacha(gacha);
  }
  UpdateInfo();
  gameObject()->SetActive(true);
}

void GachaPopup::BindGacha(const std::shared_ptr<GachaMaster>& gacha) {
  gachaMaster = gacha;
  const size_t prizes = gacha->listRewards.size();
  for (size_t i = 0; prizes > 0 && i < listRewardUI.size(); ++i) {
    GachaRewardItemUI* tile = listRewardUI[i].get();
    // The prizes repeat around the ring: with 3 prizes on 10 tiles, tile 3 shows prize 0 again and
    // so does tile 9. One prize can thus have several tiles to land on.
    const GachaRewardMaster& prize = gacha->listRewards[i % prizes];
    if (!tile || !prize.reward) continue;
    tile->SetInfo(prize.reward->id, prize.icon, prize.reward->num);
    tile->SetBackground(prize.customBgIcon, prize.customColor);
  }
  const auto icon = gacha->itemRequire ? gacha->itemRequire->icon : nullptr;
  if (engine::Image* i = iconItemInfo.get()) i->sprite = icon;
  if (engine::Image* i = iconItemInButton.get()) i->sprite = icon;
  if (engine::Text* t = numItemPerRoundText.get()) t->text = "x" + std::to_string(gacha->numItemPerRound);
}

void GachaPopup::UpdateInfo() {
  if (!gachaMaster) return;
  const int count = gachaMaster->itemRequire ? PlayerDataStore::GetGachaItemCount(gachaMaster->itemRequire->id) : 0;
  // Affects only the look. A click with too few items still reaches DrawGacha, which opens the
  // offer or shows the toast.
  const bool affordable = count >= gachaMaster->numItemPerRound;
  if (engine::Text* t = numPlayerItemText.get()) t->text = std::to_string(count);
  if (engine::GameObject* effect = buttonDrawEffect.get()) effect->SetActive(affordable);
  if (engine::Image* img = buttonDrawImg.get()) img->color.a = affordable ? 1.0f : kUnaffordableAlpha;
  // "T_T" in a description stands for a line break and is replaced before the text is translated.
  if (engine::Text* t = descriptionText.get())
    t->text = FilterText::Translate(engine::Str::Replace(gachaMaster->DescriptionByCurrentLanguage(), "T_T", "\n"));
}

bool GachaPopup::DrawGacha() {
  // drawMark_ is tested besides isSpinning because the prize is still waiting during the short
  // delay after the spin stops.
  if (isSpinning || !drawMark_.empty() || !gachaMaster || !gachaMaster->itemRequire) return false;
  const std::string item = gachaMaster->itemRequire->id;
  const int price = gachaMaster->numItemPerRound;
  if (PlayerDataStore::GetGachaItemCount(item) < price) {
    RewardFullAutoShow* offer = adOffer.get();
    if (!offer) {
      OnAdOfferSkipped();
      return false;
    }
    // One offer at a time; each has a mark of its own, so it pays once.
    if (offerMark_.empty()) {
      offerMark_ = RewardSystem::OneOffMark("GachaAdOffer-" + gachaMaster->id, engine::Guid::NewGuid().ToString());
      offer->gameObject()->SetActive(true);
    }
    return false;
  }
  // Drawn before the save, so the price and the prize land in the same one.
  std::shared_ptr<RewardData> drawn = gachaDrawer.DrawReward(*gachaMaster, Random());
  if (!drawn) return false;
  const std::string mark = RewardSystem::OneOffMark("GachaDraw-" + gachaMaster->id, engine::Guid::NewGuid().ToString());
  // The price is taken in the callback handed to the claim, not beforehand, so that spending and
  // claim belong together. A refused claim starts no spin.
  if (!RewardSystem::ins()->BeginPendingClaim(mark, RewardRefs{drawn},
                                              [item, price] { PlayerDataStore::AddGachaItem(item, -price); }))
    return false;
  // Set before the coroutine starts, which compares its own mark with this one.
  drawMark_ = mark;
  // The draw look is refreshed only once the prize is granted.
  if (engine::Text* t = numPlayerItemText.get()) t->text = std::to_string(PlayerDataStore::GetGachaItemCount(item));
  StartSpin(drawn);
  StartCoroutine(WaitAndGrantReward(mark));
  AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent("Gacha:" + gachaMaster->id + ":Draw", 1);
  return true;
}

// Deactivating leads to OnDisable, which grants a draw still waiting.
void GachaPopup::Close() { gameObject()->SetActive(false); }

void GachaPopup::OnAdOfferPaid() {
  // Taking the mark out first makes a second payment callback return on the next line.
  const std::string mark = std::exchange(offerMark_, {});
  if (mark.empty() || !gachaMaster || !gachaMaster->itemRequire) return;
  const std::string item = gachaMaster->itemRequire->id;
  // Counted when the advert pays, not when the offer opened. With a price of 5 and 3 items held, 2
  // are granted; if the player has reached the price meanwhile, nothing is.
  const int missing = gachaMaster->numItemPerRound - PlayerDataStore::GetGachaItemCount(item);
  if (missing > 0) {
    auto reward = std::make_shared<RewardData>(item, RewardKind::GET_ITEM, missing);
    reward->icon = gachaMaster->itemRequire->icon;
    RewardSystem::ins()->Claim(mark, RewardRefs{reward});
    AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent("Gacha:" + gachaMaster->id + ":AdOffer", 1);
  }
  UpdateInfo();
}

void GachaPopup::OnAdOfferSkipped() {
  offerMark_.clear();
  SceneFlowServices::ShowToastWithin(SceneFlowServices::TranslateContent("Not enough item!!!"), noticeBand.get());
}

int GachaPopup::ChooseLandingIndex(const std::vector<std::string>& tileRewardIds, const std::string& rewardId,
                                   engine::RandomGenerator& random) {
  int best = -1;
  uint32_t bestKey = 0;
  for (size_t i = 0; i < tileRewardIds.size(); ++i) {
    if (tileRewardIds[i] != rewardId) continue;
    const uint32_t key = random.NextUInt() >> 1;  // a non-negative key
    // The strict comparison keeps the earlier tile on equal keys. For tiles a, b, a and reward a
    // with keys 40 and 12, the result is index 2; tile b uses up no random number.
    if (best < 0 || key < bestKey) {
      best = static_cast<int>(i);
      bestKey = key;
    }
  }
  return best;
}

void GachaPopup::StartSpin(const std::shared_ptr<RewardData>& drawn) {
  std::vector<std::string> ids;
  ids.reserve(listRewardUI.size());
  for (const auto& tile : listRewardUI) ids.push_back(tile ? tile->rewardId : std::string());
  // spinIndex is not reset below, so the highlight sets off from where the last spin ended.
  targetIndex = drawn ? ChooseLandingIndex(ids, drawn->id, Random()) : -1;
  spinRounds = 0;
  spinTimer = 0;
  tileCount = std::max(1, static_cast<int>(listRewardUI.size()));
  // A prize on no tile has nothing to land on: no spin, it is granted.
  isSpinning = targetIndex >= 0;
  if (isSpinning && drawSoundEff)
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(drawSoundEff.get(), "");
}

void GachaPopup::SpinStep(float deltaTime) {
  if (!isSpinning || listRewardUI.empty()) return;
  spinTimer += deltaTime;
  if (spinTimer < spinStepInterval) return;
  // Time beyond the interval is dropped, so a frame moves the highlight one tile at most and a
  // slow frame rate lengthens the spin.
  spinTimer = 0;
  // A round is counted when the index wraps to 0. On 10 tiles, from index 0 to target 3 with 5
  // rounds, the spin takes 53 steps, at least 1.06 s at 0.02 s each.
  if (++spinIndex >= static_cast<int>(listRewardUI.size())) {
    spinIndex = 0;
    ++spinRounds;
  }
  const bool lands = spinRounds >= minSpinRounds && spinIndex == targetIndex;
  for (int i = 0; i < 5; ++i) {
    // The trail covers the lit tile and the four behind it, wrapping at the start of the ring: at
    // index 1 of 10 it is 1, 0, 9, 8, 7 with alphas 1, 0.8, 0.6, 0.4, 0.2. On landing the four
    // behind go dark.
    int k = spinIndex - i;
    if (k < 0) k += tileCount;
    if (k < 0 || static_cast<size_t>(k) >= listRewardUI.size()) continue;
    GachaRewardItemUI* tile = listRewardUI[static_cast<size_t>(k)].get();
    if (engine::Image* lit = tile ? tile->selected.get() : nullptr)
      lit->color.a = lands ? (i == 0 ? 1.0f : 0.0f) : static_cast<float>(5 - i) / 5.0f;
  }
  if (lands) isSpinning = false;
}

void GachaPopup::Update() { SpinStep(engine::Time::deltaTime()); }

// The mark is taken by value because the coroutine outlives the call that started it.
engine::Routine GachaPopup::WaitAndGrantReward(std::string mark) {
  co_await engine::Until([this] { return IsSpinFinished(); });
  co_await engine::Seconds(kGrantDelay);
  // If the popup was closed meanwhile, the draw is already granted and drawMark_ is empty or
  // belongs to a newer draw, which this wait must not end early.
  if (mark == drawMark_) FinishDraw();
}

void GachaPopup::LandAtTarget() {
  if (targetIndex < 0 || static_cast<size_t>(targetIndex) >= listRewardUI.size()) return;
  // The turns a whole spin runs leave every tile at the trail's last alpha.
  for (const auto& tile : listRewardUI)
    if (engine::Image* lit = tile ? tile->selected.get() : nullptr) lit->color.a = 0.2f;
  spinIndex = targetIndex;
  // Same picture as the last SpinStep: for target 3 of 10, tile 3 is at 1, tiles 2, 1, 0 and 9 at
  // 0, the others at 0.2.
  for (int i = 0; i < 5; ++i) {
    int k = spinIndex - i;
    if (k < 0) k += tileCount;
    if (k < 0 || static_cast<size_t>(k) >= listRewardUI.size()) continue;
    GachaRewardItemUI* tile = listRewardUI[static_cast<size_t>(k)].get();
    if (engine::Image* lit = tile ? tile->selected.get() : nullptr) lit->color.a = i == 0 ? 1.0f : 0.0f;
  }
}

void GachaPopup::FinishDraw() {
  const std::string mark = std::move(drawMark_);
  // Emptied before the claim is finished, so an OnDisable set off by the grant does not enter here
  // again.
  drawMark_.clear();
  if (isSpinning) LandAtTarget();
  isSpinning = false;
  if (!mark.empty()) RewardSystem::ins()->FinishPendingClaim(mark);
  // Refreshed after the grant, since the prize may itself be the item this gacha spends.
  UpdateInfo();
}

// Closed mid-spin: the wait is cut and the prize granted now. Gone with the
// game's end, the claim stays waiting: the next start hands it over with the
// popup the player would never see now.
void GachaPopup::OnDisable() {
  if (!drawMark_.empty()) {
    if (engine::Application::isQuitting()) drawMark_.clear();
    else FinishDraw();
  }
  // A closed popup drops an offer still counting; an advert already showing still pays.
  if (RewardFullAutoShow* offer = adOffer.get(); offer && offer->gameObject()->activeSelf()) {
    offerMark_.clear();
    offer->gameObject()->SetActive(false);
  }
}

}  // namespace game
