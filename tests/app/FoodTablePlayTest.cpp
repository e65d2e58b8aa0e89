// The food table as the shipped game runs it: the mode's play scene with
// the content tool's table, plates tapped as a player taps them, excerpts
// played by the notes themselves, dishes eaten, and the food result scene
// with its bests.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/UiRoute.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "core/results/ResultServices.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/files/File.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Text.h"
#include "misc/ads/AdsManager.h"
#include "modes/food/FoodChoice.h"
#include "modes/food/FoodGameController.h"
#include "modes/food/FoodGameResult.h"
#include "modes/food/FoodMusicController.h"
#include "online/backup/DataTransaction.h"
#include "platform/PlatformServices.h"
#include "tests/app/ContentServerProcess.h"
#include "tests/app/PlayerTap.h"
#include "tests/core/results/ResultServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/home/ModeSelectController.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

using game::Difficulty;
using game::FoodGameController;

// Counts the activities a result scene pushes.
class FoodCountingActivities : public game::IGameActivityQueue {
 public:
  void PushPlayActivity(std::shared_ptr<game::MatchRecorder>, bool, const std::string&) override { ++pushed; }
  int pushed = 0;
};

class FoodTablePlayTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    platform::PlatformServices::Start({});
    RegisterGame();
    engine::Random::InitState(20261);
    game::GameConfig::AUTO_PLAY = true;                  // the excerpts play themselves
    game::AdsManager::OfferAccumulatedReward() = false;  // nobody closes the day's ad offer
  }
  void TearDown() override {
    game::GameConfig::AUTO_PLAY = false;
    EngineTest::TearDown();
  }
  // The table as the hub opens it, once its intro clip has played.
  FoodGameController* OpenTable() {
    game::LevelController& level = game::LevelController::Ensure();
    level.gameMode = game::GameMode::Food;
    level.currentScore = 0;
    engine::SceneManager::LoadSceneNow("GameFood");
    FoodGameController* table = nullptr;
    engine::EngineLoop::RunUntil(
        [&] {
          table = engine::Object::FindObjectOfType<FoodGameController>();
          return table && table->assignCount > 0 && table->AnimationsFinished();
        },
        600);
    return table;
  }
  static game::HealthBar* Bar(FoodGameController* table) { return table->Health().healthBarWidget.get(); }
  // Frames until the condition holds; false when it never did within a minute
  // and a half of play and 20 s by the clock, for the content server's answers.
  static bool Until(const std::function<bool()>& done) {
    return engine::EngineLoop::RunUntilByClock(done, 20, 60 * 90);
  }
};

TEST_F(FoodTablePlayTest, TheHubRefusesTheTableWithAToastWhenNoSongPlaysOffline) {
  std::vector<std::string> toasts;
  auto kept = game::SceneFlowServices::showToast;
  game::SceneFlowServices::showToast = [&](const std::string& m) { toasts.push_back(m); };
  engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_MODE_SELECT);
  RunFrames(3);
  const std::string hub = engine::SceneManager::GetActiveScene().name;
  game::LevelController::ins->set_SongData(std::make_shared<game::SongData>());
  PlayerTap("LoginBonusPopup/btnCloseLogin", 60);  // the first start's login bonus, when it opens
  ASSERT_TRUE(PlayerTap("btnMore"));
  RunFrames(10);  // MORE takes taps a moment after it shows
  ASSERT_TRUE(PlayerTap("more/btnFood"));
  RunFrames(30);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, hub);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0], game::ModeSelectController::kNoOfflineSongText);
  game::SceneFlowServices::showToast = kept;
}

TEST_F(FoodTablePlayTest, SixPlatesDealOfflineSongsAndLeaveTheDifficultyAtHard) {
  FoodGameController* table = OpenTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameFood");
  ASSERT_EQ(table->disks.size(), 6u);
  const auto offline = table->Session()->OfflineSongs();
  ASSERT_FALSE(offline.empty());
  for (const auto& d : table->disks) {
    ASSERT_TRUE(d->song);
    EXPECT_TRUE(d->canOpen()) << d->hasFood() << d->isOpen() << (d->diskUp != nullptr);
    bool known = false;
    for (const auto& s : offline) known = known || s->id == d->song->id;
    EXPECT_TRUE(known) << d->song->id;
    // Each plate holds a copy: the catalogue's record is never the plate's.
    for (const auto& s : offline) EXPECT_NE(s.get(), d->song.get());
  }
  // (6 - 1) mod 3: hard, the value the last deal left.
  EXPECT_EQ(table->Session()->difficulty(), Difficulty::hard);
  EXPECT_EQ(table->assignCount, 6);
}

TEST_F(FoodTablePlayTest, AnExcerptServesItsDishEatingAddsItsHealthAndHealthCarriesOver) {
  FoodGameController* table = OpenTable();
  ASSERT_NE(table, nullptr);
  game::Disk* plate = table->disks[0].get();
  ASSERT_TRUE(PlayerTap("FoodTable/Plate0"));
  EXPECT_EQ(table->currentDisk.get(), plate);
  ASSERT_TRUE(Until([&] { return table->isPlaying(); })) << table->LevelLoadError();
  // Only the opponent comes to the table: the stage stays hidden, the scene's player plays,
  // and the opponent sits just below the open plate's centre, over the table, as the play's camera shows it.
  game::MapData* map = table->StageMap();
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->gameObject()->activeSelf());
  EXPECT_EQ(map->myPlayer.get(), table->defaultPlayer.get());
  game::Character* op = map->opPlayer.get();
  ASSERT_NE(op, nullptr);
  EXPECT_TRUE(op->gameObject()->activeInHierarchy());
  EXPECT_FALSE(op->transform()->IsChildOf(map->transform()));
  EXPECT_EQ(op->GetSortingOrder(), FoodGameController::kSeatOrder);
  ASSERT_NE(table->Wiring().mainCamera.get(), nullptr);
  const engine::Vector3 seat = table->Wiring().mainCamera->WorldToScreenPoint(op->transform()->position());
  const auto dish = UiRoute::ScreenCentre(plate->gameObject());
  ASSERT_TRUE(dish);
  EXPECT_NEAR(seat.x, dish->x, 1.0f);
  EXPECT_LT(seat.y, dish->y);
  EXPECT_GT(seat.y, dish->y - 40);
  // The first load: 15 of a 100 bar; the dish's health is worked out at the load.
  ASSERT_NE(Bar(table), nullptr);
  EXPECT_FLOAT_EQ(Bar(table)->currentHealth, 15);
  EXPECT_FLOAT_EQ(Bar(table)->MAX_HEALTH, 100);
  ASSERT_TRUE(plate->food);
  EXPECT_EQ(plate->food->health, game::FoodChoice::DishHealthGain(Difficulty::hard, table->GetSpeedRate()));
  EXPECT_EQ(plate->food->health, 6);
  // The excerpt: about 30 s of the song, both ends on a change of turn.
  auto* music = engine::Object::FindObjectOfType<game::FoodMusicController>();
  ASSERT_NE(music, nullptr);
  const float start = music->currentSong.startTime, end = music->currentSong.endTime;
  EXPECT_GE(start, 0);
  EXPECT_TRUE(end - start >= game::GameConfig::TIME_FOOD_SONG - 0.01f || end >= music->totalTimePlay - 0.01f)
      << start << " to " << end;
  // Another plate's tap while this one plays opens nothing.
  table->OnDiskClicked(table->disks[1].get());
  EXPECT_EQ(table->currentDisk.get(), plate);
  EXPECT_TRUE(table->disks[1]->canOpen());

  ASSERT_TRUE(Until([&] { return plate->hasFood(); }));
  EXPECT_EQ(table->currentDisk.get(), nullptr);
  EXPECT_TRUE(plate->song) << "the plate already holds its next song";
  EXPECT_EQ(table->Session()->difficulty(), Difficulty::easy);  // the seventh deal
  const float before = Bar(table)->currentHealth;
  EXPECT_FLOAT_EQ(before, 15) << "hits give no health";
  ASSERT_TRUE(PlayerTap("FoodTable/Plate0"));
  ASSERT_TRUE(Until([&] { return plate->canOpen() && table->AnimationsFinished(); }));
  EXPECT_FLOAT_EQ(Bar(table)->currentHealth, before + 6);
  EXPECT_EQ(game::DataTransaction::Instance()->totalDisk, 1);

  // The next plate starts with what the table ended with.
  ASSERT_TRUE(PlayerTap("FoodTable/Plate1"));
  ASSERT_TRUE(Until([&] { return table->isPlaying(); }));
  EXPECT_FLOAT_EQ(Bar(table)->currentHealth, before + 6);
  EXPECT_EQ(table->disks[1]->food->health, game::FoodChoice::DishHealthGain(Difficulty::easy, 1)) << "4 at easy";
}

TEST_F(FoodTablePlayTest, AGameOverOffersRevivalAndDecliningEndsOnTheFoodResultAsAWin) {
  FoodGameController* table = OpenTable();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(PlayerTap("FoodTable/Plate0"));
  ASSERT_TRUE(Until([&] { return table->isPlaying(); }));
  // The bar empties: the end clip, then the revival offer.
  table->Health().healthBar->Decrease(999, 0);
  table->Health().Changed();
  if (table->Health().healthBar->currentHealth() <= 0 && !table->Health().healthBar->ReportsDeath())
    table->PreGameOver();
  ASSERT_TRUE(PlayerTap("ReplayScreen/btnSkip"));
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene().name == "GameResultFood"; }));
  EXPECT_TRUE(game::DataTransaction::Instance()->IsWin());
}

TEST_F(FoodTablePlayTest, AMapTheServerAnswers404ForShowsTheFailurePopupAndTheNextPlateOpens) {
  std::filesystem::create_directories(dataDir() + "/empty-host");
  testing::ContentServerProcess server(dataDir() + "/empty-host");
  ASSERT_TRUE(server.started()) << server.output();
  // A song kept for the normal difficulty only: offline when the plates are
  // dealt, but the plates play it at hard, whose map the host has not.
  auto song = std::make_shared<game::Song>();
  song->id = "far-away-tune";
  song->songName = "Far Away Tune";
  song->isIncludeInBuild = false;
  for (auto& u : song->songUrlCollection->SongUrls()) u.assetUrl = server.Url("/bundles/far-away-tune");
  game::LevelController& level = game::LevelController::Ensure();
  level.gameDifficultMode = Difficulty::normal;
  const auto kept = song->GetCachedAssetPath(Difficulty::normal);
  ASSERT_TRUE(kept);
  std::filesystem::create_directories(std::filesystem::path(*kept).parent_path());
  engine::File::WriteAllText(*kept, "kept");
  auto catalogue = std::make_shared<game::SongData>();
  catalogue->listSong = {song};
  level.set_SongData(catalogue);

  FoodGameController* table = OpenTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->disks[0]->song->id, "far-away-tune");
  ASSERT_TRUE(PlayerTap("FoodTable/Plate0"));
  ASSERT_TRUE(Until([&] { return !table->currentDisk; }));
  EXPECT_NE(table->LevelLoadError(), "");
  EXPECT_TRUE(table->disks[0]->canOpen()) << "the plate closed again";
  // The failure popup; its OK keeps the table.
  ASSERT_TRUE(PlayerTap("Container/Button1"));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameFood");
  // The next plate that holds a song (a deal at a difficulty the song is not
  // kept for finds none offline) opens.
  size_t next = 1;
  while (next < table->disks.size() && !table->disks[next]->song) ++next;
  ASSERT_LT(next, table->disks.size());
  ASSERT_TRUE(PlayerTap("FoodTable/Plate" + std::to_string(next)));
  EXPECT_EQ(table->currentDisk.get(), table->disks[next].get());
  EXPECT_TRUE(table->disks[next]->isOpen());
}

TEST_F(FoodTablePlayTest, TheResultKeepsTheBestDishesAndScoreAndPushesNoActivity) {
  auto activities = std::make_shared<FoodCountingActivities>();
  const game::testing::ResultServicesRestore restore;
  game::ResultServices::activities = activities;
  game::LevelController& level = game::LevelController::Ensure();
  level.gameMode = game::GameMode::Food;
  struct Run {
    int dishes, score;
    const char* disk;
    const char* line;
  };
  const Run runs[] = {
      {3, 1200, "\nDisk:3 - <color=#FBEF73>Best : 3</color>",
       "\nScore:1,200 - <color=#FBEF73>High score: 1,200</color>"},
      {1, 50, "\nDisk:1 - <color=#FBEF73>Best : 3</color>", "\nScore:50 - <color=#FBEF73>High score: 1,200</color>"},
  };
  for (const Run& r : runs) {
    level.currentScore = 0;
    level.listSong = {std::make_shared<game::Song>()};
    level.currentSongId = 0;
    level.listSong[0]->id = "food-run";
    level.AddScore(r.score, false, true);  // what the excerpts and the game over add
    game::DataTransaction::Instance()->totalDisk = r.dishes;
    game::DataTransaction::Instance()->gameResult = game::GameResult::WIN;  // as the run's end records it
    engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_FOOD_GAME_RESULT);
    auto* panel = engine::Object::FindObjectOfType<game::KezGameResultFood>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Until([&] { return panel->isResultShown; }));
    EXPECT_EQ(panel->txtResult->text, std::string(r.disk) + r.line);
    // The rest of the panel is the standard one's: the win title and the run's score.
    ASSERT_TRUE(panel->gameResultText);
    EXPECT_NE(panel->gameResultText->text.find("VICTORY"), std::string::npos) << panel->gameResultText->text;
    ASSERT_TRUE(panel->txtScore);
    EXPECT_EQ(panel->txtScore->text, game::KezGameResult::ScoreText(r.score));
    EXPECT_FALSE(panel->btnReplayPractice->activeSelf());
    EXPECT_FALSE(panel->btnNext->activeSelf());
    EXPECT_FALSE(panel->btnUnlockAndNext->activeSelf());
    EXPECT_TRUE(panel->btnReplay->activeSelf());
    EXPECT_TRUE(panel->btnHome->activeSelf());
  }
  EXPECT_EQ(game::PlayerDataStore::GetHighScore(game::GameMode::Food, "disk"), 3);
  EXPECT_EQ(game::PlayerDataStore::GetHighScore(game::GameMode::Food, "mode-story"), 1200);
  EXPECT_EQ(activities->pushed, 0);
}

}  // namespace
}  // namespace app
