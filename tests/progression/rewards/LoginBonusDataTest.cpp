// The login bonus records: which bonuses are active when (start inclusive,
// end exclusive, a bound that does not read leaves the bonus out), which
// days are claimable, and the hub's popup built by the shipped builder:
// tile states, one day per CLAIM, the day labels, a card nothing shows through.
#include <gtest/gtest.h>

#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "progression/rewards/LoginBonusCollection.h"
#include "progression/rewards/LoginBonusPopup.h"
#include "progression/rewards/RewardInstall.h"
#include "tests/progression/rewards/RewardFixture.h"
#include "ui/home/HomeScenes.h"

namespace game {
namespace {

// Fixture that pins the clock to noon on 1 May 2026, so each window below can be placed exactly
// before, on or after the current time.
class LoginBonusDataTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // With a zero offset, local time and UTC agree, so bounds written without a zone name the same
    // instant whichever way they are read.
    engine::Clock::SetLocalOffset(engine::TimeSpan::FromHours(0));
    engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc));
  }
  // Builds a bonus with days numbered from 1, each holding one coin reward. Empty bounds leave the
  // window open on that side, and 0 days gives a bonus with nothing to claim.
  static std::shared_ptr<LoginBonusMaster> Bonus(const std::string& id, const std::string& start,
                                                 const std::string& end, int days = 7) {
    auto b = std::make_shared<LoginBonusMaster>();
    b->id = id;
    b->startTime = start;
    b->endTime = end;
    for (int d = 1; d <= days; ++d) {
      LoginBonusDayMaster day;
      day.day = d;
      // Day d pays d * 10 coins, so a change in the coin total tells which day was paid: 20 is day
      // 2, 30 is day 3.
      day.rewards.push_back(std::make_shared<RewardData>("c", RewardKind::GET_COIN, d * 10));
      b->days.push_back(day);
    }
    return b;
  }
};

TEST_F(LoginBonusDataTest, ABonusIsActiveFromItsStartUntilBeforeItsEnd) {
  LoginBonusCollection c;
  // Two entries sit exactly on the fixed time: a start equal to now counts as active, an end equal
  // to now does not. The last one looks like a date but has month 13.
  for (auto [id, start, end] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"open", "", ""},
           {"starts-now", "2026-05-01T12:00:00", ""},
           {"ends-now", "", "2026-05-01T12:00:00"},
           {"later", "2026-05-02T00:00:00", ""},
           {"running", "2026-04-01", "2026-06-01"},
           {"bad-start", "soon-ish", ""},
           {"bad-end", "", "2026-13-45"}})
    c.listLoginBonusMasters.push_back(Bonus(id, start, end));
  // Capturing starts before the query because the warnings are logged while the windows are being
  // read.
  engine::LogCapture log;
  std::vector<std::string> active;
  for (const auto& b : c.GetActiveLoginBonuses()) active.push_back(b->id);
  // The result keeps the order of the master list, so the comparison is of sequence as well as
  // content.
  EXPECT_EQ(active, (std::vector<std::string>{"open", "starts-now", "running"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Login bonus bad-start has a window that does not read"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Login bonus bad-end"));
}

TEST_F(LoginBonusDataTest, EarnedUnclaimedDaysAreClaimableAndADayNumberedZeroFromTheStart) {
  auto b = Bonus("spring", "", "");
  // No login day is stored yet, so even day 1 is still ahead.
  EXPECT_FALSE(b->HasRewardToClaim());
  PlayerDataStore::SetLoginDay("spring", 3);
  PlayerDataStore::SetLoginBonusRewardClaimed("spring", 2, 1);
  std::vector<int> claimable;
  for (const auto& d : b->days)
    if (b->IsDayClaimable(d)) claimable.push_back(d.day);
  // Login day 3 earns days 1 to 3; day 2 is already claimed and days 4 to 7 are not reached, which
  // leaves 1 and 3.
  EXPECT_EQ(claimable, (std::vector<int>{1, 3}));
  PlayerDataStore::SetLoginBonusRewardClaimed("spring", 1, 1);
  PlayerDataStore::SetLoginBonusRewardClaimed("spring", 3, 1);
  EXPECT_FALSE(b->HasRewardToClaim());
  // An unset login day counts as 0, so a day numbered 0 is already reached before any login is
  // recorded.
  LoginBonusDayMaster zero;
  zero.day = 0;
  auto fresh = Bonus("fresh", "", "", 0);
  fresh->days.push_back(zero);
  EXPECT_TRUE(fresh->HasRewardToClaim());
  EXPECT_FALSE(Bonus("empty", "", "", 0)->HasRewardToClaim());
  EXPECT_EQ(LoginBonusMaster::ClaimKey("spring", 3), "login-bonus-claimed-reward-spring-3");
}

TEST_F(LoginBonusDataTest, TheHubPopupTintsItsTilesAndClaimsOneDayPerPress) {
  RewardInstall::Install();
  // The hub's controller stays out of it: the popup shows the test's bonus.
  GameConfig::IS_LOGIN_BONUS_ENABLED = 0;
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  HomeScenes::HubScreen screen = HomeScenes::buildLoginBonus(canvas->transform());
  auto* popup = screen.screen->GetComponent<LoginBonusPopup>();
  ASSERT_TRUE(popup);
  auto bonus = Bonus("spring", "", "");
  // Indexes run one behind the day numbers: days[6] is day 7 and days[1] is day 2.
  bonus->days[6].dayText = "FINALE";
  bonus->days[1].iconReward =
      engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}, 100);
  PlayerDataStore::SetLoginDay("spring", 3);
  PlayerDataStore::SetLoginBonusRewardClaimed("spring", 1, 1);
  RunFrames(1);
  popup->Show(bonus);
  // Looks the tile up afresh on each call; child i shows day i + 1.
  auto tile = [&](int i) { return popup->container->GetChild(i)->gameObject()->GetComponent<LoginBonusItem>(); };
  ASSERT_EQ(popup->container->childCount(), 7);
  // Login day 3 with day 1 claimed gives all three states: the first tile claimed, the next two
  // claimable, the fourth locked.
  EXPECT_EQ(tile(0)->iconDay->color, LoginBonusItem::kClaimedTint);
  EXPECT_TRUE(tile(0)->iconRewardClaimed->activeSelf());
  EXPECT_EQ(tile(1)->iconDay->color, LoginBonusItem::kClaimableTint);
  EXPECT_EQ(tile(2)->iconDay->color, LoginBonusItem::kClaimableTint);
  EXPECT_EQ(tile(3)->iconDay->color, LoginBonusItem::kLockedTint);
  // A day's own picture is drawn as it is (a pink ticket stays pink on the
  // yellow tile); a day without one keeps the template's gold disc.
  EXPECT_EQ(tile(1)->iconReward->sprite, bonus->days[1].iconReward);
  EXPECT_EQ(tile(1)->iconReward->color, engine::Color::white());
  EXPECT_NE(tile(0)->iconReward->color, engine::Color::white());
  EXPECT_EQ(tile(0)->txtDay->text, "DAY 1");
  EXPECT_EQ(tile(6)->txtDay->text, "FINALE");
  EXPECT_EQ(popup->loginDayTxt->text, "Login Day: 3");
  const int coins = PlayerDataStore::GetPlayerCoin();
  // A press takes the earliest claimable day. Day 2 pays 20 and the button stays for day 3; day 3
  // pays 30, making 50, and hides it; a third press finds day 4 locked and pays nothing.
  popup->Claim();
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 20);
  EXPECT_TRUE(popup->btnClaim->activeSelf());
  popup->Claim();
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 50);
  EXPECT_FALSE(popup->btnClaim->activeSelf());
  popup->Claim();
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 50);
  // The same bonus again: the tiles stay; another one rebuilds them.
  engine::GameObject* first = popup->container->GetChild(0)->gameObject();
  popup->Show(bonus);
  // The same object address shows that the tile was kept, not replaced by an equal one.
  EXPECT_EQ(popup->container->GetChild(0)->gameObject(), first);
  popup->Show(Bonus("summer", "", "", 2));
  // Counted with no frame in between, so the seven old tiles must have left the container before
  // Show returns.
  EXPECT_EQ(popup->container->childCount(), 2);
  // Login days are stored per bonus id, so the 3 set for the other bonus does not carry over.
  EXPECT_EQ(popup->loginDayTxt->text, "Login Day: 0");
}

TEST_F(LoginBonusDataTest, TheHubPopupHidesTheHubUnderItsCardAndTakesEveryTap) {
  RewardInstall::Install();
  GameConfig::IS_LOGIN_BONUS_ENABLED = 0;
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  HomeScenes::HubScreen screen = HomeScenes::buildLoginBonus(canvas->transform());
  engine::Transform* card = screen.screen->transform()->Find("Card");
  ASSERT_TRUE(card);
  auto* image = card->gameObject()->GetComponent<engine::Image>();
  ASSERT_TRUE(image && image->sprite && image->sprite->texture());
  // What reaches the screen is the pixel's alpha times the image's own alpha, so both matter: an
  // opaque picture tinted at 0.9 would still let the hub show through.
  const engine::Texture2D& picture = *image->sprite->texture();
  // The body and the rim, away from the rounded corners.
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{
           {picture.width() / 2, picture.height() / 2}, {picture.width() / 2, 1}, {1, picture.height() / 2}})
    EXPECT_FLOAT_EQ(picture.GetPixel(x, y).a * image->color.a, 1.0f) << x << "," << y;
  // The dim that takes the taps lies under the card, not over it.
  engine::Transform* dim = screen.screen->transform()->Find("Dim");
  ASSERT_TRUE(dim);
  EXPECT_TRUE(dim->gameObject()->GetComponent<engine::Image>()->raycastTarget);
  // Siblings draw in index order, later ones on top, so the lower index keeps the dim behind the
  // card and its button.
  EXPECT_LT(dim->GetSiblingIndex(), card->GetSiblingIndex());
}

}  // namespace
}  // namespace game
