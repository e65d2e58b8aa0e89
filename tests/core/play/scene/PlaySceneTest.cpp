// The game scene built and run headless with the demo song: count-in, notes
// judged against the real music clock, chart events on the camera, pause
// and resume through the display, and both ends of a play.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "core/events/EventHandler.h"
#include "core/events/IChartEventTarget.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/scene/PlaySceneLinks.h"
#include "core/play/ui/GameUI.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/results/ResultScene.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/ScoringPlay.h"
#include "core/stage/MapData.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "online/backup/DataTransaction.h"
#include "progression/events/DataEventHandler.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class PlaySceneTest : public DemoPlayFixture {
 protected:
  void LoadPlay() {
    LoadGameScene();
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

  GameUI* ui = nullptr;
};

TEST_F(PlaySceneTest, AutoPlayCountsInJudgesEveryNoteAndWins) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  EXPECT_FALSE(gc->isPlaying());
  // The count-in shows the stage's signs before the music starts.
  auto shown = [&](Ref<GameObject> IntroData::*sign) {
    IntroData* intro = ui->introData.get();
    return intro && (intro->*sign) && (intro->*sign)->activeSelf();
  };
  ASSERT_TRUE(RunUntil([&] { return shown(&IntroData::readySprite); }, 60 * 10));
  EXPECT_EQ(gc->StartGameCount(), 1);
  EXPECT_TRUE(gc->LevelLoaded());
  EXPECT_FLOAT_EQ(gc->musicController->GetCurrentTimePlay(), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return shown(&IntroData::goSprite); }, 60 * 5));
  EXPECT_EQ(ui->introData->gameObject()->transform()->parent(), gc->StageMap()->transform());
  ASSERT_TRUE(RunUntilPlaying());
  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > 0; }, 60 * 20));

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

// The hero's auto-play skill taking over marks the score line, and only while it plays.
TEST_F(PlaySceneTest, AnAutoPlaySkillMarksTheScoreLineWhileItPlays) {
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  const std::string mark = "<color=#00ff00>AUTO PLAY</color>\n";
  ASSERT_NE(ui->textInfo, nullptr);
  EXPECT_NE(ui->textInfo->text.rfind(mark, 0), 0u);
  gc->AutoPlay();
  RunFrame();
  EXPECT_EQ(ui->textInfo->text.rfind(mark, 0), 0u) << ui->textInfo->text;
  gc->StopAutoPlay();
  RunFrame();
  EXPECT_NE(ui->textInfo->text.rfind(mark, 0), 0u) << ui->textInfo->text;
}

TEST_F(PlaySceneTest, MissingEveryNoteLosesAfterTheLoseSequenceAndGameOverScreen) {
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  // No touches: health runs out, the lose sequence plays, then the game-over screen.
  ASSERT_TRUE(RunUntil([&] { return gc->gameState == GameState::GAME_OVER; }, 60 * 90));
  EXPECT_GT(gc->tally.missCount, 0);
  EXPECT_FALSE(ui->gGameOver->activeSelf());
  // The lose sequence plays in slow motion before the screen opens.
  ASSERT_TRUE(RunUntil([&] { return Time::timeScale() < 1.0f; }, 60));
  EXPECT_TRUE(gc->LevelLoadError().empty());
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
  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > 2; }, 60 * 20));
  ASSERT_TRUE(Press("btnPause"));
  EXPECT_EQ(gc->gameState, GameState::PAUSE);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  const float pausedAt = gc->musicController->GetCurrentTimePlay();
  const int judged = gc->tally.perfectCount;
  RunFrames(120);
  EXPECT_FLOAT_EQ(gc->musicController->GetCurrentTimePlay(), pausedAt);
  EXPECT_EQ(gc->tally.perfectCount, judged);

  ASSERT_TRUE(Press("btnResume"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  ASSERT_TRUE(RunUntil([&] { return gc->StartGameCount() == 2; }, 60));
  ASSERT_TRUE(
      RunUntil([&] { return gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > pausedAt; }, 60 * 10));
  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > judged; }, 60 * 20));
  EXPECT_EQ(gc->tally.missCount, 0);
}

// Paused before the music ever sounded, the resume must start it afresh.
TEST_F(PlaySceneTest, APauseAtTheFirstPlayingFrameResumesIntoThePlay) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  ASSERT_TRUE(Press("btnPause"));
  RunFrames(30);
  ASSERT_TRUE(Press("btnResume"));
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && gc->musicController->GetCurrentTimePlay() > 0.5f; }, 60 * 15))
      << "the music never started";
  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > 0; }, 60 * 20));
}

TEST_F(PlaySceneTest, TheScreensAndTheCameraReachThePlayThroughItsLinks) {
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  EXPECT_EQ(PlayScreenServices::HostAbove(*ui), &gc->Screens());
  EXPECT_EQ(PlayScreenServices::PreGameOverHostAbove(*ui), &gc->Screens());
  // The scene set up the play's own camera effects.
  PlayCamera* camera = gc->Effects().ExistingCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->mainCamera.get(), gc->Wiring().mainCamera.get());
  EXPECT_EQ(camera->mapCamera.get(), gc->Wiring().mapCamera.get());
  // The lose sequence's wrong-lane note wears the lane's own touch effect,
  // the tap areas' as the play set them up.
  const auto sprites = PlayScreenServices::PreGameOverHostAbove(*ui)->GetTouchEffectSprites();
  ASSERT_EQ(sprites.size(), gc->TouchEffects().size());
  for (size_t lane = 0; lane < sprites.size(); ++lane)
    EXPECT_EQ(sprites[lane], gc->TouchEffects()[lane]->spriteList) << lane;
}

// The scene hands its play down: the panels and the display, on roots of
// their own, find the scene's controller, session and clock above them.
TEST_F(PlaySceneTest, ThePlaysPartsFindThePlayAboveThem) {
  LoadPlay();
  for (const char* panel : {"PauseDock/PauseScreen", "ReplayScreenDock/ReplayScreen",
                            "ReplayAutoScreenDock/ReplayAutoScreen", "GameOver"}) {
    Transform* at = ui->transform()->Find(panel);
    ASSERT_NE(at, nullptr) << panel;
    EXPECT_EQ(engine::Dependencies::Find<IRevivalController>(at->gameObject()), static_cast<IRevivalController*>(gc))
        << panel;
    EXPECT_EQ(engine::Dependencies::Find<IReplayController>(at->gameObject()), static_cast<IReplayController*>(gc))
        << panel;
  }
  EXPECT_EQ(engine::Dependencies::Find<GameController>(ui), gc);
  EXPECT_EQ(engine::Dependencies::Find<PlaySession>(ui), gc->Session().get());
  EXPECT_EQ(engine::Dependencies::Find<SongClock>(ui), &gc->songClock);
  // The chart's timed events reach the play's effects, and the level (kept
  // across scenes) reloads the play the scene on show holds.
  auto* events = Object::FindObjectOfType<Kez::EventHandler>();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(engine::Dependencies::Find<IChartEventTarget>(events), static_cast<IChartEventTarget*>(&gc->Effects()));
  EXPECT_EQ(engine::Dependencies::InActiveScene<IGameController>(), static_cast<IGameController*>(gc));
  // The scoring widgets on the display's canvas find its scoring link.
  HealthBar* bar = gc->Health().healthBarWidget.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(ScoringPlay::ControllerAbove(*bar), gc->ScoringController());
}

// The parts that ask for the play every frame or every hit (the chart's
// events, the beat and time triggers, the time bar, the health bar, the
// score line) keep what they found: a steady play walks up the tree for nothing.
TEST_F(PlaySceneTest, ASteadyPlayWalksUpTheTreeForNothing) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  ASSERT_TRUE(RunUntil([&] { return gc->tally.perfectCount > 2; }, 60 * 20));
  RunFrames(2);
  const int judged = gc->tally.perfectCount;
  const uint64_t walks = engine::Dependencies::walks();
  RunFrames(180);
  ASSERT_GT(gc->tally.perfectCount, judged) << "notes were hit in the frames measured";
  EXPECT_EQ(engine::Dependencies::walks(), walks);
}

TEST_F(PlaySceneTest, PausePanelButtonsGiveTheStandardClickThroughTheEventSystem) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  auto clicks = [] {
    size_t n = 0;
    for (auto& source : AudioManager2::Instance()->audioSourcesSFX)
      if (source) n += source->oneShotCount();
    return n;
  };
  auto shown = [](const std::string& name) -> GameObject* {
    for (Button* b : Object::FindObjectsOfType<Button>(true))
      if (b->gameObject()->name == name && b->gameObject()->activeInHierarchy()) return b->gameObject();
    return nullptr;
  };
  GameObject* pause = shown("btnPause");
  ASSERT_NE(pause, nullptr);
  ASSERT_NE(pause->GetComponent<ButtonController>(), nullptr);
  const size_t before = clicks();
  EventSystem::PointerClick(pause);
  EXPECT_EQ(gc->gameState, GameState::PAUSE) << "the button's own action ran";
  EXPECT_EQ(clicks(), before + 1) << "with the shipped click sound";
  GameObject* resume = shown("btnResume");
  ASSERT_NE(resume, nullptr);
  ASSERT_NE(resume->GetComponent<ButtonController>(), nullptr);
  EventSystem::PointerClick(resume);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_GE(clicks(), 1u);
}

TEST_F(PlaySceneTest, ShippedChartEventsZoomTheMapCameraAndFocusTheNamedCharacter) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  MapData* map = gc->StageMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->transform()->parent()->gameObject()->name, "background");
  ASSERT_NE(map->partnerPlayer, nullptr);

  // The stage's own items, as its data event handler fires them.
  Kez::EventHandler* handler = Kez::EventHandler::ins;
  ASSERT_NE(handler, nullptr);
  ASSERT_NE(DataEventHandler::ins, nullptr);
  EXPECT_EQ(handler->noteEvents.size(), DataEventHandler::ins->listNoteEvents.size())
      << "the stage's items are handed to the dispatcher once";
  auto raise = [&](const std::string& tag) {
    JsonNode data(OrderedJson{{"note_id", 0}, {"note_tag", tag}, {"mustHitSection", true}});
    return handler->HandleEvent(nullptr, Kez::EventType::DATA_MUSIC_TRIGGER, data);
  };
  const float before = gc->Effects().GetPlayCamera().mapCameraSize;
  ASSERT_TRUE(raise("Set Cam Zoom-1.1-0.4"));
  RunFrames(40);
  EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraSize, before / 1.1f, 1e-4f);
  EXPECT_NEAR(gc->Wiring().mapCamera->orthographicSize, before / 1.1f, 1e-3f);

  ASSERT_TRUE(raise("Focus Character-partner-"));
  EXPECT_EQ(gc->Effects().GetPlayCamera().focusedCharacter.get(), map->partnerPlayer.get());
  ASSERT_TRUE(raise("Focus Character-player-"));
  EXPECT_EQ(gc->Effects().GetPlayCamera().focusedCharacter.get(), map->myPlayer.get());
}

TEST_F(PlaySceneTest, AnOpponentNoteReachingTheLineTurnsTheFocusToTheOpponent) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  MapData* map = gc->StageMap();
  ASSERT_NE(map, nullptr);
  BoxBase* opponentNote = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        gc->ForEachLiveBox([&](BoxBase* b) {
          if (!opponentNote && b->isOpponent && !b->isTriggerPerfect) opponentNote = b;
        });
        return opponentNote != nullptr;
      },
      60 * 30));
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  camera.FocusCharacter(map->myPlayer.get());
  camera.lastFocusChangeTime = -100;  // long past the shortest gap between focus changes
  gc->OnBoxTriggerPrefectLine(opponentNote);
  EXPECT_EQ(camera.focusedCharacter.get(), map->opPlayer.get());
  EXPECT_TRUE(opponentNote->isTriggerPerfect);
}

TEST_F(PlaySceneTest, TheOpponentNotesSettingOffLeavesTheRivalsNotesUndrawn) {
  StoredSettings::SetIsDisplayOpNote(false);  // as the settings screen's switch stores it
  LoadPlay();
  ASSERT_TRUE(RunUntilPlaying());
  int rivals = 0, heroes = 0, rivalsDrawn = 0, heroesUndrawn = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        gc->ForEachLiveBox([&](BoxBase* b) {
          const bool drawn = b->isShowNote && b->icon && b->icon->enabled();
          if (b->isOpponent) {
            ++rivals;
            rivalsDrawn += drawn;
          } else {
            ++heroes;
            heroesUndrawn += !drawn;
          }
        });
        return rivals > 0 && heroes > 0;
      },
      60 * 30));
  EXPECT_EQ(rivalsDrawn, 0);
  EXPECT_EQ(heroesUndrawn, 0) << "the hero's notes stay drawn";
}

}  // namespace
}  // namespace game
