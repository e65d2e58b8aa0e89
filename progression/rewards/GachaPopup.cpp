/*
 * Runs a wheel whose prize is settled before it turns. DrawGacha picks a reward by weight and
 * records it with its price as a pending claim; the spin then only leads the light to a cell
 * showing that reward. drawMark_ names the open claim from then until FinishDraw, which is reached
 * from the waiting routine or, if the popup is disabled earlier, from OnDisable.
 */
#include "progression/rewards/GachaPopup.h"

#include <algorithm>
#include <limits>

#include "engine/text/Guid.h"
#include "engine/time/Time.h"
#include "progression/economy/PlayerDataStore.h"
#include "progression/economy/RandomPick.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

void GachaPopup::Open(std::shared_ptr<GachaMaster> shown) {
  gacha = std::move(shown);
  // Cells are filled only when a different gacha is shown. Its entries repeat around the wheel: 3
  // entries on 8 cells run 0, 1, 2, 0, 1, 2, 0, 1.
  if (gacha && gacha != filledFor_ && !gacha->listRewards.empty()) {
    const size_t entries = gacha->listRewards.size();
    for (size_t k = 0; k < listRewardUI.size(); ++k) {
      GachaRewardItemUI* cell = listRewardUI[k].get();
      const GachaRewardMaster& e = gacha->listRewards[k % entries];
      if (!cell || !e.reward) continue;
      cell->SetInfo(e.reward->id, e.icon, e.reward->num);
      cell->SetBackground(e.customBgIcon, e.customColor);
    }
    filledFor_ = gacha;
  }
  gameObject()->SetActive(true);
  UpdateInfo();
}

// Each matching cell draws a random key and the lowest wins, so one pass chooses among them
// evenly. For cells a, b, a and reward a, keys 70 and 20 give index 2. No match gives -1.
int GachaPopup::ChooseLandingIndex(const std::vector<std::string>& cellRewardIds, const std::string& rewardId,
                                   engine::SystemRandom& random) {
  int best = -1;
  int bestKey = std::numeric_limits<int>::max();
  for (size_t i = 0; i < cellRewardIds.size(); ++i) {
    if (cellRewardIds[i] != rewardId) continue;
    const int key = random.Next();
    if (best < 0 || key < bestKey) {
      best = static_cast<int>(i);
      bestKey = key;
    }
  }
  return best;
}

bool GachaPopup::DrawGacha() {
  // The mark is tested besides isSpinning because the wheel stands still during the grant delay
  // while the claim is still open.
  if (isSpinning || !drawMark_.empty() || !gacha || gacha->listRewards.empty()) return false;
  const std::string item = gacha->itemRequire;
  const int price = gacha->numItemPerRound;
  if (PlayerDataStore::GetGachaItemCount(item) < price) return false;
  int total = 0;
  for (const auto& e : gacha->listRewards) total += std::max(e.weight, 0);
  if (total <= 0) return false;
  // The roll runs from 0 to total - 1. With weights 5, 3 and 2, a roll of 6 goes to 1, then to -2,
  // and takes the second entry. Negative weights count as 0.
  int roll = RandomPick::SharedRandom.Next(total);
  std::shared_ptr<RewardData> drawn;
  for (const auto& e : gacha->listRewards) {
    roll -= std::max(e.weight, 0);
    if (roll < 0) {
      drawn = e.reward;
      break;
    }
  }
  if (!drawn) return false;
  const std::string mark = "GachaDraw-" + gacha->id + "-" + engine::Guid::NewGuid().ToString();
  // The price, the mark and the drawn reward are on disk before the spin.
  if (!RewardSystem::ins()->BeginPendingClaim(mark, RewardRefs{drawn},
                                              [item, price] { PlayerDataStore::AddGachaItem(item, -price); }))
    return false;
  drawMark_ = mark;
  StartSpin(drawn);
  StartCoroutine(GrantAfterSpinRoutine(mark));
  return true;
}

void GachaPopup::StartSpin(const std::shared_ptr<RewardData>& drawn) {
  std::vector<std::string> ids;
  // An unset cell still adds an empty id, so positions in ids match those on the wheel.
  for (const auto& cell : listRewardUI) ids.push_back(cell.get() ? cell->rewardId : std::string());
  engine::SystemRandom draw;
  landingIndex = drawn ? ChooseLandingIndex(ids, drawn->id, draw) : -1;
  laps = 0;
  stepTimer = 0;
  // A reward shown on no cell has nothing to stop on: no spin, it is granted.
  isSpinning = landingIndex >= 0;
}

void GachaPopup::SpinStep(float deltaTime) {
  if (!isSpinning || listRewardUI.empty()) return;
  stepTimer += deltaTime;
  if (stepTimer < kStepSeconds) return;
  stepTimer = 0;
  const int count = static_cast<int>(listRewardUI.size());
  currentIndex = (currentIndex + 1) % count;
  // Laps count arrivals at cell 0. The light starts from where it last stood, so the first lap may
  // be a short one.
  if (currentIndex == 0) ++laps;
  const bool stops = laps >= kLapsBeforeStop && currentIndex == landingIndex;
  // The current cell gets full alpha and the four behind it 0.8, 0.6, 0.4 and 0.2; on the stop
  // those four go to 0.
  for (int back = 0; back < 5; ++back) {
    GachaRewardItemUI* cell = listRewardUI[static_cast<size_t>((currentIndex - back + count) % count)].get();
    if (engine::Image* lit = cell ? cell->selected.get() : nullptr)
      lit->color.a = stops && back > 0 ? 0.0f : 1.0f - 0.2f * static_cast<float>(back);
  }
  if (stops) isSpinning = false;
}

void GachaPopup::Update() { SpinStep(engine::Time::deltaTime()); }

engine::Routine GachaPopup::GrantAfterSpinRoutine(std::string mark) {
  co_await engine::Until([this] { return IsSpinStopped(); });
  co_await engine::Seconds(kGrantDelay);
  // If closing the popup already granted this draw, the mark no longer matches and the routine
  // does nothing.
  if (mark == drawMark_) FinishDraw();
}

void GachaPopup::FinishDraw() {
  // The mark is taken out before the claim is finished, so a call back into FinishDraw during the
  // grant finds none.
  const std::string mark = std::move(drawMark_);
  drawMark_.clear();
  isSpinning = false;
  if (!mark.empty()) RewardSystem::ins()->FinishPendingClaim(mark);
  UpdateInfo();
}

// Closed mid-spin: the wait is cut and the drawn reward granted now.
void GachaPopup::OnDisable() {
  if (!drawMark_.empty()) FinishDraw();
}

void GachaPopup::UpdateInfo() {
  if (engine::Text* t = itemCountText.get())
    t->text = gacha ? std::to_string(PlayerDataStore::GetGachaItemCount(gacha->itemRequire)) : std::string();
}

}  // namespace game
