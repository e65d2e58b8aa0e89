// The game scene built and run headless with the demo song: count-in, notes
// judged against the real music clock, chart events on the camera, pause
// and resume through the display, and both ends of a play.
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "core/play/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/scene/PlaySceneLinks.h"
#include "core/play/ui/GameUI.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/results/ResultScene.h"
#include "engine/objects/Messages.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "online/backup/DataTransaction.h"
#include "tests/core/stage/StageFixture.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class PlaySceneTest : public testing::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    GameConfig::ResetToDefaults();
    SetFrameStep(1.0 / 60.0);
    RegisterPlayScene();
    RegisterResultScene();
    level = GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->StartGame(GameMode::FreePlay, "neon-stride", false);
    level->gameDifficultMode = Difficulty::normal;
  }
  void TearDown() override {
    GameConfig::AUTO_PLAY = false;
    Time::set_timeScale(1);
    StageTest::TearDown();
  }

  void LoadPlay() {
    ASSERT_TRUE(level->GetCurrentSong());
    ASSERT_EQ(level->GetCurrentSong()->id, "neon-stride");
    ASSERT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_GAME));
    gc = GameController::THIS.get();
    ASSERT_NE(gc, nullptr);
    ui = Object::FindObjectOfType<GameUI>();
    ASSERT_NE(ui, nullptr);
  }
  bool RunUntilPlaying() {
    return RunUntil([&] { return gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > 0.5f; }, 60 * 20);
  }
  bool RunUntilScene(const std::string& name, int seconds) {
    return RunUntil([&] { return SceneManager::GetActiveScene().name == name; }, 60 * seconds);
  }
  static bool Press(const std::string& path) {
    for (Button* b : Object::FindObjectsOfType<Button>(true)) {
      if (b->gameObject()->name != path) continue;
      if (b->gameObject()->activeInHierarchy() && b->Press()) return true;
    }
    return false;
  }

  // A stage with the three singers, as a map object placed by the load.
  GameObject* StageMap() {
    GameObject* map = GameObject::Create("StageMap");
    Object::DontDestroyOnLoad(map);  // a template: the load places a copy
    map->SetActive(false);
    auto* data = map->AddComponent<MapData>();
    auto singer = [&](const std::string& name, float x) {
      Character* c = MakeCharacter(name, {}, [](Character&) {}, map->transform());
      c->gameObject()->SetActive(true);
      c->transform()->localPosition = Vector3(x, 0, 0);
      return c;
    };
    data->myPlayer = singer("hero", 2);
    data->opPlayer = singer("rival", -2);
    data->partnerPlayer = singer("pal", 0);
    return map;
  }

  LevelController* level = nullptr;
  GameController* gc = nullptr;
  GameUI* ui = nullptr;
};

TEST_F(PlaySceneTest, AutoPlayCountsInJudgesEveryNoteAndWins) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  EXPECT_FALSE(gc->isPlaying());
  // The count-in shows its signs before the music starts.
  ASSERT_TRUE(RunUntil([&] { return ui->listCountDown[2]->activeSelf(); }, 60 * 10));
  EXPECT_EQ(gc->startGameCountCalls, 1);
  EXPECT_TRUE(gc->isLevelLoaded);
  EXPECT_FLOAT_EQ(gc->musicController->GetCurrentTimePlay(), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return ui->listCountDown[0]->activeSelf(); }, 60 * 5));
  ASSERT_TRUE(RunUntilPlaying());
  ASSERT_TRUE(RunUntil([&] { return gc->perfectCount > 0; }, 60 * 20));

  ASSERT_TRUE(RunUntilScene(SceneController::SCENE_GAME_RESULT, 200));
  DataTransaction* dt = DataTransaction::Instance();
  ASSERT_NE(dt, nullptr);
  ASSERT_TRUE(dt->matchRecorder);
  const MatchRecorder& record = *dt->matchRecorder;
  EXPECT_TRUE(record.IsWin);
  EXPECT_EQ(record.SongId, "neon-stride");
  EXPECT_EQ(record.Difficulty, Difficulty::normal);
  EXPECT_TRUE(record.isAutoPlay);
  EXPECT_GT(record.PerfectCount, 50);
  EXPECT_EQ(record.MissCount, 0);
  EXPECT_GT(record.Score, 0);
  EXPECT_FLOAT_EQ(record.Accuracy, 100.0f);
  EXPECT_EQ(dt->perfectCount, record.PerfectCount);
  EXPECT_EQ(dt->missCount, 0);
}

TEST_F(PlaySceneTest, MissingEveryNoteLosesAfterTheLoseSequenceAndGameOverScreen) {
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  // No touches: health runs out, the lose sequence plays, then the game-over screen.
  ASSERT_TRUE(RunUntil([&] { return gc->gameState == GameState::GAME_OVER; }, 60 * 90));
  EXPECT_GT(gc->missCount, 0);
  EXPECT_FALSE(ui->gGameOver->activeSelf());
  // The lose sequence plays in slow motion before the screen opens.
  ASSERT_TRUE(RunUntil([&] { return Time::timeScale() < 1.0f; }, 60));
  EXPECT_TRUE(Object::FindObjectOfType<PlaySceneLoader>()->loadError.empty());
  ASSERT_TRUE(RunUntil([&] { return ui->gGameOver->activeSelf(); }, 60 * 10));
  EXPECT_FALSE(SceneManager::GetActiveScene().name == SceneController::SCENE_GAME_RESULT);
  // Next offers the revival; declining it ends the play.
  ASSERT_TRUE(RunUntil([&] { return Press("btnNext"); }, 60 * 3));
  ASSERT_TRUE(RunUntil([&] { return ui->gReplayScreen->activeSelf() || ui->gReplayAutoScreen->activeSelf(); }, 60));
  ASSERT_TRUE(Press("btnSkip"));
  ASSERT_TRUE(RunUntilScene(SceneController::SCENE_GAME_RESULT, 10));
  DataTransaction* dt = DataTransaction::Instance();
  ASSERT_TRUE(dt && dt->matchRecorder);
  EXPECT_FALSE(dt->matchRecorder->IsWin);
  EXPECT_GT(dt->matchRecorder->MissCount, 0);
  EXPECT_EQ(dt->matchRecorder->PerfectCount, 0);
}

TEST_F(PlaySceneTest, PauseAndResumeThroughTheDisplayCountInAgain) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  ASSERT_TRUE(RunUntil([&] { return gc->perfectCount > 2; }, 60 * 20));
  ASSERT_TRUE(Press("btnPause"));
  EXPECT_EQ(gc->gameState, GameState::PAUSE);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  const float pausedAt = gc->musicController->GetCurrentTimePlay();
  const int judged = gc->perfectCount;
  RunFrames(120);
  EXPECT_FLOAT_EQ(gc->musicController->GetCurrentTimePlay(), pausedAt);
  EXPECT_EQ(gc->perfectCount, judged);

  ASSERT_TRUE(Press("btnResume"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return gc->startGameCountCalls == 2; }, 60));
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > pausedAt; }, 60 * 10));
  ASSERT_TRUE(RunUntil([&] { return gc->perfectCount > judged; }, 60 * 20));
  EXPECT_EQ(gc->missCount, 0);
}

TEST_F(PlaySceneTest, ChartEventsZoomTheMapCameraAndFocusTheNamedCharacter) {
  GameConfig::AUTO_PLAY = true;
  GameObject* stage = StageMap();
  PlaySceneServices::stageMap = [stage](const Song&) { return stage; };
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  MapData* map = gc->mapData.get();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->transform()->parent(), gc->background->transform());

  // The two demo items, with their listener bound by name as the map ships it.
  auto zoom = std::make_shared<NoteEventItem>();
  zoom->eventType = Kez::EventType::DATA_MUSIC_TRIGGER;
  zoom->noteID = Kez::EventHandler::ID_FOR_ALL_NOTE;
  zoom->noteTag = "Set Cam Zoom-1.25-0.4";
  zoom->mustHitSection = true;
  zoom->triggerType = NoteTriggerType::Set_Cam_Zoom;
  zoom->mappingEventData1 = "1.25";
  zoom->mappingEventData2 = "0.4";
  auto focus = std::make_shared<NoteEventItem>();
  focus->eventType = Kez::EventType::DATA_MUSIC_TRIGGER;
  focus->noteID = Kez::EventHandler::ID_FOR_ALL_NOTE;
  focus->noteTag = "Focus Character-partner-";
  focus->mustHitSection = true;
  focus->onTrigger.AddPersistentListener(gc, "FocusCharacter", MessageArg(std::string("partner")));
  Kez::EventHandler* handler = Kez::EventHandler::ins;
  ASSERT_NE(handler, nullptr);
  handler->AppendNoteEventListener({zoom, focus});

  auto raise = [&](const std::string& tag) {
    JsonNode data(OrderedJson{{"note_id", 0}, {"note_tag", tag}, {"mustHitSection", true}});
    return handler->HandleEvent(nullptr, Kez::EventType::DATA_MUSIC_TRIGGER, data);
  };
  const float before = gc->mapCamera->orthographicSize;
  ASSERT_TRUE(raise("Set Cam Zoom-1.25-0.4"));
  RunFrames(40);
  EXPECT_NEAR(gc->GetPlayCamera().mapCameraSize, before / 1.25f, 1e-4f);
  EXPECT_LT(gc->mapCamera->orthographicSize, before);

  ASSERT_TRUE(raise("Focus Character-partner-"));
  EXPECT_EQ(gc->GetPlayCamera().focusedCharacter.get(), map->partnerPlayer.get());
  gc->FocusCharacter("opponent");
  EXPECT_EQ(gc->GetPlayCamera().focusedCharacter.get(), map->opPlayer.get());
}

}  // namespace
}  // namespace game
