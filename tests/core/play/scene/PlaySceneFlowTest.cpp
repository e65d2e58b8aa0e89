// The game scene's ways in and out of a play: the play count of every load,
// the audio output change and its popup, a stage map that cannot be had, and
// the move to the next song.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/audio/AudioSettings.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// Takes the game scene through starting, replaying, interrupting, failing and moving on to the
// next song. SetUp puts in a fake analytics service and a sound hook that only records names, so
// the tests can check what was reported and played. Replay and next song replace the running
// controller, so RunUntilLoaded asks RunningPlay for the current one, while a pointer kept from
// before serves to tell the old play from the new. Buttons are pressed as a player would, by name
// through Press or directly on the popup.
class PlaySceneFlowTest : public DemoPlayFixture {
 protected:
  // As a member it is built before SetUp replaces playSfx and destroyed after the test; the hook
  // installed there captures this fixture and must not outlive it.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    DemoPlayFixture::SetUp();
    RegisterLoadingTemplates();
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // Taken before the move hands ownership to PlatformServices, so the pointer is good only while
    // that service stays installed.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    SceneFlowServices::playSfx = [this](const std::string& name) { sounds.push_back(name); };
  }

  // Until the current controller has placed its stage and finished its load.
  bool RunUntilLoaded() {
    return RunUntil(
        [&] {
          // Asked again at each check, as it can be null or change while scenes are switched.
          GameController* c = RunningPlay::Controller();
          return c && c->StageMap() && c->LevelLoaded();
        },
        60 * 10);
  }
  static bool Press(const std::string& name) {
    // The search includes inactive buttons, so each match must also be active in the hierarchy. If
    // one refuses the press, the search goes on to the next of that name.
    for (Button* b : Object::FindObjectsOfType<Button>(true))
      if (b->gameObject()->name == name && b->gameObject()->activeInHierarchy() && b->Press()) return true;
    return false;
  }
  static int SongPlays() { return Settings::GetInt("number_time_play_song", 0); }

  platform::FakeAnalyticsService* analytics = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(PlaySceneFlowTest, EveryLoadOfThePlayCountsOneSongPlay) {
  GameConfig::AUTO_PLAY = true;
  // Counts are compared with this start value, so plays already stored do not matter.
  const int before = SongPlays();
  LoadGameScene();
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(SongPlays(), before + 1);
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && gc->tally.perfectCount > 0; }, 60 * 20));
  // Still one after the first hits: starting to play adds nothing to what the load counted.
  EXPECT_EQ(SongPlays(), before + 1);

  // The pause screen's replay loads the play again, which counts again.
  ASSERT_TRUE(Press("btnPause"));
  ASSERT_TRUE(Press("btnReplay"));
  // The old play is already loaded and would satisfy RunUntilLoaded at once, so wait first for a
  // controller that is neither null nor the old one.
  ASSERT_TRUE(RunUntil([&] { return RunningPlay::Controller() != gc && RunningPlay::Controller(); }, 60 * 5));
  ASSERT_TRUE(RunUntilLoaded());
  EXPECT_EQ(SongPlays(), before + 2);
  EXPECT_EQ(RunningPlay::Controller()->tally.score, 0);
}

TEST_F(PlaySceneFlowTest, AudioOutputChangeHoldsThePlayUntilThePopupsOk) {
  GameConfig::AUTO_PLAY = true;
  LoadGameScene();
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && gc->tally.perfectCount > 2; }, 60 * 20));
  const float songTime = gc->musicController->GetCurrentTimePlay();
  AudioSettings::RaiseConfigurationChanged(true);
  // No frame is run after the change is raised, so the hold and the popup must come at once.
  EXPECT_EQ(gc->gameState, GameState::PREPARING);
  CommonPopup* popup = CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->isShown());
  EXPECT_EQ(popup->titleText->text, "");
  EXPECT_EQ(popup->messageText->text, "You have just changed audio device output, please wait a moment to continue");
  EXPECT_EQ(popup->buttonTexts[0]->text, "OK");
  EXPECT_TRUE(popup->buttons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(popup->buttons[1]->gameObject()->activeSelf());

  // Nothing but OK goes on: not the time, not a touch beside the box.
  const int judged = gc->tally.perfectCount;
  ASSERT_TRUE(popup->buttonClose->Press());
  RunFrames(60 * 3);
  EXPECT_TRUE(popup->isShown());
  EXPECT_EQ(gc->gameState, GameState::PREPARING);
  EXPECT_EQ(gc->tally.perfectCount, judged);
  // A song still running would have moved far past the 0.05 allowed over these 180 frames.
  EXPECT_NEAR(gc->musicController->GetCurrentTimePlay(), songTime, 0.05f);

  // Kept to show that OK leads to exactly one more count-in.
  const int countIns = gc->StartGameCount();
  ASSERT_TRUE(popup->buttons[0]->Press());
  EXPECT_FALSE(popup->isShown());
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && gc->tally.perfectCount > judged; }, 60 * 10));
  EXPECT_EQ(gc->StartGameCount(), countIns + 1);
  // The song goes on from where it stood, not from its start.
  EXPECT_GT(gc->musicController->GetCurrentTimePlay(), songTime);
}

TEST_F(PlaySceneFlowTest, MissingStageMapShowsTheDownloadFailurePopupThatLeadsHome) {
  SceneManager::Register(SceneController::SCENE_HOME, [] { GameObject::Create("HomeMarker"); });
  // A catalogue song whose stage map is not among the shipped assets.
  auto mapless = std::make_shared<Song>();
  mapless->id = "glass-harbor";
  mapless->songName = "Glass Harbor";
  mapless->weekId = "week-demo";
  level->songData->listSong.push_back(mapless);
  level->PrepareListSong();
  // Makes sure the song is known in the catalogue, so that the failure below comes from its map
  // and not from an unknown id.
  ASSERT_TRUE(level->GetSong("glass-harbor"));
  level->StartGame(GameMode::FreePlay, "glass-harbor", false);
  ASSERT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_GAME));
  gc = RunningPlay::Controller();
  ASSERT_NE(gc, nullptr);
  CommonPopup* popup = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (popup = CommonPopup::ins()) && popup->isShown(); }, 60 * 5));
  EXPECT_FALSE(gc->LevelLoaded());
  // The loading screen must not show a failure of its own beside the popup.
  EXPECT_FALSE(SceneLoading::instance && SceneLoading::instance->isFailShown());
  EXPECT_NE(popup->messageText->text.find("\nsId: glass-harbor"), std::string::npos);
  const std::vector<std::string> labels{"OK", "Contact Us", "Use VPN"};
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(popup->buttonTexts[i]->text, labels[i]);
    EXPECT_TRUE(popup->buttons[i]->gameObject()->activeSelf());
  }
  EXPECT_FALSE(popup->buttons[3]->gameObject()->activeSelf());
  // One failure, one report.
  EXPECT_EQ(analytics->DesignEventIds(), std::vector<std::string>{"DownloadSongFail:glass-harbor"});
  RunFrames(30);
  // The play must not start behind the popup while it waits for an answer.
  EXPECT_EQ(gc->gameState, GameState::PREPARING);

  ASSERT_TRUE(popup->buttons[0]->Press());
  EXPECT_FALSE(popup->isShown());
  RunFrame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, SceneController::SCENE_HOME);
}

TEST_F(PlaySceneFlowTest, NextSongKeepsOrDropsTheModeAndRecordsStoryUnlocks) {
  // The rising-note scene is not part of this build; a stand-in shows it was chosen.
  SceneManager::Register(SceneController::SCENE_GAME_NOTE_UP, [] { GameObject::Create("NoteUpMarker"); });
  struct Case {
    GameMode mode;
    bool noteUpUnlocked;
    GameMode nextMode;
    std::string nextScene;
    bool recordsUnlock;
  };
  // Note-up mode carries over only if the next song has it unlocked, otherwise the play falls back
  // to free play. Story mode stays and is the one case that records an unlock, though the setting
  // below is on for all three.
  const Case cases[] = {
      {GameMode::FreePlayNoteUp, false, GameMode::FreePlay, SceneController::SCENE_GAME, false},
      {GameMode::FreePlayNoteUp, true, GameMode::FreePlayNoteUp, SceneController::SCENE_GAME_NOTE_UP, false},
      {GameMode::StoryMode, false, GameMode::StoryMode, SceneController::SCENE_GAME, true},
  };
  GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(GameModeName(c.mode) + (c.noteUpUnlocked ? " unlocked" : ""));
    // Stored unlocks outlast a case, and one left by an earlier case could change the next mode or
    // the value read at the end.
    Settings::DeleteAll();
    sounds.clear();
    level->StartGame(c.mode, "neon-stride", false);
    ASSERT_EQ(level->GetCurrentSong()->id, "neon-stride");
    std::shared_ptr<Song> next = level->GetNextSong();
    ASSERT_TRUE(next);
    ASSERT_EQ(next->id, "echo-bloom");
    if (c.noteUpUnlocked) next->UnlockNoteUp(GameMode::FreePlay);
    ASSERT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_GAME));
    GameController* first = RunningPlay::Controller();
    ASSERT_TRUE(RunUntilLoaded());

    first->OnBtnNextClick();
    EXPECT_EQ(first->gameState, GameState::PRE_GAME_OVER);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "confirmMenu");
    // The scene name alone cannot show the move, since two of the cases go from the game scene to
    // the game scene again; there a new controller is the sign. The old one is compared by address
    // only, as it may be gone.
    ASSERT_TRUE(RunUntil(
        [&] {
          return SceneManager::GetActiveScene().name != SceneController::SCENE_GAME ||
                 RunningPlay::Controller() != first;
        },
        60 * 5));
    EXPECT_EQ(SceneManager::GetActiveScene().name, c.nextScene);
    EXPECT_EQ(level->gameMode, c.nextMode);
    EXPECT_EQ(level->GetCurrentSong()->id, "echo-bloom");
    // The key uses the mode moved to, not the one started in: the first case looks under FreePlay
    // and finds the default 0.
    EXPECT_EQ(Settings::GetInt("unlock_song_" + GameModeName(c.nextMode) + "_echo-bloom", 0), c.recordsUnlock ? 1 : 0);
    if (c.nextScene == SceneController::SCENE_GAME) {
      ASSERT_TRUE(RunUntilLoaded());
      EXPECT_EQ(RunningPlay::Controller()->songID, "echo-bloom");
    }
  }
  SceneManager::Unregister(SceneController::SCENE_GAME_NOTE_UP);
}

}  // namespace
}  // namespace game
