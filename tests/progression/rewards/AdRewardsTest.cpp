// The rewards advertising earns. The advertising manager is not part of the
// game yet: its calls come from the test, as the manager makes them (before
// an interstitial, after it was shown, on a banner click, on a return to
// the foreground), and the rewarded interstitial comes from a recording double.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/GameClock.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/DateTime.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/RectGeometry.h"
#include "progression/rewards/AdAccumulateRewardController.h"
#include "progression/rewards/AdBannerRewardController.h"
#include "progression/rewards/RewardFullAutoShow.h"
#include "tests/progression/rewards/RewardFixture.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/toolkit/SceneController.h"

namespace game {

void RegisterCommonPopupTemplate();

namespace {

class AdRewardsTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    engine::Clock::SetLocalOffset(engine::TimeSpan::FromHours(0));
    engine::Clock::SetFakeUtcNow(engine::DateTime(2026, 7, 4, 10, 0, 0, engine::DateTimeKind::Utc));
  }
  static AdAccumulateRewardController& Ads() { return *AdAccumulateRewardController::Instance(); }
  static AdAccumulateRewardPopup* Popup() { return Ads().portraitPopup.get(); }
  // The boxes on show, read from their pictures: ticked while a frame of the
  // tick shows (drawing itself, or drawn), empty when the empty ring shows.
  static std::vector<bool> Ticks() {
    std::vector<bool> ticks;
    for (auto& box : Popup()->checkBoxAnimations) {
      if (!box->gameObject()->activeSelf()) continue;
      const auto shows = [](const engine::Ref<ImageAnimate>& frames) {
        const auto* image = frames ? frames->gameObject()->GetComponent<engine::Image>() : nullptr;
        return image && frames->gameObject()->activeSelf() && image->sprite &&
               std::find(frames->spriteList.begin(), frames->spriteList.end(), image->sprite) !=
                   frames->spriteList.end();
      };
      const bool ticked = shows(box->enable), empty = shows(box->disable);
      EXPECT_NE(ticked, empty) << box->gameObject()->name << " shows one picture";
      ticks.push_back(ticked);
    }
    return ticks;
  }
  // The shown boxes stand apart, centred under the title.
  static void ExpectBoxesInARow() {
    std::vector<engine::Rect> rects;
    for (auto& box : Popup()->checkBoxAnimations)
      if (box->gameObject()->activeSelf())
        rects.push_back(engine::RectGeometry::WorldRect(dynamic_cast<engine::RectTransform*>(box->transform())));
    ASSERT_FALSE(rects.empty());
    for (size_t i = 1; i < rects.size(); ++i) EXPECT_FALSE(rects[i].Overlaps(rects[i - 1])) << i;
    const auto card =
        engine::RectGeometry::WorldRect(dynamic_cast<engine::RectTransform*>(Popup()->container->transform()));
    EXPECT_NEAR((rects.front().xMin() + rects.back().xMax()) / 2, card.center().x, 1.0f);
  }
  // An interstitial as the advertising manager shows one: asked first, then counted.
  int shownAds = 0;
  void Interstitial() {
    Ads().OnWatchAd([this] {
      ++shownAds;
      Ads().CountNumberTimeWatchAd();
    });
  }
};

TEST_F(AdRewardsTest, TheFirstUseResetsTheDayAndTwoCountedAdsShowTwoTicksOfThree) {
  Ads();
  EXPECT_EQ(engine::Settings::GetString("LastTimeLoginAdAccumulate"), "07/04/2026");
  EXPECT_EQ(settings().committed().count("LastTimeLoginAdAccumulate"), 1u);
  Interstitial();
  EXPECT_EQ(Popup()->titleTxt->text, "Thank for watching ads\nReceive an reward after 3 more ads");
  Popup()->Hide();
  Interstitial();
  Popup()->Hide();
  EXPECT_EQ(shownAds, 2);
  Interstitial();
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false}));
  ExpectBoxesInARow();
  EXPECT_FLOAT_EQ(Popup()->progressImg->fillAmount(), 2.0f / 3);
  // Two thirds of the bar from its left end, not a wedge about its centre.
  EXPECT_EQ(Popup()->progressImg->fillMethod, engine::FillMethod::Horizontal);
  EXPECT_EQ(Popup()->progressImg->fillOrigin, 0);
  EXPECT_EQ(Popup()->titleTxt->text, "Thank for watching ads\nReceive an reward after 1 more ads");
  EXPECT_EQ(Popup()->rewardDescriptionTxt->text, "40 coins");
  EXPECT_EQ(Popup()->numRewardRemainTxt->text, "Daily limit reward\n0/7");
  Popup()->btnClose->onClick.Invoke();
  EXPECT_EQ(shownAds, 3);
  EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), 3);
  EXPECT_FALSE(Ads().isShowing);
}

TEST_F(AdRewardsTest, TheFourthAdPlaysTheLastStepAndGrantsTheNextRewardOnce) {
  Ads();
  PlayerDataStore::SetNumAdAccumulate(3);
  const int coins = PlayerDataStore::GetPlayerCoin();
  Interstitial();
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false}));
  ExpectBoxesInARow();
  EXPECT_EQ(Popup()->titleTxt->text, "Thank for watching ads\nReceive an reward after 0 more ads");
  // The claim waits on disk with its tally from the start.
  EXPECT_EQ(RewardSystem::PendingMarks(), std::vector<std::string>{"AdAccumulateReward-07/04/2026-0"});
  EXPECT_EQ(settings().committed().at("NumberTimeReceiveAdAccumulateReward").intValue, 1);
  // A doubled call from the manager: one more continuation, no second reward.
  Interstitial();
  Popup()->Hide();  // does nothing while the reward plays
  EXPECT_EQ(shownAds, 0);
  RunFrames(66);  // 1.1 s: the bar full, the third box ticked, nothing granted yet
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins);
  RunFrames(30);  // 1.6 s
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 40);
  RunFrames(15);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Popup()->numRewardRemainTxt->text, "Daily limit reward\n1/7");
  EXPECT_EQ(Popup()->rewardDescriptionTxt->text, "A ticket");
  Popup()->Hide();
  EXPECT_EQ(shownAds, 2);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 40);
  EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), 2);
}

TEST_F(AdRewardsTest, ARewardCutOffByTheGamesEndWaitsForTheNextStart) {
  Ads();
  PlayerDataStore::SetNumAdAccumulate(3);
  const int coins = PlayerDataStore::GetPlayerCoin();
  Interstitial();
  RunFrames(30);  // mid-animation, nothing granted yet
  engine::EngineLoop::RaiseApplicationQuit();
  engine::Object::DestroyImmediate(Popup()->gameObject());
  // Not granted unseen: the claim waits on disk for the next start's popup.
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins);
  EXPECT_EQ(RewardSystem::PendingMarks(), std::vector<std::string>{"AdAccumulateReward-07/04/2026-0"});
  EXPECT_EQ(RewardSystem::ins()->FinishAllPendingClaims(), 1);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 40);
  EXPECT_EQ(RewardSystem::ins()->FinishAllPendingClaims(), 0);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 40);
}

TEST_F(AdRewardsTest, TheDaysLastRewardClosesThePopupAndLaterAdsGoOnWithoutIt) {
  GameConfig::NUM_REWARD_OF_AD_ACCUMULATE_PER_DAY = 4;
  Ads();
  PlayerDataStore::SetNumAdAccumulateRewardReceived(3);  // the fourth entry is the list's first again
  PlayerDataStore::SetNumAdAccumulate(3);
  const int coins = PlayerDataStore::GetPlayerCoin();
  Interstitial();
  RunFrames(120);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 40);
  EXPECT_EQ(shownAds, 1);
  EXPECT_FALSE(Popup()->container->activeSelf());
  Interstitial();
  EXPECT_EQ(shownAds, 2);
  EXPECT_FALSE(Popup()->container->activeSelf());
  for (int i = 0; i < 5; ++i) Ads().CountNumberTimeWatchAd();
  EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), 3);
  // The next date resets the day at the next run's first use.
  engine::Clock::Advance(engine::TimeSpan::FromDays(1));
  engine::Object::DestroyImmediate(Ads().gameObject());
  Ads();
  EXPECT_EQ(PlayerDataStore::GetNumAdAccumulateRewardReceived(), 0);
  EXPECT_EQ(PlayerDataStore::GetNumAdAccumulate(), 0);
}

// ---------------------------------------------------------------- banner clicks

class BannerRewardTest : public AdRewardsTest {
 protected:
  void SetUp() override {
    AdRewardsTest::SetUp();
    RegisterCommonPopupTemplate();
    engine::SceneManager::Register(SceneController::SCENE_GAME, [] {});
    engine::SceneManager::Register(SceneController::SCENE_HOME, [] {});
    engine::SceneManager::LoadSceneNow(SceneController::SCENE_GAME);
    PlayerDataStore::SetNumTimePlayGame(20);
  }
  static AdBannerRewardController& Banner() { return *AdBannerRewardController::Instance(); }
  static void Pending(int secondsAgo) {
    PlayerDataStore::SetLastTimeOutGame(GameClock::GetNow() - engine::TimeSpan::FromSeconds(secondsAgo));
  }
  static std::string Shown() {
    CommonPopup* p = CommonPopup::ins();
    return p && p->container->activeSelf() ? p->messageText->text : "";
  }
};

TEST_F(BannerRewardTest, NothingHappensUnlessTheSwitchIsOn) {
  ASSERT_EQ(GameConfig::BANNER_CLICK_REWARD_ENABLE, 0);
  Pending(30);
  Banner().CheckAndShowPopupAfterClickBanner();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Banner().isGetReward);
  Banner().SetTimeClickBanner();
  EXPECT_FALSE(PlayerDataStore::GetLastTimeOutGame().empty());
}

TEST_F(BannerRewardTest, SwitchedOnTheTimeOutDecidesTheRewardOncePerScene) {
  GameConfig::BANNER_CLICK_REWARD_ENABLE = 1;
  struct Case {
    int secondsOut;
    int playCount;
    const char* shown;  // empty: no popup
  };
  for (const Case& c :
       {Case{9, 20, "\nYou are out game <color=#ff0000>9/10s</color>\n"}, Case{5, 14, ""},
        Case{10, 20, "\nYou are out game <color=#ff0000>10/10s</color>\nYou are received a lucky star item!"},
        Case{30, 20, ""}}) {
    SCOPED_TRACE(c.secondsOut);
    PlayerDataStore::SetNumTimePlayGame(c.playCount);
    Pending(c.secondsOut);
    Banner().CheckAndShowPopupAfterClickBanner();
    EXPECT_EQ(Shown(), c.shown);
    if (CommonPopup* p = CommonPopup::ins()) p->Hide();
    // A check that passed uses the click up; a low count leaves it.
    EXPECT_EQ(PlayerDataStore::GetLastTimeOutGame().empty(), c.playCount >= 20);
  }
  EXPECT_TRUE(Banner().isGetReward);
  // A new scene may earn it again; a click outside a play cancels a pending one.
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_HOME);
  EXPECT_FALSE(Banner().isGetReward);
  Pending(30);
  Banner().SetTimeClickBanner();
  EXPECT_TRUE(PlayerDataStore::GetLastTimeOutGame().empty());
}

TEST_F(BannerRewardTest, AStoredClickTimeThatDoesNotReadCountsAsNoClick) {
  GameConfig::BANNER_CLICK_REWARD_ENABLE = 1;
  PlayerDataStore::SetLastTimeOutGame(std::string("not a time"));
  Banner().CheckAndShowPopupAfterClickBanner();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Banner().isGetReward) << "no lucky star";
  EXPECT_TRUE(PlayerDataStore::GetLastTimeOutGame().empty()) << "and it is forgotten";
}

// ---------------------------------------------------------------- the automatic offer

class RecordedOfferAds : public game::test::SceneAdsDouble {
 public:
  bool ready = true;
  int asked = 0, shown = 0;
  std::function<void()> reward, fail, skip;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  bool IsRewardedInterstitialAdReady() override {
    ++asked;
    return ready;
  }
  void ShowRewardedInterstitialAd(std::function<void()> r, std::function<void()> f, std::function<void()> s) override {
    ++shown;
    reward = std::move(r);
    fail = std::move(f);
    skip = std::move(s);
  }
};

class RewardOfferTest : public RewardFixture {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    RewardFixture::SetUp();
    SceneFlowServices::ads = ads;
    engine::GameObject* go = engine::GameObject::CreateUI("Offer");
    go->SetActive(false);
    offer = go->AddComponent<RewardFullAutoShow>();
    offer->txtCountDown = engine::GameObject::CreateUI("CountDown", go->transform())->AddComponent<TimeCountDown>();
    offer->onAutoRun = [this] { ++autoRuns; };
    offer->onSkip = [this] { ++skips; };
  }
  std::shared_ptr<RecordedOfferAds> ads = std::make_shared<RecordedOfferAds>();
  RewardFullAutoShow* offer = nullptr;
  int autoRuns = 0, skips = 0;
};

TEST_F(RewardOfferTest, AWatchedAdRunsTheRewardOnceAndEveryOtherEndSkips) {
  offer->gameObject()->SetActive(true);
  RunFrames(120);
  EXPECT_EQ(ads->shown, 0);
  RunFrames(180);  // the count has passed 0
  ASSERT_EQ(ads->shown, 1);
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  ads->reward();
  ads->reward();  // a doubled callback
  ads->skip();
  EXPECT_EQ(autoRuns, 1);
  EXPECT_EQ(skips, 0);

  // Again: the ad closed early.
  offer->gameObject()->SetActive(true);
  RunFrames(300);
  ads->skip();
  EXPECT_EQ(skips, 1);
  // A skip during the countdown: no ad.
  offer->gameObject()->SetActive(true);
  RunFrames(30);
  offer->Skip();
  RunFrames(300);
  EXPECT_EQ(ads->shown, 2);
  EXPECT_EQ(skips, 2);
  // No ad ready: a skip in the same frame.
  ads->ready = false;
  offer->gameObject()->SetActive(true);
  EXPECT_EQ(skips, 3);
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  EXPECT_EQ(autoRuns, 1);
}

}  // namespace
}  // namespace game
