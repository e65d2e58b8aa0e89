// What a challenge play records and pays: the challenge table by
// difficulty, the song's own value, nothing for an unmet goal, a lost play
// or a bot's play, and the one record of a play however often its end is
// reported.
#include <gtest/gtest.h>

#include <memory>

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "modes/challenge/BouncewayChallengeGameController.h"
#include "modes/challenge/ChallengeGameController.h"
#include "online/backup/DataTransaction.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/BaseChallenge.h"
#include "progression/economy/PlayerDataStore.h"

namespace game {
namespace {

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
    go->SetActive(false);
    auto* gc = go->AddComponent<Controller>();
    level->gameDifficultMode = d;
    level->isBotPlay = bot;
    gc->session = std::make_shared<PlaySession>(level);
    gc->song = std::make_shared<Song>();
    gc->song->numCoinBonusEasy = gc->song->numCoinBonusNormal = gc->song->numCoinBonusHard =
        gc->song->numCoinBonusHell = songBonus;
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
    dt->onFinishedSongActivity = c.finished ? std::make_shared<FinishedSongActivity>(gc->playResultRecord) : nullptr;
    dt->xCoinTimes = 3;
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
    dt->xCoinTimes = 3;
    gc->SaveGameResult(GameResult::WIN);
    EXPECT_EQ(dt->coinBonus, c.coins) << static_cast<int>(c.difficulty);
    EXPECT_EQ(dt->xCoinTimes, 3) << static_cast<int>(c.difficulty);
  }
}

TEST_F(ChallengeCoinsTest, APlayRecordsAndPaysOnce) {
  int loads = 0;
  engine::SceneManager::Register(SceneController::SCENE_CHALLENGE_GAME_RESULT, [&] { ++loads; });
  DataTransaction* dt = DataTransaction::Instance();
  ChallengeGameController* gc = Controller(Difficulty::normal, -1, false);
  dt->onFinishedSongActivity = std::make_shared<FinishedSongActivity>(gc->playResultRecord);
  const int walletBefore = PlayerDataStore::GetPlayerCoin();
  gc->GoToResultScreen(GameResult::WIN);
  // The goal breaking a pass later changes nothing of what was recorded.
  gc->GoToResultScreen(GameResult::CHALLENGE_BROKEN);
  EXPECT_EQ(dt->gameResult, GameResult::WIN);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin() - walletBefore, 10);
  RunFrame();
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace game
