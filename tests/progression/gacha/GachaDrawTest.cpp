// The gacha: which gachas are offered and when, the draw's ranges and odds
// under a fixed seed, where the spin lands and how long it runs, the draw
// as a waiting claim granted once, and the hub's one-time opening.
#include <gtest/gtest.h>

#include <map>

#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "progression/gacha/GachaController.h"
#include "progression/gacha/GachaInstall.h"
#include "tests/progression/rewards/RewardFixture.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// The default amount of 10 is what the tile label "x10" is checked against later.
GachaRewardMaster GachaTestPrize(const std::string& id, float weight, RewardKind kind = RewardKind::GET_COIN,
                                 int num = 10) {
  GachaRewardMaster e;
  e.reward = std::make_shared<RewardData>(id, kind, num);
  e.weight = weight;
  return e;
}

// Prize ids follow their position, p0, p1 and so on, so a test can tell the index from the id.
// Each prize owns a fresh RewardData, which a test may change without touching the others.
std::shared_ptr<GachaMaster> GachaTestWheel(std::vector<float> weights, const std::string& id = "wheel") {
  auto g = std::make_shared<GachaMaster>();
  g->id = id;
  g->itemRequire = std::make_shared<ItemMaster>();
  // This id is also part of the stored key "gachaItem_ticket" that the draw tests read back.
  g->itemRequire->id = "ticket";
  for (size_t i = 0; i < weights.size(); ++i)
    g->listRewards.push_back(GachaTestPrize("p" + std::to_string(i), weights[i]));
  return g;
}

// The result is dereferenced unchecked, so the text has to be a date that TryParse accepts.
engine::DateTime GachaTestAt(const char* text) { return *engine::DateTime::TryParse(text); }

class GachaMasterTest : public engine::EngineTest {};

TEST_F(GachaMasterTest, WindowsOpenAtTheirStartAndCloseAtTheirEnd) {
  // The start belongs to the window and the end does not: at 10:00:00 a gacha starting then is
  // active, at 00:00:00 one ending then is not. An empty bound leaves that side open, and an
  // unreadable date makes the gacha inactive.
  struct Case {
    const char* start;
    const char* end;
    const char* now;
    bool active;
  } cases[] = {
      {"", "", "2030-01-01 00:00:00", true},
      {"2030-01-01 10:00:00", "", "2030-01-01 10:00:00", true},
      {"2030-01-01 10:00:00", "", "2030-01-01 09:59:59", false},
      {"", "2030-01-02 00:00:00", "2030-01-02 00:00:00", false},
      {"", "2030-01-02 00:00:00", "2030-01-01 23:59:59", true},
      {"2030-01-01", "2030-01-02", "2030-01-01 12:00:00", true},
      {"not a date", "", "2030-01-01 12:00:00", false},
  };
  for (const Case& c : cases) {
    auto g = GachaTestWheel({1});
    g->startTime = c.start;
    g->endTime = c.end;
    EXPECT_EQ(g->IsActiveAt(GachaTestAt(c.now)), c.active) << c.start << " / " << c.end << " at " << c.now;
  }
  GachaMasterCollection collection;
  auto late = GachaTestWheel({1}, "late");
  late->startTime = "2031-01-01";
  // The late gacha sits in the middle to show that filtering keeps the order of the rest. The hub
  // relies on that order when it picks the first gacha to open.
  collection.listGachaMaster = {GachaTestWheel({1}, "a"), late, GachaTestWheel({1}, "b")};
  const auto active = collection.GetActiveGachasAt(GachaTestAt("2030-06-01"));
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(active[0]->id, "a");
  EXPECT_EQ(active[1]->id, "b");
}

TEST_F(GachaMasterTest, BadGachasAreLoggedAndNotOffered) {
  const char* prize = R"({"reward": {"id": "c", "rewardType": 12, "num": 5}, "weight": %s})";
  // Builds one gacha as JSON from a comma-separated list of weights. "1,0,2" is taken apart from
  // the front, 1, then 0, then 2, giving three prizes; an empty string gives an empty prize list.
  auto gachaJson = [&](const std::string& id, const std::string& weights, const std::string& extra) {
    std::string list;
    std::string rest = weights;
    while (!rest.empty()) {
      const size_t comma = rest.find(',');
      // snprintf cuts off what does not fit, which would leave broken JSON. The template with a
      // short weight stays well under 160 bytes.
      char buf[160];
      std::snprintf(buf, sizeof buf, prize, rest.substr(0, comma).c_str());
      list += (list.empty() ? "" : ",") + std::string(buf);
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    return R"({"id": ")" + id + R"(", "itemRequire": {"id": "ticket"}, "listRewards": [)" + list + "]" + extra + "}";
  };
  // Each gacha but "good" has a defect: weights adding up to zero, a negative weight, an
  // unreadable start, no required item, or no prizes. A single zero weight beside positive ones is
  // allowed, as "good" shows.
  const std::string text =
      R"({"listGachaMaster": [)" + gachaJson("good", "1,0,2", "") + "," + gachaJson("zero", "0,0", "") + "," +
      gachaJson("negative", "3,-1", "") + "," + gachaJson("window", "1", R"(, "startTime": "soon")") + "," +
      R"({"id": "noitem", "listRewards": [{"reward": {"id": "c"}}]})" + "," + gachaJson("empty", "", "") + "]}";
  auto collection = GachaMasterCollection::Read(text);
  ASSERT_TRUE(collection);
  ASSERT_EQ(collection->listGachaMaster.size(), 1u);
  const GachaMaster& good = *collection->listGachaMaster[0];
  EXPECT_EQ(good.id, "good");
  // The JSON gives no price, so 5 is the default. Later tests count on it when they hand out
  // exactly 5 tickets for one draw.
  EXPECT_EQ(good.numItemPerRound, 5);
  ASSERT_EQ(good.listRewards.size(), 3u);
  EXPECT_EQ(good.listRewards[2].weight, 2.0f);
  // A wrong top level fails the whole read, whereas a bad gacha is only left out of the list.
  EXPECT_FALSE(GachaMasterCollection::Read("[1, 2]"));

  // The wheel: at least five tiles and one per prize.
  auto six = GachaTestWheel({1, 1, 1, 1, 1, 1});
  // The answer is the problem as text, empty when there is none. Five tiles meet the minimum but
  // are one short for six prizes; a single prize fits five tiles because prizes repeat.
  EXPECT_NE(six->ProblemOnWheel(4), "");
  EXPECT_NE(six->ProblemOnWheel(5), "");
  EXPECT_EQ(six->ProblemOnWheel(6), "");
  EXPECT_EQ(GachaTestWheel({1})->ProblemOnWheel(5), "");
}

TEST_F(GachaMasterTest, DescriptionFollowsTheLanguageSwitch) {
  auto g = GachaTestWheel({1});
  g->description = "plain";
  g->descriptions = {"first", "second"};
  StoredSettings::SetCurrentLanguage(0);
  // With the switch off the plain text is used even though a translation exists for the current
  // language.
  GameConfig::SETTING_LANGUAGE_ENABLE = 0;
  EXPECT_EQ(g->DescriptionByCurrentLanguage(), "plain");
  GameConfig::SETTING_LANGUAGE_ENABLE = 1;
  EXPECT_EQ(g->DescriptionByCurrentLanguage(), "first");
  StoredSettings::SetCurrentLanguage(1);
  EXPECT_EQ(g->DescriptionByCurrentLanguage(), "second");
  // Language 1 now has no entry, so the plain text steps in and no index past the end is read.
  g->descriptions.pop_back();
  EXPECT_EQ(g->DescriptionByCurrentLanguage(), "plain");
}

TEST_F(GachaMasterTest, DrawRangesLieEndToEndAndSharedBoundsGoToTheEarlierPrize) {
  struct Case {
    // Ranges are percentages of the total weight. For 1, 1, 2 the total is 4, so the shares are
    // 25, 25 and 50 and each range begins where the one before it ends. A value of exactly 25 lies
    // in two ranges and goes to prize 0.
    std::vector<float> weights;
    std::vector<std::pair<float, float>> ranges;
    std::vector<std::pair<float, int>> picks;  // value -> prize
  } cases[] = {
      {{1, 1, 2}, {{0, 25}, {25, 50}, {50, 100}}, {{0, 0}, {25, 0}, {25.01f, 1}, {50, 1}, {100, 2}}},
      {{3, 1}, {{0, 75}, {75, 100}}, {{25, 0}, {50, 0}, {75, 0}, {100, 1}}},
      {{0, 1}, {{0, 0}, {0, 100}}, {{0, 0}, {0.5f, 1}, {100, 1}}},
  };
  for (const Case& c : cases) {
    auto g = GachaTestWheel(c.weights);
    // PrizeAt reads the stored bounds, so they have to be calculated before any value is looked
    // up.
    GachaDrawer::CalculateProbabilityRanges(*g);
    for (size_t i = 0; i < c.ranges.size(); ++i) {
      EXPECT_FLOAT_EQ(g->listRewards[i].probFrom, c.ranges[i].first) << i;
      EXPECT_FLOAT_EQ(g->listRewards[i].probTo, c.ranges[i].second) << i;
    }
    for (auto [value, prize] : c.picks) EXPECT_EQ(GachaDrawer::PrizeAt(*g, value), prize) << value;
  }
  // A value past every range (rounding) goes to the last prize of positive weight.
  auto g = GachaTestWheel({1, 2, 0});
  GachaDrawer::CalculateProbabilityRanges(*g);
  // Both ends are pulled back to 99.9 so that 100 lies past every range. The last prize has weight
  // 0 and must be passed over, which leaves prize 1.
  g->listRewards[1].probTo = 99.9f;
  g->listRewards[2].probFrom = g->listRewards[2].probTo = 99.9f;
  EXPECT_EQ(GachaDrawer::PrizeAt(*g, 100), 1);
}

TEST_F(GachaMasterTest, ASeededHundredThousandDrawsFollowTheWeights) {
  // The total is 4, so the expected shares are 25, 0, 25 and 50 percent. The ranges are not
  // calculated here; DrawReward has to see to that itself.
  auto g = GachaTestWheel({1, 0, 1, 2});
  engine::XorShiftGenerator random(100);
  GachaDrawer drawer;
  std::map<std::string, int> won;
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++won[drawer.DrawReward(*g, random)->id];
  EXPECT_EQ(won.count("p1"), 0u) << "a zero weight is never drawn";
  // With 100000 draws the standard deviation of a share is at most about 0.16 percentage points,
  // so a tolerance of 1.0 leaves ample room for chance and still catches a wrong weight.
  for (auto [id, percent] : std::vector<std::pair<std::string, double>>{{"p0", 25}, {"p2", 25}, {"p3", 50}})
    EXPECT_NEAR(100.0 * won[id] / kDraws, percent, 1.0) << id;
  // The end values of the draw are reachable.
  struct Fixed : engine::RandomGenerator {
    uint32_t v;
    explicit Fixed(uint32_t value) : v(value) {}
    uint32_t NextUInt() override { return v; }
    void Seed(uint32_t) override {}
  };
  // The smallest and the largest 32-bit number must map to exactly 0 and 100. The draw's range is
  // closed at both ends, which is why PrizeAt has to answer for 100 too.
  Fixed low(0), high(0xffffffffu);
  EXPECT_EQ(GachaDrawer::DrawValue(low), 0.0f);
  EXPECT_EQ(GachaDrawer::DrawValue(high), 100.0f);
}

class GachaPopupTest : public RewardFixture {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    RewardFixture::SetUp();
    GachaInstall::Install();
    // The callback captures this but is stored in a static service, so it must not be called once
    // the fixture is gone.
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
  }
  // The shipped popup (ten tiles) bound to the gacha.
  GachaPopup* ShippedPopup(const std::shared_ptr<GachaMaster>& g) {
    auto* root = engine::Object::Instantiate(engine::Templates::Get(GachaController::kPopupTemplate));
    auto* popup = root->GetComponent<GachaPopup>();
    // The seeded generator goes in before Open, so the landing tiles are the same on every run.
    popup->random = std::make_shared<engine::XorShiftGenerator>(7);
    popup->Open(g);
    return popup;
  }
  // Steps until the spin lands.
  static int StepsToLand(GachaPopup* popup) {
    int steps = 0;
    // The cap turns a spin that never lands into a wrong step count instead of a hang.
    while (popup->isSpinning && steps < 10000) {
      // Passing exactly one interval moves the spin by one tile, so the count does not depend on
      // frame times.
      popup->SpinStep(popup->spinStepInterval);
      ++steps;
    }
    return steps;
  }
  std::vector<std::string> toasts;
};

TEST_F(GachaPopupTest, TilesRepeatThePrizesAndEachTileOfAPrizeIsEquallyLikely) {
  auto g = GachaTestWheel({1, 1, 1, 1});
  // Set before the popup opens, since the tiles take their labels from the prizes then. An amount
  // of 0 shows no text at all, not "x0".
  g->listRewards[0].reward->num = 0;
  GachaPopup* popup = ShippedPopup(g);
  ASSERT_EQ(popup->listRewardUI.size(), 10u);
  // Ten tiles for four prizes wrap round: p0 and p1 get three tiles each, p2 and p3 only two.
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(popup->listRewardUI[i]->rewardId, "p" + std::to_string(i % 4)) << i;
  EXPECT_EQ(popup->listRewardUI[0]->numText->text, "");
  EXPECT_EQ(popup->listRewardUI[1]->numText->text, "x10");
  // Prize 1 sits on tiles 1, 5 and 9.
  std::map<int, int> landed;
  engine::XorShiftGenerator random(100);
  std::vector<std::string> ids;
  for (const auto& t : popup->listRewardUI) ids.push_back(t->rewardId);
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++landed[GachaPopup::ChooseLandingIndex(ids, "p1", random)];
  // Exactly three keys means that no tile of another prize was ever chosen.
  ASSERT_EQ(landed.size(), 3u);
  for (int tile : {1, 5, 9}) EXPECT_NEAR(100.0 * landed[tile] / kDraws, 100.0 / 3, 1.0) << tile;
  // A single match is the only possible answer whatever the generator gives, and a prize that is
  // on no tile gives -1.
  EXPECT_EQ(GachaPopup::ChooseLandingIndex({"x", "y", "z"}, "y", random), 1);
  EXPECT_EQ(GachaPopup::ChooseLandingIndex({"x", "y"}, "none", random), -1);
}

TEST_F(GachaPopupTest, ASpinRunsFiveTurnsThenToItsTargetAndTheNextStartsWhereItStopped) {
  GachaPopup* popup = ShippedPopup(GachaTestWheel({1, 1, 1, 1, 1}));
  const int T = 10;
  struct Case {
    std::string prize;
  } cases[] = {{"p3"}, {"p1"}, {"p0"}, {"p4"}};
  for (const Case& c : cases) {
    // Read before StartSpin, because the step count depends on where the previous spin stopped.
    const int s = popup->spinIndex;
    popup->StartSpin(std::make_shared<RewardData>(c.prize, RewardKind::GET_COIN, 1));
    // Each prize sits on two tiles, i and i + 5, and one of them is picked at random, so the
    // target has to be read back from the popup.
    const int t = popup->targetIndex;
    ASSERT_GE(t, 0);
    // The five turns are counted from tile 0, not from the start tile. From 0 to 3 the spin takes
    // 53 steps; from 8 to 1 it takes 50 - 8 + 1 = 43.
    EXPECT_EQ(StepsToLand(popup), 5 * T - s + t) << c.prize << " from " << s << " to " << t;
    EXPECT_EQ(popup->spinIndex, t);
    // Landed: the head lit, the trail behind it dark.
    EXPECT_EQ(popup->listRewardUI[static_cast<size_t>(t)]->selected->color.a, 1.0f);
    // Adding T before the modulo keeps the index from going negative when the target is tile 0.
    EXPECT_EQ(popup->listRewardUI[static_cast<size_t>((t + T - 1) % T)]->selected->color.a, 0.0f);
  }
  // Mid-spin the trail fades from the head back.
  popup->StartSpin(std::make_shared<RewardData>("p2", RewardKind::GET_COIN, 1));
  // Seven steps are enough for a full trail of five tiles and far from a landing, which needs at
  // least 50 - 9 + 0 = 41 steps.
  for (int i = 0; i < 7; ++i) popup->SpinStep(popup->spinStepInterval);
  const int head = popup->spinIndex;
  // From the head back the alphas are 1.0, 0.8, 0.6, 0.4 and 0.2.
  for (int back = 0; back < 5; ++back)
    EXPECT_FLOAT_EQ(popup->listRewardUI[static_cast<size_t>((head - back + T) % T)]->selected->color.a,
                    (5 - back) / 5.0f);
  // Less than a step interval does nothing.
  popup->SpinStep(popup->spinStepInterval / 2);
  EXPECT_EQ(popup->spinIndex, head);
}

TEST_F(GachaPopupTest, ADrawAtExactlyThePriceSpendsAllGrantsOnceAndDimsTheButton) {
  auto g = GachaTestWheel({1});
  g->listRewards[0].reward = std::make_shared<RewardData>("coins", RewardKind::GET_COIN, 30);
  GachaPopup* popup = ShippedPopup(g);
  const int coins = PlayerDataStore::GetPlayerCoin();
  // Exactly the default price, so the draw must accept a count equal to it and leave 0.
  PlayerDataStore::AddGachaItem("ticket", 5);
  popup->UpdateInfo();
  EXPECT_EQ(popup->buttonDrawImg->color.a, 1.0f);
  EXPECT_TRUE(popup->buttonDrawEffect->activeSelf());
  ASSERT_TRUE(popup->DrawGacha());
  EXPECT_FALSE(popup->DrawGacha());  // a second press mid-spin
  // The price and the waiting prize are saved together.
  EXPECT_EQ(settings().committed().at("gachaItem_ticket").intValue, 0);
  EXPECT_EQ(RewardSystem::PendingMarks().size(), 1u);
  EXPECT_EQ(popup->numPlayerItemText->text, "0");
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins);
  RunUntil([&] { return !popup->isSpinning; }, 2000);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins);  // granted 0.2 s after the landing
  // Twenty frames outlast the delay between landing and grant.
  RunFrames(20);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 30);
  EXPECT_TRUE(RewardSystem::PendingMarks().empty());
  // The draw used up the five tickets, so the next one cannot be paid for and the button must show
  // that by itself.
  EXPECT_FLOAT_EQ(popup->buttonDrawImg->color.a, GachaPopup::kUnaffordableAlpha);
  EXPECT_FALSE(popup->buttonDrawEffect->activeSelf());
  // Not enough left: a toast, nothing spent or spun.
  EXPECT_FALSE(popup->DrawGacha());
  EXPECT_EQ(toasts, std::vector<std::string>{"Not enough item!!!"});
  EXPECT_FALSE(popup->isSpinning);
}

TEST_F(GachaPopupTest, ClosingMidSpinGrantsThePrizeAndItemsOpenPopupsShowAtOnce) {
  auto g = GachaTestWheel({1});
  // The prize pays out the same item that a draw costs, so each count below mixes price and grant:
  // 6 - 5 leaves 1, and the prize makes it 5. The item is named by specialRewardId; the prize's
  // own id differs from it.
  g->listRewards[0].reward = std::make_shared<RewardData>("tickets", RewardKind::GET_ITEM, 4);
  g->listRewards[0].reward->specialRewardId = "ticket";
  GachaPopup* popup = ShippedPopup(g);
  PlayerDataStore::AddGachaItem("ticket", 6);
  ASSERT_TRUE(popup->DrawGacha());
  EXPECT_EQ(popup->numPlayerItemText->text, "1");
  // Three frames start the spin but leave it short of its target, which the ASSERT below makes
  // sure of.
  RunFrames(3);
  const int target = popup->targetIndex;
  ASSERT_NE(popup->spinIndex, target);
  popup->Close();
  // Close hands the prize over on the spot, without waiting for the landing, and clears the claim.
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 5);
  EXPECT_TRUE(RewardSystem::PendingMarks().empty());
  popup->Open(g);
  // Opened again, the wheel shows the landing on the granted prize's tile,
  // no trail left where the spin was cut.
  EXPECT_EQ(popup->spinIndex, target);
  for (size_t i = 0; i < popup->listRewardUI.size(); ++i)
    EXPECT_LE(popup->listRewardUI[i]->selected->color.a, i == static_cast<size_t>(target) ? 1.0f : 0.2f) << i;
  EXPECT_EQ(popup->listRewardUI[static_cast<size_t>(target)]->selected->color.a, 1.0f);
  // Long enough for a leftover landing or delayed grant to fire. The count must stay at 5, or the
  // prize was paid twice.
  RunFrames(200);
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 5);
  // Items granted elsewhere show on the open popup.
  auto more = std::make_shared<RewardData>("gift", RewardKind::GET_ITEM, 2);
  more->specialRewardId = "ticket";
  // This grant does not come through the popup, yet its text must follow: 5 + 2 = 7.
  RewardSystem::ins()->HandleReceivedReward(more);
  EXPECT_EQ(popup->numPlayerItemText->text, "7");

  // Each draw is claimed once, under one stored mark for all the wheel's draws.
  ASSERT_TRUE(popup->DrawGacha());
  RunUntil([&] { return !popup->isSpinning && RewardSystem::PendingMarks().empty(); }, 2000);
  // The second draw takes 5 of the 7 tickets and its prize returns 4.
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 6);
  int marks = 0;
  // Two draws were made, so one key with this prefix shows that the mark is reused and the stored
  // settings do not grow with every draw.
  for (const auto& [key, value] : settings().committed())
    if (key.rfind("GachaDraw-", 0) == 0) ++marks;
  EXPECT_EQ(marks, 1);
}

TEST_F(GachaPopupTest, TheGameEndingMidSpinLeavesThePrizeWaitingForTheNextStart) {
  auto g = GachaTestWheel({1});
  g->listRewards[0].reward = std::make_shared<RewardData>("coins", RewardKind::GET_COIN, 30);
  GachaPopup* popup = ShippedPopup(g);
  const int coins = PlayerDataStore::GetPlayerCoin();
  PlayerDataStore::AddGachaItem("ticket", 5);
  ASSERT_TRUE(popup->DrawGacha());
  RunFrames(3);
  ASSERT_TRUE(popup->isSpinning);
  // The quit has to be raised before the popup is switched off. Closing mid-spin grants the prize
  // at once, and this order shows that a popup going away because the game ends does not.
  engine::EngineLoop::RaiseApplicationQuit();
  popup->gameObject()->SetActive(false);
  // Nothing granted unseen: the claim waits, its price spent, for the next
  // start to hand over with its popup.
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins);
  EXPECT_EQ(RewardSystem::PendingMarks().size(), 1u);
  EXPECT_EQ(settings().committed().at("gachaItem_ticket").intValue, 0);
  // The return value is the number of claims finished. The second call returns 0 and leaves the
  // coins alone, so a claim cannot be paid twice.
  EXPECT_EQ(RewardSystem::ins()->FinishAllPendingClaims(), 1);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 30);
  EXPECT_EQ(RewardSystem::ins()->FinishAllPendingClaims(), 0);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 30);
}

// A rewarded interstitial the test answers by hand.
class GachaOfferAds : public game::test::SceneAdsDouble {
 public:
  bool ready = true;
  int shown = 0;
  // Kept from the last advert shown. The test calls them itself, and so decides when, how often
  // and in what order the advert answers.
  std::function<void()> reward, fail;
  // Answers at once with false, so code waiting for this kind of advert goes on.
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  bool IsRewardedInterstitialAdReady() override { return ready; }
  // Calls nothing back by itself, so the advert stays unanswered until the test acts. The third
  // callback is dropped.
  void ShowRewardedInterstitialAd(std::function<void()> r, std::function<void()> f, std::function<void()>) override {
    ++shown;
    reward = std::move(r);
    fail = std::move(f);
  }
};

TEST_F(GachaPopupTest, ASpinShortOfItemsOffersAnAdvertThatPaysWhatItLacksOnce) {
  auto ads = std::make_shared<GachaOfferAds>();
  // The test keeps its own pointer to the double, to read the counter and fire the callbacks while
  // the popup uses it through the service.
  SceneFlowServices::ads = ads;
  auto g = GachaTestWheel({1});
  g->numItemPerRound = 5;
  GachaPopup* popup = ShippedPopup(g);
  // Two of five tickets leave three missing, and that difference is what the advert must pay.
  PlayerDataStore::AddGachaItem("ticket", 2);
  engine::GameObject* offer = popup->adOffer->gameObject();

  // Declined during its count: a toast, no advert, nothing given.
  EXPECT_FALSE(popup->DrawGacha());
  ASSERT_TRUE(offer->activeSelf());
  EXPECT_FALSE(popup->DrawGacha());  // a second press while it counts
  popup->adOffer->Skip();
  EXPECT_FALSE(offer->activeSelf());
  // One toast for two presses: the second press, made while the offer was counting, neither added
  // a toast nor restarted anything.
  EXPECT_EQ(toasts, std::vector<std::string>{"Not enough item!!!"});
  EXPECT_EQ(ads->shown, 0);

  // Let run: the count of 3 ends in the advert, whose reward pays the three
  // missing once, however often it answers.
  EXPECT_FALSE(popup->DrawGacha());
  // The limit only stops the test from waiting for ever; the loop ends as soon as the advert is
  // shown.
  RunUntil([&] { return ads->shown > 0; }, 60 * 5);
  ASSERT_EQ(ads->shown, 1);
  EXPECT_FALSE(offer->activeSelf());
  // Only the first answer may count: 2 + 3 = 5. The second reward must not pay again, and the late
  // failure must not raise a toast, so the number of toasts stays at 1.
  ads->reward();
  ads->reward();
  ads->fail();
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 5);
  EXPECT_EQ(settings().committed().at("gachaItem_ticket").intValue, 5);
  EXPECT_EQ(popup->numPlayerItemText->text, "5");
  EXPECT_EQ(toasts.size(), 1u);
  EXPECT_TRUE(popup->DrawGacha()) << "the paid spin";

  // No advert ready: the offer ends at once with the toast.
  RunUntil([&] { return !popup->isSpinning; }, 2000);
  RunFrames(20);
  ads->ready = false;
  EXPECT_FALSE(popup->DrawGacha());
  EXPECT_FALSE(offer->activeSelf());
  EXPECT_EQ(toasts.size(), 2u);
  EXPECT_EQ(ads->shown, 1);
}

class GachaControllerTest : public GachaPopupTest {
 protected:
  // Stands for one start of the game: a new button and controller each time, while the player's
  // stored data carries over from call to call. The button member points to the latest one only.
  GachaController* Hub(std::vector<std::shared_ptr<GachaMaster>> gachas, bool onModeSelect = true) {
    const std::string scene = onModeSelect ? SceneController::SCENE_MODE_SELECT : SceneController::SCENE_HOME;
    engine::SceneManager::Register(scene, [] {});
    engine::SceneManager::LoadScene(scene);
    // The scene gets a frame to become current before the controller exists, since the controller
    // opens a gacha by itself only on the mode select scene.
    RunFrames(1);
    button = engine::GameObject::CreateUI("btnGacha");
    auto* c = engine::GameObject::CreateUI("GachaController")->AddComponent<GachaController>();
    // The gachas and the button are filled in before the next frame runs, so they are in place
    // when the controller does its opening.
    c->listGachasCollection = std::make_shared<GachaMasterCollection>();
    c->listGachasCollection->listGachaMaster = std::move(gachas);
    c->gachaButton = button;
    RunFrames(1);
    return c;
  }
  // Skips empty entries and popups that are switched off, so a closed popup still in the list does
  // not count as shown.
  static bool Shown(GachaController* c) {
    for (const auto& p : c->listOpenedPopups)
      if (p && p->gameObject()->activeSelf()) return true;
    return false;
  }
  engine::GameObject* button = nullptr;
};

TEST_F(GachaControllerTest, TheHubOpensTheFirstUnshownAffordableGachaOncePerId) {
  // Popups are only opened here and no draw is made, so these five tickets keep every gacha
  // affordable throughout the test.
  PlayerDataStore::AddGachaItem("ticket", 5);
  // Not on the hub: nothing opens.
  GachaController* elsewhere = Hub({GachaTestWheel({1}, "a")}, false);
  EXPECT_FALSE(Shown(elsewhere));
  EXPECT_FALSE(PlayerDataStore::IsGachaShown("a"));

  GachaController* c = Hub({GachaTestWheel({1}, "a"), GachaTestWheel({1}, "b")});
  EXPECT_TRUE(button->activeSelf());
  ASSERT_EQ(c->listOpenedPopups.size(), 1u);
  EXPECT_EQ(c->listOpenedPopups[0]->gachaMaster->id, "a");
  EXPECT_TRUE(PlayerDataStore::IsGachaShown("a"));
  // The mark has to be committed at the opening, or the next start would open "a" again.
  EXPECT_EQ(settings().committed().at("show_gacha_a").intValue, 1);
  c->listOpenedPopups[0]->Close();
  // Next start: "a" was shown, "b" is the next one.
  c = Hub({GachaTestWheel({1}, "a"), GachaTestWheel({1}, "b")});
  ASSERT_EQ(c->listOpenedPopups.size(), 1u);
  EXPECT_EQ(c->listOpenedPopups[0]->gachaMaster->id, "b");
  c->listOpenedPopups[0]->Close();
  // Both gachas are marked by now, so the hub opens nothing by itself and the list stays empty.
  c = Hub({GachaTestWheel({1}, "a"), GachaTestWheel({1}, "b")});
  EXPECT_TRUE(c->listOpenedPopups.empty());
  // Several active: the button opens none of them.
  c->OnClickGachaButton();
  EXPECT_TRUE(c->listOpenedPopups.empty());
  // One active: it opens; twice makes one popup.
  c = Hub({GachaTestWheel({1}, "a")});
  c->OnClickGachaButton();
  c->OnClickGachaButton();
  ASSERT_EQ(c->listOpenedPopups.size(), 1u);
  EXPECT_EQ(c->listOpenedPopups[0]->gachaMaster->id, "a");
}

TEST_F(GachaControllerTest, AnUnaffordableFirstGachaBlocksTheOthersAndBadWheelsAreNotOffered) {
  auto dear = GachaTestWheel({1}, "dear");
  // The price of 50 is far above the five tickets held, while "cheap" keeps the default price and
  // could be paid for.
  dear->numItemPerRound = 50;
  PlayerDataStore::AddGachaItem("ticket", 5);
  GachaController* c = Hub({dear, GachaTestWheel({1}, "cheap")});
  // The search stops at the first unshown gacha even when it cannot be paid for. Neither is marked
  // as shown, so "dear" can still open on a later start, once there are enough tickets.
  EXPECT_TRUE(c->listOpenedPopups.empty());
  EXPECT_FALSE(PlayerDataStore::IsGachaShown("dear"));
  EXPECT_FALSE(PlayerDataStore::IsGachaShown("cheap"));

  // Eleven prizes on ten tiles, or no popup template: not offered; none left hides the button.
  auto crowded = GachaTestWheel(std::vector<float>(11, 1.0f), "crowded");
  auto custom = GachaTestWheel({1}, "custom");
  custom->customGachaPopup = "gacha/NoSuchPopup";
  c = Hub({crowded, custom});
  EXPECT_TRUE(c->listActiveGachas.empty());
  EXPECT_FALSE(button->activeSelf());
  // A press must also cope with an empty list of active gachas and do nothing.
  c->OnClickGachaButton();
  EXPECT_TRUE(c->listOpenedPopups.empty());

  // The switch off: hidden, nothing opens.
  GameConfig::GACHA_SYSTEM_ENABLE = 0;
  c = Hub({GachaTestWheel({1}, "cheap")});
  EXPECT_FALSE(button->activeSelf());
  c->OnClickGachaButton();
  EXPECT_TRUE(c->listOpenedPopups.empty());
}

}  // namespace
}  // namespace game
