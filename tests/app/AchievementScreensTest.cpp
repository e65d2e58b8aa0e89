// The achievements as the shipped game runs them: the hub's list and the
// challenge's task panel driven by taps, and the notification panel fed
// through the game's activity centre. Advertisements and toasts are
// recorded; the rewards reach a recording reward system.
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
#include "content/songs/Song.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/level/LevelController.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "online/play/MatchRecorder.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/AchievementItemController.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/achievements/AchievementOverlay.h"
#include "progression/achievements/AchievementServices.h"
#include "progression/achievements/ChallengeAchievementDetail.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/challenges/GameActivityCenter.h"
#include "tests/app/PlayerTap.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/home/HomeController.h"
#include "ui/home/ModeSelectController.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

using game::SceneController;

// Stands in for the advertisement service. The plain ad is over at once, while a rewarded ad stays
// open until the test runs onReward itself, so a test can look at the game between asking for the
// ad and being paid.
class PaidAds : public game::test::SceneAdsDouble {
 public:
  int rewarded = 0;
  std::function<void()> onReward;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    // The callback runs inside the call with false, so whatever waits behind a plain ad goes on at
    // once. A caller may pass an empty callback.
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()> reward, std::function<void()>, std::function<void()>, bool) override {
    ++rewarded;
    // The reward is stored and not run. A second rewarded ad would replace the first one's
    // callback, and onReward is empty until an ad was asked for, so call it only after checking
    // the rewarded count. The other two callbacks are dropped.
    onReward = std::move(reward);
  }
};

// Ids are appended in the order they are handed over, with no mark between calls. Two batches of
// one reward and one batch of two read the same, so tests tell batches apart by when they look.
class RecordedRewards : public game::IAchievementRewards {
 public:
  std::vector<std::string> ids;
  void HandleReceivedRewards(const std::vector<std::shared_ptr<game::IReward>>& rewards) override {
    for (const auto& r : rewards) ids.push_back(r->Id());
  }
};

// Declared ahead because the skipped-plays test uses it above its definition. Both must stay in
// this unnamed namespace, or they would be two different functions.
std::shared_ptr<game::FinishedSongActivity> Win(const std::string& song);

// Counts the popups and keeps the last message. The buttons are ignored, so no answer is ever
// given to a popup here.
class RecordedPopup : public game::test::PopupDouble {
 public:
  int shown = 0;
  std::string message;
  void ShowWithIcon(const std::string&, const std::string& m, const Buttons&, bool) override {
    ++shown;
    message = m;
  }
  // Hiding leaves the count alone: shown says how often a popup came up, not whether one is up
  // now.
  void Hide() override {}
};

// Puts the recording doubles into the game's global service slots before each test. The doubles
// are shared pointers made with the fixture, so the slots and the test body look at the same
// objects.
class AchievementScreensTest : public engine::EngineTest {
 protected:
  // The two guards are declared first, so they are built before SetUp fills the slots and
  // destroyed after the other members. Keep them above the doubles.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  engine::SlotRestore keep{game::AchievementServices::rewards};
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Start({});
    auto analytics = std::make_unique<platform::FakeAnalyticsService>();
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards. The
    // installed service is owned by PlatformServices; the fixture only borrows it to read the
    // recorded events.
    analytics_ = analytics.get();
    platform::PlatformServices::Install(std::move(analytics));
    RegisterGame();
    // As later in a run: the login bonus popup has opened by itself already.
    game::PlayerDataStore::ThisRun().loginBonusShown = true;
    game::SceneFlowServices::ads = ads;
    // The lambda holds this fixture's address, so it must not be called once the test's fixture is
    // gone.
    game::SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    game::SceneFlowServices::popup = popup;
    game::AchievementServices::rewards = rewards;
    // Saved before a test can point it at its own server; TearDown puts it back.
    songDataUrl_ = game::GameConfig::SONG_DATA_URL;
    // The challenge mode open from the first start (it waits for a story week otherwise).
    game::GameConfig::CHALLENGE_UNLOCK_WEEK = -1;
  }
  void TearDown() override {
    // The playing challenge is held statically, not by the fixture. Tests that end with a task
    // started would otherwise hand it to the next test.
    game::BaseChallenge::ClearPlaying();
    game::GameConfig::SONG_DATA_URL = songDataUrl_;
    EngineTest::TearDown();
  }

  static bool Tap(const std::string& path) { return PlayerTap(path, 600); }
  // A row further down the list, brought into its view by the wheel.
  static bool WheelInto(const std::string& row) { return PlayerWheelInto(row, "Achievements/List"); }
  static std::string TextOf(const std::string& path) {
    engine::GameObject* go = UiRoute::FindTarget(SplitPath(path));
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  // The achievement rows of the open list, top to bottom.
  static std::vector<std::string> Rows() {
    std::vector<std::string> ids;
    auto* content = UiRoute::FindTarget({"Achievements", "List", "Content"});
    // A list that is not open gives no rows instead of a crash, so tests check the size before
    // they index.
    if (!content) return ids;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
      engine::GameObject* row = content->transform()->GetChild(i)->gameObject();
      // Switched-off rows do not count, but a leftover row that is still active would. The id is
      // what follows the colon: "AchievementRow:regular" gives "regular". A name without a colon
      // is kept whole, since npos + 1 wraps to 0.
      if (row->activeSelf()) ids.push_back(row->name.substr(row->name.find(':') + 1));
    }
    return ids;
  }
  // Loads the hub anew, so it can be called from any screen the test has reached, and again after
  // settings or progress changed. A failed ASSERT here leaves only this helper; the calling test
  // still goes on.
  void OpenList() {
    // The hub comes back on the hub itself, not on the sub-screen the last tap opened.
    engine::Settings::DeleteKey(SceneController::SCENE_MODE_SELECT + "subScene");
    engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
    RunFrames(2);
    ASSERT_TRUE(Tap("btnAchievements"));
    RunFrames(2);
  }
  // Writes the stored progress directly, with no activity pushed. Tests use it to set up a
  // collected row without playing for it.
  static void Collect(const std::string& id) {
    game::ApplicationStorageRegistry::Instance().AchievementProgress().MarkCollected(id);
  }

  std::shared_ptr<PaidAds> ads = std::make_shared<PaidAds>();
  std::shared_ptr<RecordedRewards> rewards = std::make_shared<RecordedRewards>();
  std::shared_ptr<RecordedPopup> popup = std::make_shared<RecordedPopup>();
  std::vector<std::string> toasts;
  platform::FakeAnalyticsService* analytics_ = nullptr;
  std::string songDataUrl_;
};

TEST_F(AchievementScreensTest, TheListPutsCollectedRowsFirstInTheirOrderAndShowsEachOnceAfterARebuild) {
  // Collected in the opposite order to the one expected below, so the check tells the list's own
  // order from the order of collecting.
  Collect("regular");
  Collect("score-chaser");
  OpenList();
  std::vector<std::string> rows = Rows();
  // An ASSERT, because the next lines index the first two rows.
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], "score-chaser");
  EXPECT_EQ(rows[1], "regular");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "first-stride"), 1);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "flawless"), 0) << "hidden until collected";
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "tough-crowd"), 1);
  EXPECT_FALSE(UiRoute::FindTarget({"AchievementRow:regular", "Locked"})) << "a collected row is unlocked";
  EXPECT_TRUE(UiRoute::FindTarget({"AchievementRow:first-stride", "Locked"}));
  // A counting row shows its count until it is collected.
  EXPECT_EQ(TextOf("AchievementRow:twice-today/Progress/Detail"), "0 / 2");
  EXPECT_FALSE(UiRoute::FindTarget({"AchievementRow:regular", "Progress"}));
  // Goes back and opens the list again without reloading the scene, so the second build meets what
  // the first one left. Exactly one more row is expected, the "flawless" that was hidden before;
  // rows kept from the first build would show up as counts of 2.
  ASSERT_TRUE(Tap("Achievements/Footer/btnBack"));
  Collect("flawless");
  ASSERT_TRUE(Tap("btnAchievements"));
  RunFrames(2);
  const std::vector<std::string> again = Rows();
  EXPECT_EQ(again.size(), rows.size() + 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), "flawless"), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), "score-chaser"), 1);
}

TEST_F(AchievementScreensTest, ACountPastItsTargetShowsAFullBar) {
  // The demo's "regular" counts three plays of the demo week under its own id.
  for (int i = 0; i < 4; ++i)
    game::ApplicationStorageRegistry::Instance().AchievementProgress().IncrementCounter("regular");
  OpenList();
  EXPECT_EQ(TextOf("AchievementRow:regular/Progress/Detail"), "4 / 3");
  auto* row = UiRoute::FindTarget({"AchievementRow:regular"})->GetComponent<game::AchievementItemController>();
  // 4 of 3 would be a fill of 1.33; the bar must stop at 1 while the text still tells the true
  // count.
  EXPECT_FLOAT_EQ(row->progress->fillAmount(), 1.0f);
}

// Plays the player did not play alone reach the achievements and are
// dropped there: nothing is collected and nothing waits.
TEST_F(AchievementScreensTest, BotPracticeAndCustomTimePlaysCollectNothing) {
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  // Each entry changes one thing on an otherwise winning play, so that single change must be
  // enough to have it dropped.
  const std::vector<std::function<void(game::MatchRecorder&)>> skips = {
      [](game::MatchRecorder& r) { r.isBotPlay = true; },
      [](game::MatchRecorder& r) { r.isAutoPlay = true; },
      [](game::MatchRecorder& r) { r.SetGameMode(game::GameMode::PracticeFreePlay); },
      [](game::MatchRecorder& r) { r.startTimeCustom = 20; },
      [](game::MatchRecorder& r) { r.endTimeCustom = 60; },
  };
  for (const auto& skip : skips) {
    // A fresh play each round, so one round's change does not carry over to the next. The change
    // is made before the push, as the activity holds the record itself.
    auto win = Win("neon-stride");
    skip(*win->Record());
    game::GameActivityCenter::Instance()->PushActivity(win);
    RunFrames(2);
    EXPECT_TRUE(game::GameActivityCenter::Instance()->Activities().empty()) << "consumed all the same";
  }
  EXPECT_TRUE(game::AchievementServices::CollectedThisRun().empty());
  EXPECT_FALSE(game::ApplicationStorageRegistry::Instance().AchievementProgress().IsCollected("first-stride"));
  // No stored hand-over either: a later start of the handler would find nothing to catch up on.
  EXPECT_FALSE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  // The player's own play of the same song does collect.
  game::GameActivityCenter::Instance()->PushActivity(Win("neon-stride"));
  RunFrames(2);
  // Shows that the song can earn the achievement at all. Without this the loop above would also
  // pass if nothing were ever collected.
  EXPECT_TRUE(game::ApplicationStorageRegistry::Instance().AchievementProgress().IsCollected("first-stride"));
}

TEST_F(AchievementScreensTest, RewardLinesFollowTheCustomSongSetting) {
  struct Case {
    int custom;
    const char* echo;
  };
  const std::vector<Case> cases = {
      {game::GameConfig::DISABLE_ALL, ""},
      {game::GameConfig::CUSTOM_SONG_ENABLE, "Reward:\ncustom music of song of Echo Bloom"},
  };
  for (const Case& c : cases) {
    // Set before the list is opened, so the rows are built under this setting. Only the song
    // reward depends on it: the coin line is the same in both cases.
    game::GameConfig::CUSTOM_MAP_OR_SONG_ENABLE = c.custom;
    OpenList();
    EXPECT_EQ(TextOf("AchievementRow:echo-hard/Reward"), c.echo) << c.custom;
    EXPECT_EQ(TextOf("AchievementRow:score-chaser/Reward"), "Reward:\n200 coins");
  }
  // Switching achievement rewards off blanks the coin line too, though custom songs are still
  // enabled from the last case.
  game::GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED = 0;
  OpenList();
  EXPECT_EQ(TextOf("AchievementRow:score-chaser/Reward"), "");
}

TEST_F(AchievementScreensTest, ARowsTapLeadsToWhereItIsEarned) {
  OpenList();
  // The song's name, left as a search for the free-play list, which finds it.
  ASSERT_TRUE(WheelInto("AchievementRow:echo-hard"));
  ASSERT_TRUE(Tap("AchievementRow:echo-hard"));
  // The list has to show the searched song and lack the other one; finding "echo-bloom" alone
  // would also be true of an unfiltered list.
  ASSERT_TRUE(RunUntil([] { return UiRoute::FindTarget({"SongRow:echo-bloom"}) != nullptr; }, 600));
  EXPECT_FALSE(UiRoute::FindTarget({"SongRow:neon-stride"}));
  OpenList();
  ASSERT_TRUE(WheelInto("AchievementRow:week-clear"));
  ASSERT_TRUE(Tap("AchievementRow:week-clear"));
  // The demo week, first in the catalogue; not the tutorial after it.
  EXPECT_EQ(game::LevelController::ins->currentWeek, 0);
  EXPECT_TRUE(UiRoute::FindTarget({"StoryMode", "WeekTitle"}));
  // A collected row leads nowhere.
  Collect("first-stride");
  OpenList();
  // Opening the list may itself store a sub-screen. The key is cleared after that and before the
  // row's tap, so finding it afterwards could only be the row's doing.
  engine::Settings::DeleteKey(SceneController::SCENE_MODE_SELECT + "subScene");
  ASSERT_TRUE(Tap("AchievementRow:first-stride"));
  EXPECT_FALSE(engine::Settings::HasKey(SceneController::SCENE_MODE_SELECT + "subScene"));
  // A row whose song the list does not hold leads nowhere either, not to plain free play.
  auto& songs = game::LevelController::ins->listSong;
  const auto kept = songs;
  std::erase_if(songs, [](const auto& s) { return s->id == "echo-bloom"; });
  OpenList();
  engine::Settings::DeleteKey(SceneController::SCENE_MODE_SELECT + "subScene");
  // Starts from a mode other than free play, so a tap that wrongly went there would show as a
  // changed mode.
  game::LevelController::ins->SetGameMode(game::GameMode::StoryMode);
  ASSERT_TRUE(WheelInto("AchievementRow:echo-hard"));
  ASSERT_TRUE(Tap("AchievementRow:echo-hard"));
  RunFrames(2);
  EXPECT_FALSE(engine::Settings::HasKey(SceneController::SCENE_MODE_SELECT + "subScene"));
  EXPECT_EQ(game::LevelController::ins->gameMode, game::GameMode::StoryMode);
  songs = kept;
}

// Builds a finished play with only the song and a score set. A test that needs a week or another
// mode changes it through Record() before pushing. One such play of "neon-stride" earns both
// "First Stride" and "Score Chaser" in the panel test.
std::shared_ptr<game::FinishedSongActivity> Win(const std::string& song) {
  auto record = std::make_shared<game::MatchRecorder>();
  record->SongId = song;
  record->Score = 5000;
  return std::make_shared<game::FinishedSongActivity>(record);
}

// The titles on the notification panel now. No panel found and a panel without items both give an
// empty list, which tests read as nothing announced.
std::vector<std::string> Announced() {
  std::vector<std::string> titles;
  auto* panel = engine::Object::FindObjectOfType<game::AchievementNotificationController>();
  if (!panel) return titles;
  for (auto* item : panel->GetComponentsInChildren<game::AchievementNotificationItemController>())
    titles.push_back(item->txtTitle->text);
  return titles;
}

// The demo week is the catalogue's first (week 0): three of its plays earn
// "regular", and its text names no week number.
TEST_F(AchievementScreensTest, TheDemoWeeksPlaysEarnItsAchievement) {
  OpenList();
  EXPECT_EQ(TextOf("AchievementRow:regular/Content"), "Finish the demo week's songs three times");
  const auto& demo = game::LevelController::ins->GetWeekSong(0);
  // Checked before front() is used, which is undefined on an empty list.
  ASSERT_FALSE(demo.empty());
  EXPECT_EQ(demo.front()->weekId, "week-demo");
  for (int i = 0; i < 3; ++i) {
    auto play = Win("neon-stride");
    // Week and id are copied from the catalogue's own song, as Win leaves both unset and a play
    // without them would not be tied to the demo week.
    play->Record()->Week = demo.front()->week;
    play->Record()->WeekId = demo.front()->weekId;
    game::GameActivityCenter::Instance()->PushActivity(play);
    RunFrames(2);
  }
  EXPECT_TRUE(game::ApplicationStorageRegistry::Instance().AchievementProgress().IsCollected("regular"));
}

// A hand-over that waits is granted once: when a handler starting within
// the wait catches up on it first, the first one's wait ends on nothing.
TEST_F(AchievementScreensTest, AWaitingHandOverIsGrantedOnceWhenAnotherHandlerCatchesUpFirst) {
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  game::GameActivityCenter::Instance()->PushActivity(Win("neon-stride"));
  RunFrames(2);
  // The hand-over is waiting in the settings, and no reward was given yet. Both must hold here, or
  // the catch-up below would have nothing to prove.
  ASSERT_TRUE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  ASSERT_TRUE(rewards->ids.empty());
  // Copies the live overlay, which brings a second handler with a start of its own while the first
  // one is still waiting.
  engine::Object::Instantiate(engine::GameObject::Find(game::AchievementOverlay::kObjectName));
  RunFrames(1);
  const std::vector<std::string> handed = rewards->ids;
  EXPECT_FALSE(handed.empty());
  EXPECT_FALSE(engine::Settings::HasKey(game::AchievementEventHandler::kPendingKey));
  // Longer than the 4 s wait, so the first handler's wait ends within it. Comparing with the list
  // taken before shows that it hands over nothing again.
  RunSeconds(5);
  EXPECT_EQ(rewards->ids, handed);
}

TEST_F(AchievementScreensTest, ThePanelAnnouncesABatchShrinksAt6sAndALaterBatchReplacesIt) {
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  game::GameActivityCenter::Instance()->PushActivity(Win("neon-stride"));
  RunFrames(2);
  const std::vector<std::string> first = Announced();
  EXPECT_NE(std::find(first.begin(), first.end(), "First Stride"), first.end());
  EXPECT_NE(std::find(first.begin(), first.end(), "Score Chaser"), first.end());
  // Less than the 4 s before the rewards and the 6 s before the shrink, so the second batch
  // arrives while the first is still showing.
  RunSeconds(3);
  game::GameActivityCenter::Instance()->PushActivity(Win("echo-bloom"));
  RunFrames(2);
  const std::vector<std::string> second = Announced();
  EXPECT_EQ(std::find(second.begin(), second.end(), "First Stride"), second.end()) << "the new batch alone";
  EXPECT_NE(std::find(second.begin(), second.end(), "Twice Today"), second.end());
  // The first batch's rewards at 4 s, the second's 4 s after it came.
  RunSeconds(1.2);
  EXPECT_EQ(rewards->ids, (std::vector<std::string>{"coins-50", "coins-200"}));
  // About 9.7 s after the first batch and 6.7 s after the second, which came at about 3 s: past
  // the second batch's shrink, due at about 9 s.
  RunSeconds(5.5);
  // Passes true to find the item even when the panel has been hidden, which is expected by now.
  auto* item = engine::Object::FindObjectOfType<game::AchievementNotificationItemController>(true);
  ASSERT_NE(item, nullptr);
  EXPECT_LT(item->transform()->localScale.x, 0.01f) << "shrunk 6 s after the batch showed";
  EXPECT_TRUE(Announced().empty()) << "the panel hides after the shrink";
}

// Everything on the task panel stands on its card: the buttons at its foot
// too, not hanging past its rim.
TEST_F(AchievementScreensTest, TheTaskPanelsContentStaysOnItsCard) {
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  ASSERT_TRUE(Tap("btnChallenge"));
  ASSERT_TRUE(Tap("TaskItem:clean-stride"));
  RunFrames(1);
  engine::GameObject* panel = UiRoute::FindTarget({"TaskPanel"});
  ASSERT_NE(panel, nullptr);
  // World rectangles, so the card and its siblings are compared in one space whatever their
  // anchors are.
  const auto rectOf = [](engine::Transform* t) {
    return engine::RectGeometry::WorldRect(dynamic_cast<engine::RectTransform*>(t));
  };
  const engine::Rect card = rectOf(panel->transform()->Find("Card"));
  int checked = 0;
  for (int i = 0; i < panel->transform()->childCount(); ++i) {
    engine::Transform* child = panel->transform()->GetChild(i);
    const std::string& name = child->gameObject()->name;
    // Only active direct children are measured; something nested deeper in the panel is not looked
    // at.
    if (name == "Dim" || name == "Card" || name == "Modes" || !child->gameObject()->activeSelf()) continue;
    const engine::Rect box = rectOf(child);
    // The comparisons include equality, so a box that just touches the card's rim passes.
    EXPECT_TRUE(box.xMin() >= card.xMin() && box.xMax() <= card.xMax() && box.yMin() >= card.yMin() &&
                box.yMax() <= card.yMax())
        << name << " hangs past the card";
    ++checked;
  }
  // Guards the loop itself: if names or nesting changed so that nothing was measured, the test
  // would otherwise pass without a single check.
  EXPECT_GE(checked, 4) << "the title, the icon, PLAY and CLOSE at least";
}

TEST_F(AchievementScreensTest, ATaskPlayedByAdsAsksForTheAdAndReportsItOnlyOncePaid) {
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  ASSERT_TRUE(Tap("btnChallenge"));
  // The panel has not been opened yet, so the search includes inactive objects.
  auto* detail = engine::Object::FindObjectOfType<game::ChallengeAchievementDetail>(true);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(Tap("TaskItem:clean-stride"));
  EXPECT_EQ(TextOf("TaskPanel/Title"), "Clean Neon Stride");
  detail->achievement->MarkGotOverByAds("first-steps");
  // The panel is closed and opened again so that it is filled anew from the changed achievement;
  // the ad icon is then expected.
  ASSERT_TRUE(Tap("TaskPanel/btnCloseTask"));
  ASSERT_TRUE(Tap("TaskItem:clean-stride"));
  EXPECT_TRUE(UiRoute::FindTarget({"TaskPanel", "AdsIcon"}));
  ASSERT_TRUE(Tap("TaskPanel/btnPlayTask"));
  EXPECT_EQ(ads->rewarded, 1);
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement(), nullptr) << "nothing starts before the ad paid";
  // Reads the recorded events afresh at each call and matches part of the id, so it can be
  // compared before and after the reward.
  const auto watched = [this] {
    const auto events = analytics_->DesignEventIds();
    return std::count_if(events.begin(), events.end(),
                         [](const std::string& e) { return e.find("OnWatchAdsToPlay") != std::string::npos; });
  };
  EXPECT_EQ(watched(), 0);
  // Plays the part of the finished ad. No frame runs between this and the next checks, so both the
  // event and the started task must come from the callback itself.
  ads->onReward();
  EXPECT_EQ(watched(), 1);
  ASSERT_NE(game::BaseChallenge::PlayingChallengeAchievement(), nullptr);
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement()->id, "clean-stride");
  // The paid play starts: the challenge play scene of its free-play kind loads.
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "GameChallenge"; }, 600));
  // Checked again once the scene is up: loading it must not clear the task, which the play still
  // needs.
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement()->id, "clean-stride");
}

// The task's song is on a content host that answers 404: the download
// failure popup, the loading cover gone and nothing left playing. A task
// of a shipped song loads its mode's challenge scene once there is one.
// Without a content host the device does not list the far task's song: the
// map and the panel show the task's title with its song's name unknown (never
// the task's id) and the no-picture art, and PLAY only says the song must be
// downloaded.
TEST_F(AchievementScreensTest, ATaskWhoseSongTheDeviceLacksIsNamedPicturedAndStartsNothing) {
  // Opened before the hub loads, so an error logged at any point of the test is caught.
  engine::LogCapture log;
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
  RunFrames(2);
  // The precondition of the whole test: the device's own catalogue must not know the song.
  ASSERT_EQ(game::LevelController::ins->GetSong("cinder-drift"), nullptr);
  ASSERT_TRUE(Tap("btnChallenge"));
  EXPECT_EQ(TextOf("TaskItem:far-drift/Title"), "A far ???");
  auto* mapIcon = UiRoute::FindTarget({"TaskItem:far-drift", "Icon"})->GetComponent<engine::Image>();
  ASSERT_TRUE(mapIcon->sprite);
  EXPECT_EQ(mapIcon->sprite->name, "no-picture");
  ASSERT_TRUE(Tap("TaskItem:far-drift"));
  EXPECT_EQ(TextOf("TaskPanel/Title"), "A far ???");
  auto* panelIcon = UiRoute::FindTarget({"TaskPanel", "Icon"})->GetComponent<engine::Image>();
  ASSERT_TRUE(panelIcon->sprite);
  EXPECT_EQ(panelIcon->sprite->name, "no-picture");
  const game::GameMode mode = game::LevelController::ins->gameMode;
  ASSERT_TRUE(Tap("TaskPanel/btnPlayTask"));
  // Gives a start that comes late the time to show itself before the checks that nothing happened.
  RunSeconds(1);
  // Compares the whole list, so a second toast would fail as well as a wrong one.
  EXPECT_EQ(toasts, std::vector<std::string>{"Download this task's song to play it"});
  EXPECT_EQ(game::LevelController::ins->gameMode, mode);
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement(), nullptr);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Can not find level id"));
  EXPECT_TRUE(UiRoute::FindTarget({"TaskPanel", "Title"})) << "the panel stays";
}

TEST_F(AchievementScreensTest, ATaskWhoseSongCannotBeFetchedEndsInThePopupAndAShippedOneLoadsItsScene) {
  download_test::DownloadTestServer server;
  engine::AssetArchiveWriter catalogue;
  // The catalogue adds "cinder-drift" to the two demo songs, marked as not in the build and with a
  // file address the server is never given. The song is thus known by name but cannot be fetched.
  catalogue.AddText(
      "SongData.asset",
      R"({"listSong": [{"id": "neon-stride", "songName": "Neon Stride", "weekId": "week-demo"},)"
      R"( {"id": "echo-bloom", "songName": "Echo Bloom", "weekId": "week-demo"},)"
      R"( {"id": "cinder-drift", "songName": "Cinder Drift", "singer": "Pal", "weekId": "week-far",)"
      R"( "isIncludeInBuild": false, "endTime": 12, "songUrlCollection": {"songUrls":)"
      R"( [{"difficultMode": 1, "assetUrl": "/files/gone", "sha256": "0000000000000000000000000000000000000000000000000000000000000000"}]}}],)"
      R"( "weeksRelationships": [{"weekId": "week-demo"}, {"weekId": "week-far"}]})");
  server.Serve("SongData/catalogue", catalogue.ToBytes());
  // Must be set before the home scene loads, because the catalogue is fetched on the way to
  // isHomeLoaded. Serve takes the path without "/files/", the address carries it.
  game::GameConfig::SONG_DATA_URL = server.Url("/files/SongData/catalogue");
  engine::SceneManager::LoadSceneNow(SceneController::SCENE_HOME);
  auto* home = engine::Object::FindObjectOfType<game::HomeController>();
  ASSERT_NE(home, nullptr);
  // The wait can run out as well as succeed, so the flag is checked again right after it.
  engine::EngineLoop::RunUntilByClock([&] { return home->isHomeLoaded; }, 60);
  ASSERT_TRUE(home->isHomeLoaded);
  ASSERT_NE(game::LevelController::ins->GetSong("cinder-drift"), nullptr) << "the host's catalogue is in";
  ASSERT_TRUE(Tap("btnEnter"));
  ASSERT_TRUE(Tap("btnChallenge"));
  ASSERT_TRUE(Tap("TaskItem:far-drift"));
  EXPECT_EQ(TextOf("TaskPanel/Title"), "A far Cinder Drift");
  ASSERT_TRUE(Tap("TaskPanel/btnPlayTask"));
  engine::EngineLoop::RunUntilByClock([&] { return popup->shown != 0; }, 60);
  ASSERT_EQ(popup->shown, 1);
  EXPECT_NE(popup->message.find("sId: cinder-drift"), std::string::npos);
  // Proves that the popup follows a real request for the song's file. More than one hit is fine,
  // so a retry does not fail the test.
  EXPECT_GE(server.Hits("/files/gone"), 1);
  EXPECT_EQ(game::BaseChallenge::PlayingChallenge(), nullptr);
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement(), nullptr);
  auto* loading = game::SceneLoading::Instance();
  ASSERT_NE(loading, nullptr);
  RunSeconds(1);
  EXPECT_FALSE(loading->content->activeInHierarchy()) << "the loading cover is gone";

  // A stand-in for the note-up challenge scene another part of the game makes.
  engine::SceneManager::Register(SceneController::SCENE_GAME_CHALLENGE_NOTE_UP, [] {});
  // Takes the scene out again when the test ends, also when a failing ASSERT returns early, so
  // later tests do not find it registered.
  struct Unregister {
    ~Unregister() { engine::SceneManager::Unregister(SceneController::SCENE_GAME_CHALLENGE_NOTE_UP); }
  } unregister;
  // The failed task's panel is still open and has to be closed before another task can be tapped.
  ASSERT_TRUE(Tap("TaskPanel/btnCloseTask"));
  ASSERT_TRUE(Tap("TaskItem:echo-up"));
  ASSERT_TRUE(Tap("TaskPanel/Modes/tabNotesUp"));
  ASSERT_TRUE(Tap("TaskPanel/btnPlayTask"));
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name == "GameChallengeDownToUp"; }, 600));
  ASSERT_NE(game::BaseChallenge::PlayingChallengeAchievement(), nullptr);
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement()->id, "echo-up");
  // The task brings its own difficulty along with the chosen mode.
  EXPECT_EQ(game::LevelController::ins->gameDifficultMode, game::Difficulty::hard);
}

}  // namespace
}  // namespace app
