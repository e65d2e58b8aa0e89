// The result coin panel: the multiplier band under the slider, the boost by
// a rewarded advertisement granted once, failures, and the coin flights.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "core/results/ResultServices.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectGeometry.h"
#include "progression/rewards/CoinAnimationController.h"
#include "progression/rewards/CoinRewardInfo.h"
#include "progression/rewards/CoinRewardPanel.h"
#include "progression/rewards/RewardSystem.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/home/HomeScenes.h"

namespace game {
namespace {

// Keeps each rewarded request's callbacks for the test to answer.
class HeldAds : public game::test::SceneAdsDouble {
 public:
  // Answers false at once and needs a callback to be given.
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override { cb(false); }
  // Nothing is answered here: the request stays open until the test calls one of the three
  // endings. They stay stored after a call, so a test can repeat one to imitate a doubled
  // callback, and the next request replaces them.
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds, std::function<void()> onSkipped,
                      bool) override {
    ++requests;
    reward = std::move(onReward);
    noAds = std::move(onNoAds);
    skipped = std::move(onSkipped);
  }
  int requests = 0;
  std::function<void()> reward, noAds, skipped;
};

class CoinRewardInfoTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // The panel is built but left hidden; each test shows it when it is ready, since showing it is
  // what starts the coin flights.
  void SetUp() override {
    EngineTest::SetUp();
    SceneFlowServices::ads = ads;
    SceneFlowServices::showToast = [this](const std::string& text) { toasts.push_back(text); };
    screen = Create("Screen");
    panel = BuildCoinRewardPanel(screen->transform());
    info = panel->GetComponent<CoinRewardInfo>();
  }
  // The slider standing at v as the player presses.
  void PressAt(float v) {
    // The update must follow the new value and come before the press: it works out the band and
    // its rate, and the press takes whatever rate was worked out last. Setting the value by hand
    // spares the test from timing the sweep.
    info->boostCoinSlider->set_value(v);
    info->OnBoostSliderUpdate();
    info->boostCoinButton->GetComponent<engine::Button>()->Press();
  }
  // The sweep is a tween registered on the slider itself, so the slider is the key to ask by.
  bool Sweeping() const { return engine::Tweens::IsTweening(info->boostCoinSlider.get()); }

  std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
  std::vector<std::string> toasts;
  GameObject* screen = nullptr;
  GameObject* panel = nullptr;
  CoinRewardInfo* info = nullptr;
};

TEST_F(CoinRewardInfoTest, TheBandUnderTheSliderGivesTheMultiplier) {
  // The slider's 0 to 1 is split into equal bands, each owning its lower edge. With 13 bands 0.5
  // lies at 6.5 and gives 6, and 6/13 is exactly where band 6 begins. The far end would come to
  // 13, one past the last index, so it is held at 12.
  EXPECT_EQ(CoinRewardInfo::BandAt(0, 13), 0);
  EXPECT_EQ(CoinRewardInfo::BandAt(1, 13), 12);
  EXPECT_EQ(CoinRewardInfo::BandAt(0.5f, 13), 6);
  EXPECT_EQ(CoinRewardInfo::BandAt(6.0f / 13, 13), 6);
  GameConfig::LIST_COIN_BOOST_RATE_BY_ADS = {1.5f, 10};
  panel->SetActive(true);
  info->SetInfo(3, 1);
  // Two rates make two bands meeting at 0.5: 0.49 x 2 = 0.98 is still band 0, 0.5 x 2 = 1 is band
  // 1. A whole rate is written without a decimal.
  for (auto [v, label] : {std::pair{0.49f, "x1.5"}, {0.5f, "x10"}, {1.0f, "x10"}}) {
    info->boostCoinSlider->set_value(v);
    info->OnBoostSliderUpdate();
    EXPECT_EQ(info->boostCoinText->text, label) << v;
    EXPECT_EQ(info->boostCoinText2->text, label) << v;
  }
  // 0.2 x 2 = 0.4 falls in band 0, the 1.5 rate. The boost counts just the coins on top of those
  // already won, hence the rate less one.
  info->boostCoinSlider->set_value(0.2f);
  info->OnBoostSliderUpdate();
  info->OnBoostCoin();
  EXPECT_EQ(info->numCoinBoosted, 1) << "(1.5 - 1) x 3, truncated";
}

TEST_F(CoinRewardInfoTest, TenCoinsBoostedAtTheMiddleGrantFortyOnceInOneSave) {
  const int balance = PlayerDataStore::GetPlayerCoin();
  int raised = 0;
  info->OnBoostCoinCallback.AddListener([&raised] { ++raised; });
  panel->SetActive(true);
  info->SetInfo(10, 1);
  EXPECT_EQ(info->coinText->text, "10");
  EXPECT_TRUE(info->boostCoinButton->activeSelf());
  RunFrames(3);
  EXPECT_TRUE(Sweeping());
  PressAt(0.5f);
  // The rate in the middle is 5, so the extra is (5 - 1) x 10 = 40.
  EXPECT_EQ(info->numCoinBoosted, 40);
  EXPECT_FALSE(Sweeping()) << "the slider stands still during the advertisement";
  PressAt(0.5f);
  EXPECT_EQ(ads->requests, 1) << "a second press asks for no second advertisement";

  // Read right before the reward, so that the difference counts the saves of the reward alone; the
  // doubled callback must add none.
  const int commits = settings().commitCount();
  ads->reward();
  ads->reward();  // a doubled callback
  // The balance rises by the extra 40 and not by 50: the panel shows the 10 coins of the result
  // but does not pay them.
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), balance + 40);
  EXPECT_EQ(settings().commitCount(), commits + 1) << "mark and coins in one save";
  EXPECT_TRUE(RewardSystem::IsClaimed(CoinRewardInfo::ClaimKey(info->claimId)));
  EXPECT_TRUE(RewardSystem::ins()->notices.empty()) << "the panel shows the coins: no popup over it";
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(info->coinText->text, "50");
  EXPECT_FALSE(info->boostCoinButton->activeSelf());
  PressAt(0.5f);
  EXPECT_EQ(ads->requests, 1);

  // Shown again, a boosted panel multiplies by the fixed rate and offers nothing.
  info->SetInfo(10, 1);
  // The fixed rate is 3: 10 x 3 = 30, not the 50 shown after the advertisement.
  EXPECT_EQ(info->coinText->text, "30");
  EXPECT_FALSE(info->boostCoinButton->activeSelf());

  // The same boost on a panel made after a restart is refused.
  auto* again = BuildCoinRewardPanel(screen->transform())->GetComponent<CoinRewardInfo>();
  // A new panel has no memory of the boost, so taking over the claim id leaves the stored mark as
  // the one thing that can refuse it.
  again->claimId = info->claimId;
  again->gameObject()->SetActive(true);
  again->SetInfo(10, 1);
  again->OnBoostCoin();
  // The double still holds the first panel's callback if the refused one asked for nothing; the
  // balance must stand still whichever of the two is called.
  ads->reward();
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), balance + 40);

  // Another result's boost pays, and the store keeps one mark for all of them.
  auto* next = BuildCoinRewardPanel(screen->transform())->GetComponent<CoinRewardInfo>();
  // This panel keeps the claim id it was built with, which differs from the paid one, so its 40
  // are granted: 40 + 40 = 80.
  next->gameObject()->SetActive(true);
  next->SetInfo(10, 1);
  next->boostCoinSlider->set_value(0.5f);
  next->OnBoostSliderUpdate();
  next->OnBoostCoin();
  ads->reward();
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), balance + 80);
  int marks = 0;
  // Looks at what was saved, not at values still in memory. Searching backwards from position 0
  // can match only at the start of the key, so this is a prefix test.
  for (const auto& [key, value] : settings().committed())
    if (key.rfind("CoinBoostClaimed", 0) == 0) ++marks;
  EXPECT_EQ(marks, 1);
}

TEST_F(CoinRewardInfoTest, NoAdvertisementToastsAndSweepsAgainAClosedOneSweepsAgain) {
  const int balance = PlayerDataStore::GetPlayerCoin();
  panel->SetActive(true);
  info->SetInfo(7, 1);
  // Pressing near the far end makes the later check for 0 meaningful: the sweep must restart, not
  // go on from 0.99.
  PressAt(0.99f);
  ads->noAds();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], "No ads or network is not available, please try again later");
  EXPECT_TRUE(Sweeping());
  EXPECT_FLOAT_EQ(info->boostCoinSlider->value(), 0) << "from the start";
  // The first band pays double, so the extra is (2 - 1) x 7 = 7. That the press gets a second
  // request shows that the failure released the first.
  PressAt(0);
  EXPECT_EQ(info->numCoinBoosted, 7) << "x2";
  ads->skipped();
  EXPECT_TRUE(Sweeping());
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), balance);
  EXPECT_EQ(ads->requests, 2);

  // The switch is turned off before a new panel is made and filled, so neither the button nor the
  // sweep has been started under the old setting.
  GameConfig::GET_MORE_COIN_BY_ADS_ENABLE = 0;
  auto* off = BuildCoinRewardPanel(screen->transform())->GetComponent<CoinRewardInfo>();
  off->gameObject()->SetActive(true);
  off->SetInfo(5, 1);
  EXPECT_EQ(off->coinText->text, "5");
  EXPECT_FALSE(off->boostCoinButton->activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(off->boostCoinSlider.get()));
}

TEST_F(CoinRewardInfoTest, ItemSlotsAndTheGachaButtonFollowTheItems) {
  struct Case {
    size_t items;
    std::vector<bool> slots;
    bool gacha;
  };
  // One panel goes through the cases in this order, so the slots filled by two items must be
  // cleared again for none. A fourth item has no slot and is left out.
  const Case cases[] = {
      {2, {true, true, false}, true}, {0, {false, false, false}, false}, {4, {true, true, true}, true}};
  for (const Case& c : cases) {
    std::vector<ItemRewardView> items;
    // Counts start at 2, so the first slot must read x2. A null picture is accepted.
    for (size_t i = 0; i < c.items; ++i) items.push_back({nullptr, static_cast<int>(i) + 2});
    info->SetItemRewardInfo(items);
    for (size_t k = 0; k < c.slots.size(); ++k) EXPECT_EQ(info->listItemReward[k]->activeSelf(), c.slots[k]) << k;
    EXPECT_EQ(info->buttonGacha->activeSelf(), c.gacha);
    if (c.items) {
      EXPECT_EQ(info->listItemRewardNum[0]->text, "x2");
    }
  }
}

TEST_F(CoinRewardInfoTest, TheResultFliesItsCoinsWhenShownAndTheBoostsAfter) {
  auto* fly = panel->GetComponent<CoinAnimationController>();
  // The coins are handed over while the panel is hidden: the amounts are kept and the flight waits
  // for the panel to be shown.
  ResultServices::Platform().ShowCoinReward(panel, 10, 2);
  EXPECT_EQ(info->coinTimes, 2);
  EXPECT_EQ(fly->coinsStarted, 0) << "nothing while hidden";
  panel->SetActive(true);
  // Starts at 0, 0.1, 0.2, 0.3 and 0.4 s make five at most by 0.45 s.
  RunSeconds(0.45);
  EXPECT_LE(fly->coinsStarted, 5) << "a coin every 0.1 s";
  RunSeconds(2);
  EXPECT_EQ(fly->coinsStarted, 10);
  EXPECT_TRUE(fly->coinPool.usedItems.empty()) << "every coin back in the pool";
  // A flight lasts about half a second and a coin leaves every 0.1 s, so five or six are in the
  // air together and 7 leaves a little room. Ten in the pool would mean that landed coins were not
  // used again.
  EXPECT_LE(fly->coinPool.freeItems.size(), 7u) << "only as many coins as fly at once";
  PressAt(0.5f);
  ads->reward();
  // Forty coins at 0.1 s apart take about 4 s to leave, and the last needs its half second to
  // land. The total is 10 + 40 = 50; the coin times of 2 change neither count.
  RunSeconds(5);
  EXPECT_EQ(fly->coinsStarted, 50) << "and the boost's 40";
  // Zero and negative amounts must start no coin.
  fly->PlayAnimation(0);
  fly->PlayAnimation(-3);
  RunSeconds(1);
  EXPECT_EQ(fly->coinsStarted, 50);
}

// The sweep's knob at either end, and between, stands on its track and
// inside the card's rim (4 units of the card picture's edge).
TEST_F(CoinRewardInfoTest, TheKnobStaysOnItsTrackAndInsideTheCardAllAlongTheSweep) {
  GameObject* area = engine::GameObject::CreateUI("Area");
  // A parent of known size is needed before the panel is built in it, as the rects compared below
  // come from anchors.
  dynamic_cast<engine::RectTransform*>(area->transform())->sizeDelta = engine::Vector2(1080, 1920);
  GameObject* shown = BuildCoinRewardPanel(area->transform());
  shown->SetActive(true);
  auto* slider = shown->GetComponent<CoinRewardInfo>()->boostCoinSlider.get();
  auto world = [](const engine::Component* c) {
    return engine::RectGeometry::WorldRect(dynamic_cast<const engine::RectTransform*>(c->transform()));
  };
  constexpr float kRim = 4;
  // Track and card are measured once, since the slider's value moves the knob and leaves these two
  // in place.
  const engine::Rect track = world(slider), card = world(shown->GetComponent<CoinRewardInfo>());
  for (const float v : {0.0f, 0.5f, 1.0f}) {
    slider->set_value(v);
    const engine::Rect knob = world(slider->handleRect.get());
    SCOPED_TRACE(v);
    EXPECT_GE(knob.xMin(), track.xMin());
    EXPECT_LE(knob.xMax(), track.xMax());
    EXPECT_GE(knob.yMin(), track.yMin());
    EXPECT_LE(knob.yMax(), track.yMax());
    EXPECT_GE(knob.xMin(), card.xMin() + kRim);
    EXPECT_LE(knob.xMax(), card.xMax() - kRim);
    // An empty rect could pass all the bounds above, so the knob must also have a width.
    EXPECT_GT(knob.width, 0);
  }
  // The sweep carries it from one end of the track to the other.
  slider->set_value(0);
  const float left = world(slider->handleRect.get()).xMin();
  slider->set_value(1);
  // From the knob's left edge at 0 to its right edge at 1 must span the track to within one unit.
  // A knob that hardly moved would satisfy the bounds checks but not this.
  EXPECT_GT(world(slider->handleRect.get()).xMax() - left, track.width - 1);
}

// A coin is drawn where its rect's anchors put it: it leaves the panel's coin
// and crosses to the screen's top corner, not from the panel's middle.
TEST_F(CoinRewardInfoTest, AFlyingCoinCrossesFromThePanelsCoinToTheCorner) {
  GameObject* area = engine::GameObject::CreateUI("Area");
  dynamic_cast<engine::RectTransform*>(area->transform())->sizeDelta = engine::Vector2(720, 1280);
  GameObject* shown = BuildCoinRewardPanel(area->transform());
  shown->SetActive(true);
  auto* fly = shown->GetComponent<CoinAnimationController>();
  auto centre = [](const engine::Transform* t) {
    return engine::RectGeometry::WorldRect(dynamic_cast<const engine::RectTransform*>(t)).center();
  };
  const engine::Vector2 from = centre(fly->fromPosition.get()), to = centre(fly->toPosition.get());
  // Played directly with one coin, so the flight does not depend on the panel's amounts.
  fly->PlayAnimation(1);
  RunFrames(1);
  // Stops the test here if no coin is out, because the next line reads the first entry.
  ASSERT_EQ(fly->coinPool.usedItems.size(), 1u);
  const engine::Transform* coin = fly->coinPool.usedItems[0]->transform();
  // The coin may already have moved during its first frame, hence the allowance of 30 units.
  EXPECT_NEAR(centre(coin).x, from.x, 30);
  EXPECT_NEAR(centre(coin).y, from.y, 30);
  RunSeconds(0.25);
  // Half the time in: well on its way, on the line between the two.
  const engine::Vector2 half = centre(coin);
  // The share of the way covered on each axis, 0 at the panel's coin and 1 at the corner. From x
  // 100 to 300, a coin at 200 has gone 0.5. Equal shares on both axes mean a straight line; the
  // start and the end must differ in x and in y for the division to work.
  const float alongX = (half.x - from.x) / (to.x - from.x), alongY = (half.y - from.y) / (to.y - from.y);
  // The wide range asks that the coin be under way and not yet there, without fixing how its speed
  // changes on the way.
  EXPECT_GT(alongX, 0.3f);
  EXPECT_LT(alongX, 0.95f);
  EXPECT_NEAR(alongX, alongY, 0.05f);
  // By now 0.55 s have passed, more than one flight, so the coin must have gone back to the pool.
  RunSeconds(0.3);
  EXPECT_TRUE(fly->coinPool.usedItems.empty());
}

// The items a win earned sit inside the panel, beside a gacha button that
// opens the wheel over the result.
TEST_F(CoinRewardInfoTest, TheGachaButtonOpensTheWheelOverTheResultAndTheItemsSitInThePanel) {
  // Taken before the slot is overwritten: the builder below refers to local variables of this test
  // and must not stay in the slot after it.
  engine::SlotRestore keep{HomeScenes::buildGacha};
  int opened = 0;
  engine::Transform* holderParent = nullptr;
  // Called while the panel is being built. It puts the wheel's holder under the parent it is given
  // and returns the function that a press on the gacha button runs.
  HomeScenes::buildGacha = [&](engine::Transform* area, engine::GameObject* button) -> std::function<void()> {
    EXPECT_EQ(button, nullptr) << "the panel alone shows or hides it";
    holderParent = area;
    engine::GameObject::CreateUI("GachaController", area);
    return [&opened] { ++opened; };
  };
  GameObject* area = engine::GameObject::CreateUI("Area");
  dynamic_cast<engine::RectTransform*>(area->transform())->sizeDelta = engine::Vector2(450, 800);
  GameObject* shown = BuildCoinRewardPanel(area->transform());
  // The wheel belongs to the panel's parent and not to the panel, so it can lie over the whole
  // result.
  EXPECT_EQ(holderParent, area->transform());
  // Added after the holder, so the wheel comes last among the children only if the press moves it
  // there.
  engine::GameObject::CreateUI("LaterSibling", area->transform());
  shown->SetActive(true);
  auto* panelInfo = shown->GetComponent<CoinRewardInfo>();
  panelInfo->SetItemRewardInfo({{nullptr, 2}});
  GameObject* gacha = panelInfo->buttonGacha.get();
  ASSERT_TRUE(gacha->activeSelf());
  auto* button = gacha->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->Press();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(area->transform()->GetChild(area->transform()->childCount() - 1)->gameObject()->name, "GachaController")
      << "the wheel opens over what the screen laid after the panel";

  auto rect = [](const engine::GameObject* go) {
    return engine::RectGeometry::WorldRect(dynamic_cast<const engine::RectTransform*>(go->transform()));
  };
  const auto card = rect(shown);
  // The count stands under its picture, neither over the other.
  EXPECT_LE(rect(panelInfo->listItemRewardNum[0]->gameObject()).yMax(),
            rect(panelInfo->listItemRewardIcon[0]->gameObject()).yMin());
  // The area is a small 450 x 800, and both the first item slot and the button must still fit
  // inside the card on all four sides.
  for (const GameObject* part : {panelInfo->listItemReward[0].get(), gacha}) {
    const auto r = rect(part);
    EXPECT_GE(r.yMin(), card.yMin()) << part->name;
    EXPECT_LE(r.yMax(), card.yMax()) << part->name;
    EXPECT_GE(r.xMin(), card.xMin()) << part->name;
    EXPECT_LE(r.xMax(), card.xMax()) << part->name;
  }
}

}  // namespace
}  // namespace game
