// The week clear of the result scene, reached by Next on the last song of a
// story week: the clear kept in one save when the panel starts (a try keeps
// only its coins), the timed reveal with its three endings on the week map,
// no second grant or reveal, and the home button.
#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "progression/rewards/CoinRewardInfo.h"
#include "progression/rewards/KezWeekClear.h"
#include "tests/core/results/ResultFixture.h"

namespace game::testing {
namespace {

class WeekClearTest : public ResultTest {
 protected:
  // Opens the result of the week's last song (a2) and presses Next.
  KezWeekClear* ClearWeekA(bool tryWeek) {
    GameConfig::IS_COIN_SYSTEM_ENABLED = 1;
    level->SetGameMode(GameMode::StoryMode);
    level->isTryWeek = tryWeek;
    level->currentSongId = level->GetCurrentSongIndex("a2");
    level->currentWeek = level->GetCurrentSong()->week;
    level->weekScore = 12345;
    level->weekScoreWeek = level->currentWeek;
    SetPlay(true);
    OpenResult();
    coinsBefore = PlayerDataStore::GetPlayerCoin();
    commitsBefore = engine::Settings::InMemory()->commitCount();
    if (withoutMap) {
      auto* clear = controller->gWeekClear->GetComponent<KezWeekClear>();
      engine::Object::DestroyImmediate(clear->weekProgressionUI->gameObject());
    }
    controller->OnBtnNextClick();
    controller->OnBtnNextClick();  // pressed twice
    return controller->gWeekClear->GetComponent<KezWeekClear>();
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeInHierarchy(); }
  bool Committed(const std::string& key) const {
    const auto& saved = engine::Settings::InMemory()->committed();
    auto it = saved.find(key);
    return it != saved.end() && it->second.intValue > 0;
  }
  int coinsBefore = 0;
  int commitsBefore = 0;
  bool withoutMap = false;
};

TEST_F(WeekClearTest, AClearKeepsWeekUnlockAndCoinsInOneSaveAndTheRevealOpensTheNextWeekOnTheMap) {
  level->SetWeekUnlockStatus(GameMode::StoryMode, 1, 0);
  KezWeekClear* clear = ClearWeekA(false);
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(Active(controller->gWeekClear));
  EXPECT_FALSE(Active(controller->gGameResult));
  EXPECT_TRUE(played.empty());
  RunFrame();
  const int bonus = level->GetCoinBonusWhenClearWeek();
  ASSERT_GT(bonus, 0);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coinsBefore + bonus);
  EXPECT_EQ(engine::Settings::InMemory()->commitCount(), commitsBefore + 1) << "one save";
  EXPECT_TRUE(Committed("WeekComplete-wa-StoryMode"));
  EXPECT_TRUE(Committed("WeekUnlock-wb-StoryMode"));
  EXPECT_EQ(clear->UnlockedWeek(), 1);

  RunSeconds(1.6);
  EXPECT_EQ(clear->txtResult->text, "SINGER WA - NORMAL");
  RunSeconds(0.5);
  EXPECT_EQ(clear->txtResult->text, "SINGER WA - NORMAL\nScore:12,345 - <color=#FBEF73>High score: 12,345</color>");
  RunSeconds(0.5);
  EXPECT_TRUE(Shown(clear->coinRewardInfo));
  {
    // The result's coin panel: the week's coins with the boost offer, no items.
    auto* info = clear->coinRewardInfo->GetComponent<CoinRewardInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->coinText->text, std::to_string(bonus));
    EXPECT_TRUE(info->boostCoinButton->activeInHierarchy());
    EXPECT_FALSE(info->buttonGacha->activeSelf());
  }
  EXPECT_TRUE(Shown(clear->gUnlockWeek));
  EXPECT_EQ(clear->txtResult2->text, "<color=#FBEF73>SINGER WB</color>\nSong b1 - Song b2");
  WeekProgressionUI* map = clear->weekProgressionUI.get();
  ASSERT_TRUE(Shown(map->gameObject()));
  WeekProgressionItem* a = map->NodeOfWeek(0);
  WeekProgressionItem* b = map->NodeOfWeek(1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->lockIcon->color.a, 1) << "the map shows the week locked until it opens";
  EXPECT_FALSE(clear->isRevealDone);
  RunSeconds(2.7);
  EXPECT_EQ(b->lockIcon->color.a, 0);
  EXPECT_EQ(a->clearIcon->color.a, 1);
  EXPECT_TRUE(clear->isRevealDone);
  EXPECT_EQ(engine::Settings::InMemory()->commitCount(), commitsBefore + 1) << "the reveal stores nothing";

  // Shown again, it keeps what the reveal left and pays nothing.
  controller->gWeekClear->SetActive(false);
  controller->ShowWeekClearScreen();
  RunSeconds(2);
  EXPECT_TRUE(Shown(clear->gUnlockWeek));
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coinsBefore + bonus);

  const int stops = services->Count("StopBGM");
  auto* home = controller->gWeekClear->transform()->Find("WeekClearDock/btnClearWeek")->GetComponent<engine::Button>();
  home->onClick.Invoke();
  home->onClick.Invoke();
  RunSeconds(1);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT);
  EXPECT_EQ(services->Count("StopBGM"), stops + 1);
  EXPECT_TRUE(played.empty());
}

TEST_F(WeekClearTest, ATryKeepsOnlyItsCoinsAndAnOpenNextWeekGetsTheClearPulse) {
  struct Case {
    const char* name;
    bool tryWeek;
    bool nextOpen;
  };
  for (const Case& c : {Case{"a try", true, false}, Case{"next week open", false, true}}) {
    SCOPED_TRACE(c.name);
    level->SetWeekCompleteStatus(GameMode::StoryMode, 0, 0);
    level->SetWeekUnlockStatus(GameMode::StoryMode, 1, c.nextOpen ? 1 : 0);
    KezWeekClear* clear = ClearWeekA(c.tryWeek);
    RunFrame();
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coinsBefore + level->GetCoinBonusWhenClearWeek());
    EXPECT_EQ(level->IsWeekCompleted(GameMode::StoryMode, 0), !c.tryWeek);
    EXPECT_EQ(level->IsWeekUnlocked(GameMode::StoryMode, 1), c.nextOpen);
    EXPECT_EQ(clear->UnlockedWeek(), -1);
    RunSeconds(2.6);  // the lines and the coins are out
    WeekProgressionUI* map = clear->weekProgressionUI.get();
    EXPECT_TRUE(Shown(map->gameObject()));
    EXPECT_FALSE(Shown(clear->gUnlockWeek));
    engine::Transform* icon = map->NodeOfWeek(0)->weekIcon->transform();
    float widest = 1;
    for (int f = 0; f < 150; ++f) {
      RunFrame();
      widest = std::max(widest, icon->localScale.x);
    }
    EXPECT_EQ(widest > 1.3f, !c.tryWeek) << "only a kept clear pulses";
    EXPECT_TRUE(clear->isRevealDone);
    EXPECT_TRUE(map->NodeOfWeek(0)->isSelected);
  }
}

TEST_F(WeekClearTest, WithoutAMapTheRevealStillShowsItsLinesCoinsAndTheWeekItOpened) {
  level->SetWeekUnlockStatus(GameMode::StoryMode, 1, 0);
  withoutMap = true;
  KezWeekClear* clear = ClearWeekA(false);
  RunSeconds(3.2);
  EXPECT_TRUE(clear->isRevealDone);
  EXPECT_NE(clear->txtResult->text.find("High score: 12,345"), std::string::npos);
  EXPECT_TRUE(Shown(clear->coinRewardInfo));
  EXPECT_TRUE(Shown(clear->gUnlockWeek));
  EXPECT_TRUE(level->IsWeekUnlocked(GameMode::StoryMode, 1));
}

// The French score line is wider than the card at the week clear's size:
// it reads whole on its line, set smaller, not broken with the dash left at
// the end of the line and the best under it.
TEST_F(WeekClearTest, ALongScoreLineReadsWholeOnItsLineSetSmaller) {
  KezWeekClear* clear = ClearWeekA(false);
  RunSeconds(3.2);
  engine::Text& label = *clear->txtResult;
  label.text = "RIVAL - NORMAL\nScore :\u00A0888,840 - <color=#FBEF73>Meilleur\u00A0score :\u00A02,500,000</color>";
  const float width = label.rectTransform()->rect().width, height = label.rectTransform()->rect().height;
  const bool wraps = label.horizontalOverflow == engine::HorizontalWrapMode::Wrap;
  const auto layout = [&](int size) { return engine::EvenAdvanceLayout(label, size, wraps ? width : 0); };
  const int size = engine::BestFitSize(label, width, height, layout);
  const engine::LaidText laid = layout(size);
  EXPECT_NEAR(laid.height, 2 * size * label.lineSpacing, 0.5f) << "two lines: the song and the whole score line";
  EXPECT_LE(laid.width, width + 1);
  EXPECT_GT(engine::EvenAdvanceLayout(label, label.fontSize, 0).width, width) << "the line is wider than the card";
  EXPECT_GE(size, 18);
}

}  // namespace
}  // namespace game::testing
