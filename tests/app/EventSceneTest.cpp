// The regular event as the shipped game runs it: the hub's event button,
// the event scene's rows, Next and Quit driven by taps, with the stored
// progress and claim marks of real settings. Analytics are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/UiRoute.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "progression/events/EventController.h"
#include "progression/events/EventRewardGrant.h"
#include "progression/events/WeekEventRegularItemUI.h"
#include "progression/events/WeekEventRewardRegularItemUI.h"
#include "tests/app/PlayerTap.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/home/ModeSelectController.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

using game::SceneController;

class NoAds : public game::test::SceneAdsDouble {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
};

class EventSceneTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Start({});
    auto analytics = std::make_unique<platform::FakeAnalyticsService>();
    analytics_ = analytics.get();
    platform::PlatformServices::Install(std::move(analytics));
    RegisterGame();
    // Events show on the hub's own button, not as local banners.
    game::GameConfig::LOCAL_ADS_BANNER_ENABLE = 0;
    game::SceneFlowServices::ads = std::make_shared<NoAds>();
    coinsBefore = game::PlayerDataStore::GetPlayerCoin();
    engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
    RunFrames(2);
  }
  void TearDown() override { EngineTest::TearDown(); }

  // An event of `weeks` weeks, each on a demo song; rewards on the weeks listed.
  std::shared_ptr<game::EventDataMaster> Event(int weeks, std::vector<int> rewarded) {
    auto e = std::make_shared<game::EventDataMaster>();
    e->eventId = "test-fest";
    e->eventName = "Test Fest";
    const char* songs[] = {"neon-stride", "echo-bloom"};
    for (int i = 0; i < weeks; ++i) {
      game::EventWeekData w;
      w.weekId = "test-fest-" + std::to_string(i);
      w.weekName = "week " + std::to_string(i);
      w.gameDifficultMode = i % 2 ? game::Difficulty::hard : game::Difficulty::easy;
      // The demo event's coin reward, 50 coins.
      if (std::count(rewarded.begin(), rewarded.end(), i)) w.rewards = {"event-coins-50"};
      e->eventWeeksData.push_back(w);
      // Each week plays a second entry of a demo song under the week's id.
      auto& list = game::LevelController::ins->allSongs;
      auto source = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s->id == songs[i % 2]; });
      if (source == list.end()) continue;
      auto copy = game::Song::MakeCopy(**source);
      copy->weekId = w.weekId;
      list.push_back(copy);
    }
    return e;
  }
  // The event comes first in the song data; the hub is opened anew to show it.
  void Open(const std::shared_ptr<game::EventDataMaster>& event, int progress) {
    auto& masters = game::LevelController::ins->songData->eventDataMasters;
    masters.insert(masters.begin(), event);
    engine::Settings::SetInt(event->eventId + "current-week-unlock", progress);
    engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
    RunFrames(2);
    ASSERT_TRUE(PlayerTap("btnRegularEvent", 600)) << UiRoute::WhyNotTappable({"btnRegularEvent"}, nullptr);
    ASSERT_TRUE(RunUntil([] { return engine::Object::FindObjectOfType<game::EventController>() != nullptr; }, 600));
    RunFrames(2);
  }
  // Closes the received-reward popup, notice by notice; how many it showed.
  static int CloseRewardPopups() {
    int shown = 0;
    while (shown < 5 && UiRoute::FindTarget({"RewardReceivedPopup", "btnClose"}) &&
           PlayerTap("RewardReceivedPopup/btnClose", 60))
      ++shown;
    return shown;
  }
  static game::EventController* Scene() { return engine::Object::FindObjectOfType<game::EventController>(); }
  template <class Row>
  static std::vector<Row*> RowsOf() {
    std::vector<Row*> rows;
    auto* content = UiRoute::FindTarget({"WeekList", "Content"});
    for (int i = 0; content && i < content->transform()->childCount(); ++i)
      if (auto* row = content->transform()->GetChild(i)->gameObject()->GetComponent<Row>()) rows.push_back(row);
    return rows;
  }
  std::vector<std::string> EventReports() const {
    std::vector<std::string> ids;
    for (const std::string& id : analytics_->DesignEventIds())
      if (id.rfind("Event:", 0) == 0) ids.push_back(id);
    return ids;
  }

  int CoinsGained() const { return game::PlayerDataStore::GetPlayerCoin() - coinsBefore; }

  platform::FakeAnalyticsService* analytics_ = nullptr;
  int coinsBefore = 0;
};

TEST_F(EventSceneTest, SixWeeksAtWeekThreeShowProgressAndScrollHalfway) {
  Open(Event(6, {0, 1, 2, 3, 4, 5}), 3);
  ASSERT_NE(Scene(), nullptr);
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::EventMode);
  EXPECT_EQ(game::LevelController::ins->EventIdText(), "test-fest");
  EXPECT_EQ(UiRoute::FindTarget({"EventName"})->GetComponent<engine::Text>()->text, "TEST FEST");
  const auto weeks = RowsOf<game::WeekEventRegularItemUI>();
  const auto rewards = RowsOf<game::WeekEventRewardRegularItemUI>();
  ASSERT_EQ(weeks.size(), 6u);
  ASSERT_EQ(rewards.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const engine::Color bg = weeks[static_cast<size_t>(i)]->bg->color;
    const float expectRed = i == 3 ? 1.0f : (i < 3 ? 0.5f : 1.0f);
    EXPECT_FLOAT_EQ(bg.r, expectRed) << i;
    EXPECT_FLOAT_EQ(bg.g, i == 3 ? 162.0f / 255 : (i < 3 ? 0.5f : 1.0f)) << i;
    EXPECT_EQ(weeks[static_cast<size_t>(i)]->gFinished->activeSelf(), i < 3) << i;
    // Weeks 0 to 2 are cleared: their reward rows wait, yellow, with a claim.
    EXPECT_EQ(rewards[static_cast<size_t>(i)]->GetComponent<engine::Button>() != nullptr, i < 3) << i;
    EXPECT_EQ(rewards[static_cast<size_t>(i)]->gNext->activeSelf(), i < 5) << i;
  }
  EXPECT_FLOAT_EQ(rewards[0]->bg->color.g, 0.92156863f);
  EXPECT_EQ(weeks[0]->listTxtTrackName[0]->text, "Neon Stride");
  EXPECT_EQ(weeks[0]->listTxtTrackName[1]->text, "");
  EXPECT_TRUE(weeks[1]->iconHard->activeSelf());
  EXPECT_FALSE(weeks[1]->iconEasy->activeSelf());
  // Each reward shows its picture beside its amount.
  engine::GameObject* coins = UiRoute::FindTarget({"RewardRow:0", "Rewards", "Reward:event-coins-50"});
  ASSERT_NE(coins, nullptr);
  const auto* picture = coins->GetComponent<engine::Image>();
  EXPECT_TRUE(picture && picture->sprite && picture->enabled());
  EXPECT_EQ(coins->GetComponentInChildren<engine::Text>()->text, "x50");
  EXPECT_EQ(Scene()->clearedRewardItem.get(), rewards[2]);
  RunFrames(150);  // the 2 s scroll
  EXPECT_NEAR(Scene()->scrollbar->verticalNormalizedPosition(), 0.5f, 1e-3f);
}

// The list opens on the week to play (the last one once all are cleared),
// that week's row whole in the view even where currentWeek / count alone
// would cut it; a list that fits shows from its top.
TEST_F(EventSceneTest, TheListOpensWithTheWeekToPlayWhole) {
  struct Case {
    int weeks;
    std::vector<int> rewarded;
    int progress;
    int opensOn;
  };
  const Case cases[] = {
      {6, {0, 1, 2, 3, 4, 5}, 5, 5},  // the aim alone leaves its top under the view's top
      {6, {0, 1, 2, 3, 4, 5}, 6, 5},  // every week cleared: the last one
      {6, {0, 1, 2, 3, 4, 5}, 1, 1}, {6, {}, 0, 0}, {2, {0}, 0, 0},  // the whole list fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("weeks " + std::to_string(c.weeks) + " at " + std::to_string(c.progress));
    Open(Event(c.weeks, c.rewarded), c.progress);
    ASSERT_NE(Scene(), nullptr);
    RunFrames(150);  // the 2 s scroll
    auto* view = dynamic_cast<engine::RectTransform*>(Scene()->scrollbar->transform());
    auto* row = UiRoute::FindTarget({"WeekList", "Content", "WeekRow:" + std::to_string(c.opensOn)});
    ASSERT_TRUE(view && row);
    const engine::Rect seen = engine::RectGeometry::WorldRect(view);
    const engine::Rect card = engine::RectGeometry::WorldRect(dynamic_cast<engine::RectTransform*>(row->transform()));
    EXPECT_LE(card.yMax(), seen.yMax() + 0.01f);
    EXPECT_GE(card.yMin(), seen.yMin() - 0.01f);
    const float content = Scene()->scrollbar->ContentSize(1), shown = Scene()->scrollbar->ViewSize(1);
    if (content <= shown) {
      auto* list = dynamic_cast<engine::RectTransform*>(Scene()->tListHolder->transform());
      EXPECT_NEAR(engine::RectGeometry::WorldRect(list).yMax(), seen.yMax(), 0.01f);
    }
  }
}

TEST_F(EventSceneTest, AtWeekTwoNextGrantsWeekOneOnceThenPlaysWeekTwo) {
  Open(Event(3, {1}), 2);
  auto* row = Scene()->clearedRewardItem.get();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(PlayerTap("btnNext", 60));
  EXPECT_TRUE(game::PlayerDataStore::IsEventRewardReceived("test-fest", "test-fest-1"));
  EXPECT_EQ(CoinsGained(), 50);
  EXPECT_EQ(CloseRewardPopups(), 1) << "one notice for the coins";
  EXPECT_TRUE(row->gFinished->activeSelf());
  EXPECT_FLOAT_EQ(row->bg->color.r, 0.5f);
  EXPECT_EQ(row->GetComponent<engine::Button>(), nullptr) << "the claim button went at once";
  EXPECT_TRUE(EventReports().empty()) << "no play starts";
  EXPECT_NE(Scene(), nullptr);

  ASSERT_TRUE(PlayerTap("btnNext", 60));
  EXPECT_EQ(CoinsGained(), 50) << "granted once";
  EXPECT_EQ(EventReports(), std::vector<std::string>{"Event:test-fest:play_week_2"});
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::Difficulty::easy);
  ASSERT_TRUE(RunUntil(
      [] {
        return game::LevelController::ins->GetCurrentSong() &&
               game::LevelController::ins->GetCurrentSong()->weekId == "test-fest-2";
      },
      600));
}

TEST_F(EventSceneTest, AClaimedRowAndAStoredMarkGrantNothingMore) {
  // Week 0 was claimed before this visit.
  game::PlayerDataStore::SetEventRewardReceived("test-fest", "test-fest-0", 1);
  Open(Event(3, {0, 1}), 2);
  EXPECT_EQ(RowsOf<game::WeekEventRewardRegularItemUI>().front()->GetComponent<engine::Button>(), nullptr);

  // The week 1 row claimed by its own tap, twice: one grant, then Next plays.
  auto rewards = RowsOf<game::WeekEventRewardRegularItemUI>();
  ASSERT_EQ(rewards.size(), 2u);
  engine::Button* claim = rewards[1]->GetComponent<engine::Button>();
  ASSERT_NE(claim, nullptr);
  claim->onClick.Invoke();
  claim->onClick.Invoke();
  EXPECT_EQ(CoinsGained(), 50);
  EXPECT_EQ(CloseRewardPopups(), 1);
  EXPECT_FALSE(game::EventRewardGrant::GrantWeek("test-fest", Scene()->eventDataMaster->eventWeeksData[1]));
  ASSERT_TRUE(PlayerTap("btnNext", 60));
  EXPECT_EQ(CoinsGained(), 50);
  EXPECT_EQ(EventReports(), std::vector<std::string>{"Event:test-fest:play_week_2"});
}

// The event record's own rewards of the week cleared last: offered while
// they wait, claimed by a tap into the panel, granted once, and the scene
// opens anew 3 s later without the offer.
TEST_F(EventSceneTest, TheRecordsRewardsOfTheClearedWeekAreClaimedOnceFromTheirOffer) {
  auto& record = game::LevelController::ins->songData->eventData;
  const game::EventData kept = record;
  record = {};
  record.eventId = "test-fest";
  record.eventName = "Record Fest";
  game::EventReward reed;
  reed.weekIndex = 1;
  reed.rewardType = game::EventRewardType::OpponentCharacter;
  reed.rewardId = "reed";
  record.listEventReward = {reed};
  Open(Event(3, {}), 2);
  EXPECT_EQ(UiRoute::FindTarget({"EventName"})->GetComponent<engine::Text>()->text, "RECORD FEST");
  auto* offer = Scene()->gEventDataReward.get();
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->gameObject()->activeSelf());
  EXPECT_TRUE(offer->gGlow->activeSelf());
  // Its glow is a picture, not a typed asterisk.
  EXPECT_EQ(offer->gGlow->GetComponent<engine::Text>(), nullptr);
  ASSERT_NE(offer->gGlow->GetComponent<engine::Image>(), nullptr);
  EXPECT_TRUE(offer->gGlow->GetComponent<engine::Image>()->sprite);
  EXPECT_EQ(offer->tRewardHolder->GetComponentInChildren<engine::Text>()->text, "OPPONENT");
  EXPECT_FALSE(game::PlayerDataStore::IsResourceUnlocked("OP-", "reed"));

  ASSERT_TRUE(PlayerTap("EventBonus", 60));
  auto* panel = Scene()->gRewardReceive.get();
  EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
  // The list under the panel waits for the reload: its dim takes the taps.
  EXPECT_FALSE(PlayerTap("btnNext", 5));
  EXPECT_FALSE(panel->gNext->activeSelf());
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  EXPECT_EQ(engine::Settings::GetInt("test-fest_reward_1"), 1);
  EXPECT_TRUE(game::PlayerDataStore::IsResourceUnlocked("OP-", "reed"));
  EXPECT_FALSE(game::PlayerDataStore::IsEventRewardReceived("test-fest", "test-fest-1"))
      << "the week's own claim is apart";
  EXPECT_EQ(EventReports(), std::vector<std::string>{"Event:test-fest:receive_reward_week_1"});
  // The panel's own button in the 3 s changes nothing.
  if (auto* again = panel->GetComponent<engine::Button>()) again->onClick.Invoke();
  EXPECT_EQ(EventReports().size(), 1u);

  game::EventController* before = Scene();
  ASSERT_TRUE(RunUntil([&] { return Scene() && Scene() != before; }, 600)) << "the scene opens anew";
  RunFrames(2);
  EXPECT_FALSE(Scene()->gEventDataReward->gameObject()->activeSelf()) << "nothing waits any more";
  EXPECT_FALSE(Scene()->gRewardReceive->gameObject()->activeInHierarchy());
  record = kept;
}

TEST_F(EventSceneTest, AWeekWhoseRewardsMatchNoRecordIsALoadErrorAndNextPlaysOn) {
  engine::LogCapture log;
  auto event = Event(3, {1});
  event->eventWeeksData[1].rewards = {"no-such-reward"};
  Open(event, 2);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Event test-fest week test-fest-1 names an unknown reward no-such-reward"));
  auto* row = Scene()->clearedRewardItem.get();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetComponent<engine::Button>(), nullptr) << "nothing to claim";
  ASSERT_TRUE(PlayerTap("btnNext", 60));
  EXPECT_EQ(EventReports(), std::vector<std::string>{"Event:test-fest:play_week_2"});
  EXPECT_EQ(CoinsGained(), 0);
  EXPECT_FALSE(game::PlayerDataStore::IsEventRewardReceived("test-fest", "test-fest-1"));
  EXPECT_FALSE(row->gFinished->activeSelf()) << "never shown received";
  EXPECT_FLOAT_EQ(row->bg->color.b, 0.015686275f);
}

TEST_F(EventSceneTest, EveryWeekClearedStartsOverAtWeekZero) {
  Open(Event(2, {}), 2);
  EXPECT_EQ(Scene()->clearedRewardItem.get(), nullptr);
  ASSERT_TRUE(PlayerTap("btnNext", 60));
  EXPECT_EQ(game::LevelController::ins->currentWeek, 0);
  EXPECT_EQ(engine::Settings::GetInt("test-fest"
                                     "current-week-unlock"),
            2)
      << "stored progress stays";
  EXPECT_EQ(EventReports(), std::vector<std::string>{"Event:test-fest:play_week_0"});
}

TEST_F(EventSceneTest, BadDataIsLoggedAndSkipped) {
  {
    // Stored progress past the weeks: logged, the claim is skipped, week 0 plays.
    engine::LogCapture log;
    Open(Event(2, {1}), 5);
    ASSERT_TRUE(PlayerTap("btnNext", 60));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is past its 2 weeks"));
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_EQ(EventReports(), std::vector<std::string>{"Event:test-fest:play_week_0"});
  }
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  game::LevelController::ins->songData->eventDataMasters.clear();
  {
    // A week without songs: Next says so and stays.
    engine::LogCapture log;
    auto event = Event(1, {});
    event->eventId = "songless";
    event->eventWeeksData[0].weekId = "nowhere";
    Open(event, 0);
    ASSERT_TRUE(PlayerTap("btnNext", 60));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Event week nowhere has no song to play"));
    RunFrames(5);
    EXPECT_NE(Scene(), nullptr);
  }
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  game::LevelController::ins->songData->eventDataMasters.clear();
  {
    // No weeks at all: no rows, no scroll, Next logs.
    engine::LogCapture log;
    auto event = Event(0, {});
    event->eventId = "weekless";
    Open(event, 0);
    EXPECT_TRUE(RowsOf<game::WeekEventRegularItemUI>().empty());
    ASSERT_TRUE(PlayerTap("btnNext", 60));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Event weekless has no weeks"));
    EXPECT_NE(Scene(), nullptr);
  }
}

TEST_F(EventSceneTest, WithoutAnEventTheSceneGoesBackToTheHubAndQuitLeavesEventMode) {
  engine::LogCapture log;
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_EVENT_REGULAR);
  ASSERT_TRUE(RunUntil([] { return game::ModeSelectController::ins != nullptr && !Scene(); }, 600));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Event data null error"));
  EXPECT_NE(game::LevelController::ins->gameMode, game::GameMode::EventMode);

  // Quit by a tap, then by the back key, which presses it as the screen's way back.
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "the back key" : "a tap");
    Open(Event(2, {}), 1);
    if (byKey) {
      RunFrames(30);
      engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
      RunFrames(2);
      engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    } else {
      ASSERT_TRUE(PlayerTap("btnQuit", 60));
    }
    ASSERT_TRUE(RunUntil([] { return game::ModeSelectController::ins != nullptr && !Scene(); }, 600));
    EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::StoryMode);
    EXPECT_EQ(game::LevelController::ins->EventIdText(), "");
    EXPECT_EQ(game::LevelController::ins->currentWeek, 0);
  }
}

}  // namespace
}  // namespace app
