#include "progression/rewards/KezWeekClear.h"

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "core/results/ResultServices.h"
#include "core/results/ResultText.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/text/Str.h"
#include "progression/economy/TextUtils.h"
#include "progression/rewards/RewardSystem.h"
#include "ui/toolkit/SceneController.h"

namespace game {

using namespace engine;

namespace {

void WeekClearShow(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

void WeekClearText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

}  // namespace

void KezWeekClear::OnEnable() {
  if (!isRevealDone) StartCoroutine(PlayWeekClearReveal());
}

void KezWeekClear::Start() { KeepClear(); }

void KezWeekClear::KeepClear() {
  // Once per panel: showing it again must not pay the week again.
  if (kept_) return;
  kept_ = true;
  LevelController* level = LevelController::ins;
  if (!level) return;
  tryWeek_ = level->IsTryWeek();
  weekScore_ = level->weekScore;
  coinBonus_ = level->GetCoinBonusWhenClearWeek();
  // The first clear of a week is a claim under its completion mark: the mark,
  // the coins and the unlock in the claim's one save. A try marks nothing, and
  // a week cleared before pays its coins again (in one save of their own).
  bool claimed = false;
  if (!tryWeek_)
    if (RewardSystem* rewards = RewardSystem::ins())
      claimed = rewards->Claim(level->WeekCompleteKey(), {}, [&] { unlockedWeek_ = level->WriteWeekClear(); });
  if (!claimed) unlockedWeek_ = level->GrantWeekClear();
}

Routine KezWeekClear::PlayWeekClearReveal() {
  co_await Seconds(0.5f);
  KeepClear();  // the panel's start comes within the first wait; this covers a panel shown without one
  LevelController* level = LevelController::ins;
  const auto song = level ? level->GetCurrentSong() : nullptr;
  const std::string difficulty =
      level ? ResultText::Translate(Str::ToUpper(EnumTable<Difficulty>::ToString(level->gameDifficultMode))) : "";
  const std::string info = (song ? Str::ToUpper(song->singer) : std::string()) + " - " + difficulty;
  const std::string eventKey = level ? level->EventIdText() : std::string();
  const std::string weekId = level ? level->GetWeekIdByWeek(level->currentWeek) : std::string();
  const GameMode mode = level ? level->gameMode : GameMode::StoryMode;
  const int best = std::max(weekScore_, LevelProgress::GetHighScore(mode, eventKey + "week-" + weekId));
  const std::string scoreLine =
      ResultText::FormatTranslated("\nScore:{0} - <color=#FBEF73>High score: {1}</color>",
                                   {TextUtils::FormatThousands(weekScore_), TextUtils::FormatThousands(best)});
  WeekClearText(txtResult, "");
  co_await Seconds(1.0f);
  ResultServices::Audio().PlaySFX("confirmMenu", "", -1);
  WeekClearText(txtResult, info);
  co_await Seconds(0.5f);
  ResultServices::Audio().PlaySFX("confirmMenu", "", -1);
  WeekClearText(txtResult, info + scoreLine);
  co_await Seconds(0.5f);

  // The coin panel: the amount, the boost offer and the coins' flight as it shows.
  if (GameObject* coins = coinRewardInfo.get()) {
    if (coinBonus_ >= 1) ResultServices::Platform().ShowCoinReward(coins, coinBonus_, 1, false);
    coins->SetActive(coinBonus_ >= 1);
  }
  WeekProgressionUI* map = weekProgressionUI.get();
  const int current = level ? level->currentWeek : 0;
  if (unlockedWeek_ < 0) {
    // Nothing opened: the next week was open already, has no songs, or this was a try.
    if (map) {
      map->gameObject()->SetActive(true);
      co_await Seconds(1.0f);
      if (WeekProgressionUI* m = weekProgressionUI.get()) {
        m->ScrollToWeek(current, tryWeek_ ? 0.5f : 1.0f);
        if (!tryWeek_) {
          co_await Seconds(1.0f);
          if (WeekProgressionUI* again = weekProgressionUI.get()) again->PlayAnimClearWeek(current);
        }
      }
    }
    isRevealDone = true;
    co_return;
  }
  ResultServices::Audio().PlaySFX("confirmMenu", "", -1);
  std::string names;
  std::string singer;
  if (level)
    for (const auto& s : level->GetWeekSong(unlockedWeek_)) {
      if (singer.empty()) singer = s->singer;
      names += (names.empty() ? "" : " - ") + s->songName;
    }
  WeekClearText(txtResult2, "<color=#FBEF73>" + Str::ToUpper(singer) + "</color>\n" + names);
  WeekClearShow(gUnlockWeek, true);
  // The unlock itself was kept with the clear; the map shows it happen.
  if (map) {
    map->HoldReveal(current, unlockedWeek_);
    map->gameObject()->SetActive(true);
    co_await Seconds(1.0f);
    if (WeekProgressionUI* m = weekProgressionUI.get()) m->ScrollToWeek(current, 0.5f);
    co_await Seconds(1.0f);
    if (WeekProgressionUI* m = weekProgressionUI.get()) m->PlayAnimUnlockNextWeek();
  }
  co_await Seconds(0.5f);
  isRevealDone = true;
}

void KezWeekClear::OnBtnHomeClick() {
  if (leaving_) return;
  leaving_ = true;
  StartCoroutine(ReturnHome());
}

Routine KezWeekClear::ReturnHome() {
  ResultServices::Audio().StopBGM();
  ResultServices::Loading().StartLoadingIcon();
  co_await Seconds(ResultServices::Loading().IconAnimTime());
  ResultServices::Ads().ShowAdsAndLoading(true,
                                          [](bool) { SceneManager::LoadScene(SceneController::SCENE_MODE_SELECT); });
}

}  // namespace game
