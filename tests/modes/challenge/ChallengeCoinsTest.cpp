// What a challenge play records and pays: the challenge table by
// difficulty, the song's own value, nothing for an unmet goal, a lost play
// or a bot's play, and the one record of a play however often its end is
// reported.
#include <gtest/gtest.h>

#include <memory>

#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/revive/PlayPanelServices.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/time/Time.h"
#include "modes/challenge/BouncewayChallengeGameController.h"
#include "modes/challenge/ChallengeGameController.h"
#include "modes/challenge/DTUChallengeGameController.h"
#include "online/backup/DataTransaction.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

// Gives each test a level and a selected challenge whose single goal has no conditions, so whether
// a play counts as won rests on the result code and the finished activity. Controllers are built
// by hand and asked for their results directly.
class ChallengeCoinsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    ASSERT_TRUE(engine::Settings::Open(dataDir() + "/settings.db"));
    level = engine::GameObject::Create("Level")->AddComponent<LevelController>();
    auto challenge = engine::CreateInstance<GeneralChallenge>();
    challenge->id = "trail";
    auto goal = engine::CreateInstance<ChallengeAchievement>();  // no goals: any finished play meets it
    goal->id = "any";
    challenge->challengeAchievements = {goal};
    // The controllers are never handed the challenge. They work from this selection, so it has to
    // be made before a result is saved.
    challenge->SelectForPlay(goal);
  }
  void TearDown() override {
    engine::Settings::Close();
    engine::EngineTest::TearDown();
  }
  // A controller not started: only its result steps are asked.
  template <class Controller = ChallengeGameController>
  Controller* ControllerOf(Difficulty d, int songBonus, bool bot) {
    engine::GameObject* go = engine::GameObject::Create("Play");
    // Switched off before the component is added, because on an active object the controller's
    // start-up could begin.
    go->SetActive(false);
    auto* gc = go->AddComponent<Controller>();
    // The level gets its difficulty and bot flag before the session is built from it, so the
    // session has this case's values from the start.
    level->gameDifficultMode = d;
    level->isBotPlay = bot;
    gc->HandSession(std::make_shared<PlaySession>(level));
    auto record = std::make_shared<Song>();
    // All four difficulties get the same value, so a case does not depend on which field is read.
    // With -1 the difficulty table pays; 0 or more is the song's own price, and 0 really pays
    // nothing.
    record->numCoinBonusEasy = record->numCoinBonusNormal = record->numCoinBonusHard = record->numCoinBonusHell =
        songBonus;
    gc->SetSongRecord(record);
    return gc;
  }
  ChallengeGameController* Controller(Difficulty d, int songBonus, bool bot) {
    return ControllerOf<ChallengeGameController>(d, songBonus, bot);
  }
  LevelController* level = nullptr;
};

TEST_F(ChallengeCoinsTest, AWonPlayPaysTheTableOrTheSongsValueOnlyWhenTheGoalIsMet) {
  struct Case {
    const char* name;
    Difficulty difficulty;
    int songBonus;
    GameResult code;
    bool finished;  // the play's finished activity is there (the goal met)
    bool bot;
    int coins;
    GameResult recorded;
  };
  // The recorded result differs from the reported one in one case: a win with the goal unmet is
  // stored as a loss.
  const Case cases[] = {
      {"easy table", Difficulty::easy, -1, GameResult::WIN, true, false, 5, GameResult::WIN},
      {"normal table", Difficulty::normal, -1, GameResult::WIN, true, false, 10, GameResult::WIN},
      {"hard table", Difficulty::hard, -1, GameResult::WIN, true, false, 15, GameResult::WIN},
      {"hell table", Difficulty::hell, -1, GameResult::WIN, true, false, 20, GameResult::WIN},
      {"song's value", Difficulty::normal, 7, GameResult::WIN, true, false, 7, GameResult::WIN},
      {"song's zero", Difficulty::easy, 0, GameResult::WIN, true, false, 0, GameResult::WIN},
      {"goal unmet", Difficulty::normal, -1, GameResult::WIN, false, false, 0, GameResult::LOSE},
      {"lost", Difficulty::normal, -1, GameResult::LOSE, true, false, 0, GameResult::LOSE},
      {"broken", Difficulty::hard, -1, GameResult::CHALLENGE_BROKEN, true, false, 0, GameResult::CHALLENGE_BROKEN},
      {"bot", Difficulty::normal, -1, GameResult::WIN, true, true, 0, GameResult::WIN},
  };
  for (const Case& c : cases) {
    DataTransaction* dt = DataTransaction::Instance();
    ChallengeGameController* gc = Controller(c.difficulty, c.songBonus, c.bot);
    // The activity's presence is what says the goal was met. It must be set to null otherwise,
    // since the transaction object is shared and would still hold the activity of the case before.
    dt->onFinishedSongActivity = c.finished ? std::make_shared<FinishedSongActivity>(gc->playResultRecord) : nullptr;
    // Any value but 1 would do to show the reset. Were it applied to the pay, the normal table's
    // 10 would come out as 30.
    dt->xCoinTimes = 3;
    // The wallet runs on through the cases: after the easy and normal ones it has grown by 15.
    // Only the difference belongs to this case.
    const int walletBefore = PlayerDataStore::GetPlayerCoin();
    gc->SaveGameResult(c.code);
    EXPECT_EQ(dt->coinBonus, c.coins) << c.name;
    EXPECT_EQ(dt->gameResult, c.recorded) << c.name;
    EXPECT_EQ(PlayerDataStore::GetPlayerCoin() - walletBefore, c.coins) << c.name;
    EXPECT_EQ(dt->matchRecorder, gc->playResultRecord) << c.name;
    if (!c.bot) {
      EXPECT_EQ(dt->xCoinTimes, 1) << c.name << ": no character factor";
    }
  }
}

// A met goal marks its task got over, saved with the coins, except in a
// challenge only an advertisement passes: that one pays and stays to do.
TEST_F(ChallengeCoinsTest, AWonPlayMarksItsTaskOnlyWhereAPlayPassesTheChallenge) {
  for (const bool empty : {false, true}) {
    const ChallengePtr challenge = empty ? ChallengePtr(engine::CreateInstance<EmptyChallenge>())
                                         : ChallengePtr(engine::CreateInstance<GeneralChallenge>());
    // The goal's id is the same in both passes and its mark is looked up with the challenge's id,
    // so distinct ids keep the passes from reading each other's marks.
    challenge->id = empty ? "quiet" : "open";
    auto goal = engine::CreateInstance<ChallengeAchievement>();
    goal->id = "any";
    challenge->challengeAchievements = {goal};
    // Replaces the selection made in SetUp, so the result is credited to this challenge.
    challenge->SelectForPlay(goal);
    DataTransaction* dt = DataTransaction::Instance();
    ChallengeGameController* gc = Controller(Difficulty::normal, -1, false);
    dt->onFinishedSongActivity = std::make_shared<FinishedSongActivity>(gc->playResultRecord);
    gc->SaveGameResult(GameResult::WIN);
    EXPECT_EQ(dt->coinBonus, 10) << challenge->id;
    EXPECT_EQ(goal->HasGotOver(challenge->id), !empty) << challenge->id;
    // With a single goal, the challenge is got over exactly when that goal is.
    EXPECT_EQ(challenge->IsGotOver(), !empty) << challenge->id;
  }
}

// The hop pays one amount on every difficulty (or the song's own) and
// leaves the multiplier of the play before alone.
TEST_F(ChallengeCoinsTest, AHopChallengePaysTheSameOnEveryDifficultyAndKeepsTheMultiplier) {
  struct Case {
    Difficulty difficulty;
    int songBonus;
    int coins;
  };
  for (const Case& c : {Case{Difficulty::easy, -1, 10}, Case{Difficulty::normal, -1, 10},
                        Case{Difficulty::hard, -1, 10}, Case{Difficulty::hell, -1, 10}, Case{Difficulty::hard, 7, 7}}) {
    DataTransaction* dt = DataTransaction::Instance();
    auto* gc = ControllerOf<BouncewayChallengeGameController>(c.difficulty, c.songBonus, false);
    dt->onFinishedSongActivity = std::make_shared<FinishedSongActivity>(gc->playResultRecord);
    // The 3 must survive here, where the other challenge kind sets it to 1. The pay stays 10 and
    // not 30, so the multiplier has no part in it.
    dt->xCoinTimes = 3;
    gc->SaveGameResult(GameResult::WIN);
    EXPECT_EQ(dt->coinBonus, c.coins) << static_cast<int>(c.difficulty);
    EXPECT_EQ(dt->xCoinTimes, 3) << static_cast<int>(c.difficulty);
  }
}

TEST_F(ChallengeCoinsTest, APlayRecordsAndPaysOnce) {
  int loads = 0;
  // The result scene is replaced by a counter, so a second load would show up as 2.
  engine::SceneManager::Register(SceneController::SCENE_CHALLENGE_GAME_RESULT, [&] { ++loads; });
  DataTransaction* dt = DataTransaction::Instance();
  ChallengeGameController* gc = Controller(Difficulty::normal, -1, false);
  dt->onFinishedSongActivity = std::make_shared<FinishedSongActivity>(gc->playResultRecord);
  const int walletBefore = PlayerDataStore::GetPlayerCoin();
  // The first report settles the play: WIN and 10 coins. Recorded again, the second would turn the
  // result into CHALLENGE_BROKEN.
  gc->GoToResultScreen(GameResult::WIN);
  // The goal breaking a pass later changes nothing of what was recorded.
  gc->GoToResultScreen(GameResult::CHALLENGE_BROKEN);
  EXPECT_EQ(dt->gameResult, GameResult::WIN);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin() - walletBefore, 10);
  // The load is counted only once a frame has run, after both reports were made.
  RunFrame();
  EXPECT_EQ(loads, 1);
}

// Where the play screen's way out leads, and when: the scene it asks for
// and the clock at the ask.
class LeaveRecorder : public IPlayOutcomeSink {
 public:
  std::vector<std::pair<std::string, double>> loads;
  void AddScore(int, bool, bool) override {}
  void LoadScene(const std::string& name) override { loads.emplace_back(name, engine::Time::unscaledTimeAsDouble()); }
};

class NoAdvert : public IReviveAds {
 public:
  int asked = 0;
  void ShowAdsAndLoading(bool, std::function<void(bool)> onShown, std::function<void()>) override {
    ++asked;
    // Answers at once that no advert was shown. The way out goes on from this answer, so leaving
    // it out could keep the scene from ever being asked for.
    if (onShown) onShown(false);
  }
  void ShowRewardedInterstitialAd(std::function<void()>, std::function<void()>, std::function<void()>) override {}
};

class ChallengeLeaveTest : public ChallengeCoinsTest {
 protected:
  // Built before SetUp changes the two static slots, so it holds their earlier values. Left as
  // set, they would point into this fixture after its end.
  engine::SlotRestore keep{PlayPanelServices::ads, PlayPanelServices::stopBGM};
  NoAdvert ads;
  LeaveRecorder sink;
  int stops = 0;
  void SetUp() override {
    ChallengeCoinsTest::SetUp();
    PlayPanelServices::ads = &ads;
    PlayPanelServices::stopBGM = [this] { ++stops; };
  }
  // A controller that runs routines but never its play's start-up.
  template <class Controller>
  Controller* Idle() {
    auto* gc = ControllerOf<Controller>(Difficulty::normal, -1, false);
    // Disabled before the object is activated; the other way round, activation would reach an
    // enabled controller and start its play.
    gc->set_enabled(false);
    gc->gameObject()->SetActive(true);
    PlayWiringStandIn::Services(*gc).outcomeSink = &sink;
    return gc;
  }
  // Seconds from the tap to the scene asked for, and its name.
  template <class Controller>
  std::pair<std::string, double> Leave(bool pause) {
    auto* gc = Idle<Controller>();
    // The sink serves every leave of a test, so it is emptied for front() to be this leave's
    // scene.
    sink.loads.clear();
    // The same unscaled clock as the recorder's, so the difference is the real wait whatever the
    // time scale is.
    const double t0 = engine::Time::unscaledTimeAsDouble();
    if (pause) gc->GoToHome();
    else gc->GoToModeSelect();
    RunUntil([&] { return !sink.loads.empty(); }, 100000);
    // The empty name fails the caller's scene check. The -1 alone would not, as it lies below the
    // bound for the short wait.
    if (sink.loads.empty()) return {"", -1};
    return {sink.loads.front().first, sink.loads.front().second - t0};
  }
};

TEST_F(ChallengeLeaveTest, TheWayOutWaitsItsKindsTimeAndLeadsToTheMenuOrTheRunningEvent) {
  constexpr double kSlack = 0.1;
  auto [scene, seconds] = Leave<ChallengeGameController>(false);
  EXPECT_EQ(scene, SceneController::SCENE_MODE_SELECT);
  EXPECT_NEAR(seconds, 1.0, kSlack);
  // Both counters are read after the first leave only, since they keep counting through the later
  // ones.
  EXPECT_EQ(stops, 1) << "the music stops at the tap";
  EXPECT_EQ(ads.asked, 1) << "behind the advert";

  std::tie(scene, seconds) = Leave<BouncewayChallengeGameController>(false);
  EXPECT_EQ(scene, SceneController::SCENE_MODE_SELECT);
  EXPECT_NEAR(seconds, 1.0, kSlack) << "the hop waits a second too";

  std::tie(scene, seconds) = Leave<DTUChallengeGameController>(false);
  EXPECT_EQ(scene, SceneController::SCENE_MODE_SELECT);
  // The bound is 0.9 s, the low end of what passes as a second above, so a wait of a full second
  // fails here.
  EXPECT_LT(seconds, 1.0 - kSlack) << "the rising notes leave after the short wait";

  // The event stays set to the end of the test, so the pause exit below is tried while it is
  // running.
  level->eventId = "spring";
  std::tie(scene, seconds) = Leave<ChallengeGameController>(false);
  EXPECT_EQ(scene, SceneController::SCENE_EVENT_REGULAR);

  // The pause screen's exit goes to the menu, whatever is running.
  std::tie(scene, seconds) = Leave<ChallengeGameController>(true);
  EXPECT_EQ(scene, SceneController::SCENE_MODE_SELECT);
  EXPECT_NEAR(seconds, 1.0, kSlack);
}

}  // namespace
}  // namespace game
