/*
 * Drives a ReplayGame panel through its ways out (free revival, rewarded advert, plain advert,
 * skip) and compares the fixture's `calls` list with the exact sequence expected. A panel is built
 * inactive, the test picks the mode, run state and advert outcome, and SetActive(true) then
 * chooses the button or starts the countdown. Time moves only through RunSeconds, so a check made
 * between two runs sees the panel at a known moment of its count.
 */
#include "core/play/revive/ReplayGame.h"

#include <gtest/gtest.h>

#include "engine/objects/Dependencies.h"
#include "engine/settings/Settings.h"
#include "tests/core/play/revive/RevivePanelFixture.h"

namespace game {
namespace {

class ReplayGameTest : public PlayPanelTest {
 protected:
  // A panel made inactive, as in the scene, with the parts the test asks for.
  ReplayGame* MakePanel(bool withCountdown, bool withButtons) {
    panelObject = Create("Revive");
    // Inactive before the component is added, so the session, countdown and buttons are in place
    // by the time a test shows the panel.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<ReplayGame>();
    // Made at the first panel, because `level` exists only after SetUp, then shared by later
    // panels of the same test. The fixture keeps ownership; the panel's dependencies get the bare
    // pointer.
    if (!session) session = std::make_shared<PlaySession>(level);
    engine::Dependencies::On(*panelObject).Provide<PlaySession>(session.get());
    if (withCountdown) {
      GameObject* label = Create("Count", panelObject->transform());
      label->AddComponent<Text>();
      panel->txtCountDown = label->AddComponent<TimeCountDown>();
    }
    if (withButtons) {
      panel->btnRevival = Create("Revival", panelObject->transform());
      panel->btnFreeRevival = Create("FreeRevival", panelObject->transform());
    }
    return panel;
  }
  // Which button the panel shows: "free", "ad" (or "both"/"none" when broken).
  std::string ShownButton(ReplayGame* panel) {
    // Reads both buttons without a null check, so the panel must come from MakePanel with
    // withButtons true.
    const bool free = panel->btnFreeRevival->activeSelf(), ad = panel->btnRevival->activeSelf();
    return free && ad ? "both" : free ? "free" : ad ? "ad" : "none";
  }
  GameObject* panelObject = nullptr;
  // The play the scene hands each panel down.
  std::shared_ptr<PlaySession> session;
};

TEST_F(ReplayGameTest, ButtonChoiceAndFreeRevivalHealth) {
  struct Case {
    int plays;
    bool offeredBefore;
    float failAt;
    GameMode mode;
    const char* button;
    const char* revival;  // what a tap on the free button gives
  };
  // The rows pin the edges: at 3 plays a late fail at 40 still earns a full free revival, while at
  // 10 plays only an early fail does, and then half: 5 is early enough, 6 is not. Food gets the
  // advert button even where both conditions hold.
  const std::vector<Case> cases = {
      {2, false, 40, GameMode::FreePlay, "free", "Revival(full)"},  // new player, late fail
      {3, false, 40, GameMode::FreePlay, "free", "Revival(full)"},
      {10, false, 4, GameMode::FreePlay, "free", "Revival(half)"},  // early fail
      {10, false, 5, GameMode::FreePlay, "free", "Revival(half)"},
      {10, false, 6, GameMode::FreePlay, "ad", nullptr},
      {2, true, 40, GameMode::FreePlay, "ad", nullptr},  // already offered this run
      {2, false, 1, GameMode::Food, "ad", nullptr},
      {10, false, 1, GameMode::Food, "ad", nullptr},
  };
  for (const auto& c : cases) {
    // The address difference gives the row's index. It works because `c` is a reference into the
    // vector; a copy would break it.
    SCOPED_TRACE(std::to_string(&c - &cases[0]));
    calls.clear();
    Settings::SetInt("number_time_play_game", c.plays);
    // Written for every row, since the run's state outlives a single panel and an earlier row may
    // have changed it.
    PlayerDataStore::ThisRun().freeRevivalUsed = c.offeredBefore;
    level->gameMode = c.mode;
    songTime = c.failAt;
    ReplayGame* panel = MakePanel(false, true);
    panelObject->SetActive(true);
    EXPECT_EQ(ShownButton(panel), c.button);
    if (c.revival) {
      panel->FreeRevival();
      EXPECT_FALSE(panelObject->activeSelf());
      // No advert ran, so no EndLoading may appear between the revival and the music stop.
      EXPECT_EQ(calls, (std::vector<std::string>{c.revival, "StopBGM"}));
    }
  }
}

TEST_F(ReplayGameTest, CountdownRunsOutThenTheRewardedAdvertDecides) {
  struct Case {
    RecordingAds::Outcome outcome;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {RecordingAds::Outcome::Success, {"ShowRewardedInterstitialAd", "Revival(full)", "EndLoading(0.5)", "StopBGM"}},
      {RecordingAds::Outcome::Failed, {"ShowRewardedInterstitialAd", "gameOver", "EndLoading(0.5)"}},
      {RecordingAds::Outcome::Skipped, {"ShowRewardedInterstitialAd", "gameOver", "EndLoading(0.5)"}},
  };
  SetFrameStep(0.25);
  for (const auto& c : cases) {
    calls.clear();
    ads.rewardedOutcome = c.outcome;
    MakePanel(true, false);
    panelObject->SetActive(true);
    // 2.9 seconds stay short of the count of three, so not even the advert request may be recorded
    // yet; 1.5 more carry it past the end.
    RunSeconds(2.9);
    EXPECT_TRUE(calls.empty());
    RunSeconds(1.5);
    EXPECT_EQ(calls, c.expected);
    EXPECT_FALSE(panelObject->activeSelf());
  }
}

TEST_F(ReplayGameTest, PracticeModeRevivesWhateverThePlainAdvertDoes) {
  level->gameMode = GameMode::PracticeFreePlay;
  ReplayGame* panel = MakePanel(false, false);
  panelObject->SetActive(true);
  for (bool shown : {true, false}) {
    calls.clear();
    ads.plainShown = shown;
    panel->ShowAdsRewardToRevival();
    // A shown advert fires both onShown and onClosed, a refused one only onShown(false). The exact
    // list therefore also proves that the two callbacks together revive once, not twice.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ShowAdsAndLoading(main)", "Revival(full)", "EndLoading(0.5)", "StopBGM"}));
  }
  EXPECT_TRUE(panelObject->activeSelf());  // only the countdown path hides it
}

TEST_F(ReplayGameTest, SkipEndsThePlayAndStopsTheCountdown) {
  SetFrameStep(0.25);
  ReplayGame* panel = MakePanel(true, false);
  panelObject->SetActive(true);
  RunSeconds(1);
  panel->Skip();
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_FALSE(panel->txtCountDown->isRunning);
  panelObject->SetActive(false);
  // Longer than the two seconds that were left, so a countdown still alive would add an advert
  // request to the list.
  RunSeconds(5);
  EXPECT_EQ(calls, (std::vector<std::string>{"gameOver"}));
}

TEST_F(ReplayGameTest, EveryShowingStartsAFreshCountdown) {
  SetFrameStep(0.25);
  ReplayGame* panel = MakePanel(true, false);
  panelObject->SetActive(true);
  RunSeconds(2);
  panelObject->SetActive(false);
  panelObject->SetActive(true);
  // Read before any frame runs: showing the panel itself must put the count back to 3.
  EXPECT_EQ(panel->txtCountDown->GetTime(), 3);
  // 4.5 seconds since the first showing but 2.5 since the second: a count carried over would have
  // run out by now.
  RunSeconds(2.5);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game
