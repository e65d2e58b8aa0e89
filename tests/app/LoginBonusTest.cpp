// The login bonus as the shipped hub runs it: the content tool's bonus earns
// a day on the first hub start of each new date, opens by itself once per
// run, and its CLAIM grants one day per press, each day once.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/UiRoute.h"
#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "progression/rewards/LoginBonusController.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "tests/app/PlayerTap.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

using game::PlayerDataStore;

class LoginBonusTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Start({});
    RegisterGame();
    engine::Clock::SetLocalOffset(engine::TimeSpan::FromHours(0));
    engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 3, 10, 9, 0, 0, engine::DateTimeKind::Utc));
  }
  // The hub as a player enters it; whether the popup opened by itself.
  bool EnterHub() {
    engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_MODE_SELECT);
    RunFrames(3);
    engine::GameObject* popup = UiRoute::FindTarget({"LoginBonusPopup"});
    return popup && popup->activeInHierarchy();
  }
  // A new run of the game: the run flags are back to their start.
  static void Restart() { PlayerDataStore::ResetRunFlags(); }
  static int Days() { return PlayerDataStore::GetLoginDay("welcome"); }
  static std::string Text(const std::vector<std::string>& path) {
    engine::GameObject* go = UiRoute::FindTarget(path);
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
};

TEST_F(LoginBonusTest, TheFirstStartEarnsDayOneAndOpensThePopupOncePerRun) {
  ASSERT_TRUE(EnterHub());
  EXPECT_EQ(Days(), 1);
  EXPECT_EQ(Text({"LoginBonusPopup", "LoginDay"}), "Login Day: 1");
  EXPECT_EQ(engine::Settings::GetString("last-time-login"), "03/10/2026");
  // Saved with the day: a stop now keeps both.
  EXPECT_EQ(settings().committed().at("login-day-welcome").intValue, 1);
  // The bonus whose window closed long ago earns nothing.
  EXPECT_EQ(PlayerDataStore::GetLoginDay("first-winter"), 0);
  // Again in the same run and date: no popup, no day.
  EXPECT_FALSE(EnterHub());
  EXPECT_EQ(Days(), 1);
  // A new run on the same date opens it again while day 1 waits.
  Restart();
  EXPECT_TRUE(EnterHub());
  EXPECT_EQ(Days(), 1);
}

TEST_F(LoginBonusTest, ANewDateEarnsOneDayHoweverLongTheGapAndAClockSetBackNone) {
  EnterHub();
  struct Step {
    int days;  // the clock moved by this many days
    int earned;
    const char* stored;
  };
  for (const Step& s :
       {Step{5, 2, "03/15/2026"}, Step{0, 2, "03/15/2026"}, Step{-1, 2, "03/14/2026"}, Step{1, 3, "03/15/2026"}}) {
    SCOPED_TRACE(s.stored);
    engine::Clock::Advance(engine::TimeSpan::FromDays(s.days));
    Restart();
    EnterHub();
    EXPECT_EQ(Days(), s.earned);
    EXPECT_EQ(engine::Settings::GetString("last-time-login"), s.stored);
  }
  // An unreadable stored date counts as never: a day is earned.
  engine::Settings::SetString("last-time-login", "not a date");
  Restart();
  EnterHub();
  EXPECT_EQ(Days(), 4);
}

TEST_F(LoginBonusTest, WithTheSwitchOffNothingIsEarnedButTheDateIsKept) {
  game::GameConfig::IS_LOGIN_BONUS_ENABLED = 0;
  EXPECT_FALSE(EnterHub());
  EXPECT_EQ(Days(), 0);
  EXPECT_EQ(engine::Settings::GetString("last-time-login"), "03/10/2026");
  // The hub offers no BONUS button that would open nothing.
  EXPECT_EQ(UiRoute::FindTarget({"btnLoginBonus"}), nullptr);
  engine::GameObject* popup = UiRoute::FindTarget({"LoginBonusPopup"});
  EXPECT_FALSE(popup && popup->activeInHierarchy());
}

TEST_F(LoginBonusTest, TwoClaimPressesInOneFrameClaimTheEarnedDayOnce) {
  ASSERT_TRUE(EnterHub());
  const int coins = PlayerDataStore::GetPlayerCoin();
  auto* claim = UiRoute::FindTarget({"LoginBonusPopup", "btnClaim"})->GetComponent<engine::Button>();
  claim->onClick.Invoke();
  claim->onClick.Invoke();
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 50);
  EXPECT_TRUE(PlayerDataStore::IsLoginBonusRewardClaimed("welcome", 1));
  EXPECT_EQ(settings().committed().at("login-bonus-claimed-reward-welcome-1").intValue, 1);
  EXPECT_EQ(settings().committed().at("PlayerCoin").intValue, coins + 50);
  EXPECT_EQ(UiRoute::FindTarget({"LoginBonusPopup", "btnClaim"}), nullptr) << "nothing left to claim";
  game::RewardReceivedPopup* shown = game::RewardSystem::Existing()->rewardReceivedPopup.get();
  ASSERT_TRUE(shown && shown->gameObject()->activeSelf());
  EXPECT_EQ(shown->numText->text, "x50");
  ASSERT_TRUE(PlayerTap("RewardReceivedPopup/btnClose", 60));
  // Day 2 comes with the next date; its ticket goes to the gacha items.
  engine::Clock::Advance(engine::TimeSpan::FromDays(1));
  Restart();
  ASSERT_TRUE(EnterHub());
  ASSERT_TRUE(PlayerTap("LoginBonusPopup/btnClaim", 60));
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 1);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 50);
}

}  // namespace
}  // namespace app
