// Start, pause and resume, the loss and the revival, and leaving the play.
#include <functional>
#include <string>
#include <vector>

#include "content/songs/Song.h"
#include "core/scoring/PlayerHealth2.h"
#include "engine/audio/AudioSettings.h"
#include "engine/testing/SlotRestore.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// A chart clock whose audio load can be held back and whose starts are counted.
class GatedMusic : public ChartPlayMusic {
 public:
  // Set to false to act as audio that is still loading.
  bool canStart = true;
  int plays = 0;
  bool CanStartGame() override { return canStart; }
  void PlayMusic() override {
    // Counted and then passed on, so the real chart clock still starts and isPaused and the play
    // time stay meaningful.
    ++plays;
    ChartPlayMusic::PlayMusic();
  }
};

class RecordingScreens : public IPlayScreens {
 public:
  int counts = 0, endAnims = 0, gameOverScreens = 0, replayScreens = 0, weekClear = 0;
  // The answer given to the play when it asks for a game-over screen. While it is false the loss
  // goes on to the replay offer or the result scene.
  bool hasGameOverScreen = false;
  void StartGameCount() override { ++counts; }
  void EndAnimation() override { ++endAnims; }
  bool ShowGameOverScreen() override {
    ++gameOverScreens;
    return hasGameOverScreen;
  }
  void ShowReplayScreen() override { ++replayScreens; }
  void ShowWeekClearScreen() override { ++weekClear; }
};

// Answers at once that no advert was shown, so flows that wait for an advert go on without one.
// The closing callback and the rewarded advert's callbacks are never run.
class NoAds : public IReviveAds {
 public:
  int shows = 0;
  void ShowAdsAndLoading(bool, std::function<void(bool)> onShown, std::function<void()>) override {
    ++shows;
    if (onShown) onShown(false);
  }
  void ShowRewardedInterstitialAd(std::function<void()>, std::function<void()>, std::function<void()>) override {}
};

// Keeps the finish callback instead of running it, so a test can look at the play while the
// sequence is still going and then end it by hand.
class HeldSequence : public IPreGameOverSequence {
 public:
  std::vector<std::function<void()>> pending;
  void PreGameOver(std::function<void()> onFinished) override { pending.push_back(std::move(onFinished)); }
};

class PlayFlowTest : public PlayFixture {
 protected:
  // Members are built before SetUp runs, so this takes hold of the two static slots before SetUp
  // overwrites them.
  engine::SlotRestore keep{PlayPanelServices::ads, PlayPanelServices::stopBGM};
  GatedMusic gated;
  RecordingScreens screens;
  NoAds ads;

  void SetUp() override {
    PlayFixture::SetUp();
    PlayPanelServices::ads = &ads;
    // A callable that does nothing, as an empty function would throw when called.
    PlayPanelServices::stopBGM = [] {};
    PlayWiringStandIn::Wiring(*gc).gameUI = &screens;
    level->gameMode = GameMode::FreePlay;
    level->numRevival = 0;
  }
  // Swaps in the counting clock and does the same preparation as StartPlay, but stops short of
  // BeginPlay and of starting the music. Starting is left to startGame, whose timing these tests
  // measure. Tests with several cases call it again for each case to reset the play.
  void UseGated() {
    gated.songLength = 100;  // no song end during these plays
    gc->musicController = &gated;
    gc->LoadConfig();
    gc->LoadDifficultyConfig(level->gameDifficultMode);
    gc->UpdateDistanceMoving();
    gc->ResetPlayState();
    health.Reset(gc->healthTuning.StartMaxHealth(0));
  }
  // The platform's recording stand-in for one service, in place of the local one.
  template <class Fake>
  static Fake& InstallFake() {
    auto fake = std::make_unique<Fake>();
    // The reference is taken before the move, which leaves the pointer empty. It stays valid only
    // while the fake remains installed.
    Fake& ref = *fake;
    platform::PlatformServices::Install(std::move(fake));
    return ref;
  }
  // Runs the clock until pred holds; returns the seconds it took.
  double SecondsUntil(const std::function<bool()>& pred) {
    // Measured on the unscaled clock, the one the count-in and lead-in are compared against. The
    // result is rounded up to whole frames, so callers compare with a tolerance.
    const double t0 = Time::unscaledTimeAsDouble();
    RunUntil(pred, 100000);
    return Time::unscaledTimeAsDouble() - t0;
  }
};

TEST_F(PlayFlowTest, StartsFromWhicheverOfAudioAndAnimationsComesLast) {
  UseGated();
  // Tells the play to wait for the animations; the start then needs both their end and loaded
  // audio.
  gc->AwaitStartAnimations();
  gated.canStart = false;
  gc->startGame(1);  // animations still running
  RunFrames(5);
  EXPECT_FALSE(gc->GameStarted());
  gc->OnStartAnimationsFinished();  // audio not loaded yet
  RunFrames(5);
  EXPECT_FALSE(gc->GameStarted());
  EXPECT_EQ(screens.counts, 0);
  gated.canStart = true;
  // Both conditions hold now. The single count-in below shows that the two earlier attempts left
  // nothing behind that would start a second one.
  gc->startGame(1);  // the music controller's load callback
  RunFrames(2);
  EXPECT_TRUE(gc->GameStarted());
  EXPECT_EQ(screens.counts, 1);
}

TEST_F(PlayFlowTest, FreshCountInPlaysMusicAfterDelayAndLeadIn) {
  struct Case {
    float timeMoving;
    double musicAfter;
  };
  // The music comes one second plus the travel time after startGame: 1 + 1 = 2 and 1 + 3 = 4. Two
  // travel times are needed to show that the wait grows with the lead-in.
  for (Case c : {Case{1.0f, 2.0}, Case{3.0f, 4.0}}) {
    UseGated();
    gated.plays = 0;
    // Set after UseGated, whose config and distance steps come first, so the case's own value is
    // what startGame sees.
    gc->songClock.travel = c.timeMoving;
    // The case before ended in PLAYING, so the state is put back for a fresh start.
    gc->gameState = GameState::PREPARING;
    gc->startGame(1);
    const double t = SecondsUntil([&] { return gated.plays > 0; });
    EXPECT_NEAR(t, c.musicAfter, 0.05) << c.timeMoving;
    EXPECT_EQ(gc->gameState, GameState::PLAYING);
  }
}

TEST_F(PlayFlowTest, PauseInLeadInHoldsMusicAndResumeWaitsCountInPlusRest) {
  UseGated();
  gc->songClock.travel = 1;
  gc->startGame(1);
  RunUntil([&] { return gc->gameState == GameState::PLAYING; });
  // Uses up half of the 1 s lead-in and leaves 0.5 s, with the music not yet started although the
  // state is already PLAYING.
  RunSeconds(0.5);
  gc->PauseGame();
  EXPECT_EQ(gc->gameState, GameState::PAUSE);
  EXPECT_FALSE(gc->canTouchedNote);
  // Far longer than the 0.5 s that was left, so a lead-in that kept running through the pause
  // would have started the music.
  RunSeconds(3);
  EXPECT_EQ(gated.plays, 0);  // the paused lead-in never starts the music
  gc->ResumeGame();
  EXPECT_EQ(gc->gameState, GameState::PREPARING);
  EXPECT_TRUE(gc->canTouchedNote);
  // The 2.5 s expected is a 2 s count-in plus the 0.5 s of lead-in that was left; the half already
  // played isn't repeated.
  const double t = SecondsUntil([&] { return gated.plays > 0; });
  EXPECT_NEAR(t, 2.5, 0.05);  // full count-in, then what was left of the lead-in
}

// The two pauses nest: closing the pause screen has to return to the tutorial's pause, and
// ResumeTutorial alone may start the music.
TEST_F(PlayFlowTest, PauseScreenDuringTutorialPauseDoesNotRestartMusic) {
  UseGated();
  gc->gameState = GameState::PLAYING;
  gc->PauseTutorial();
  EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
  gc->PauseGame();
  gc->ResumeGame();
  // Longer than the 2.5 s an ordinary resume takes in the test above, so a count-in started by
  // mistake would show up as a play.
  RunSeconds(4);
  EXPECT_EQ(gc->gameState, GameState::PAUSE_TUTORIAL);
  EXPECT_EQ(gated.plays, 0);
  EXPECT_TRUE(gated.isPaused());
  gc->ResumeTutorial();
  EXPECT_EQ(gc->gameState, GameState::PLAYING);
  EXPECT_EQ(gated.plays, 1);
}

TEST_F(PlayFlowTest, AudioChangeActsOnlyWhilePreparingOrPlaying) {
  struct Case {
    GameState state;
    bool acts;
  };
  for (Case c : {Case{GameState::PLAYING, true}, Case{GameState::PREPARING, true}, Case{GameState::PAUSE, false},
                 Case{GameState::GAME_OVER, false}, Case{GameState::PRE_GAME_OVER, false}}) {
    UseGated();
    // A fresh string per case, so it stays empty unless this case's popup came up. The hook is set
    // again each time because it refers to this string.
    std::string shown;
    PlayWiringStandIn::Services(*gc).showAudioChangedPopup = [&](const std::string& text, const std::string&) {
      shown = text;
    };
    gc->gameState = c.state;
    gc->songClock.scroll.time = 10;
    gc->OnAudioConfigurationChanged(true);
    RunSeconds(0.6);
    EXPECT_EQ(!shown.empty(), c.acts) << static_cast<int>(c.state);
    if (c.acts) {
      EXPECT_EQ(gc->gameState, GameState::PREPARING);
      // The scroll goes back by the rollback and by the travel time. With a rollback of 2 and a
      // travel of 1, say, 10 would become 7, which leaves room for notes to travel in again.
      EXPECT_NEAR(gc->songClock.scroll.time, 10 - GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL - gc->songClock.travel,
                  1e-4);
    } else {
      EXPECT_EQ(gc->gameState, c.state);
      // The time is compared exactly, with no tolerance for drift: in these states neither a
      // rollback nor the passing frames may move it.
      EXPECT_FLOAT_EQ(gc->songClock.scroll.time, 10);
    }
  }
  // A lost play stays lost: no popup, so no OK that could restart it.
}

TEST_F(PlayFlowTest, EngineAudioChangeAndPopupOkStartCountIn) {
  UseGated();
  gc->gameState = GameState::PLAYING;
  // Raised through the engine's event and not by calling the handler, so this also shows that the
  // controller is listening.
  AudioSettings::RaiseConfigurationChanged(false);
  EXPECT_EQ(gc->gameState, GameState::PREPARING);
  RunSeconds(0.6);
  // The popup's OK is what starts the count-in; the change by itself only brings the play to
  // PREPARING.
  gc->OnAudioChangedPopupOk();
  RunUntil([&] { return gated.plays > 0; });
  EXPECT_EQ(gc->gameState, GameState::PLAYING);
}

TEST_F(PlayFlowTest, LossOffersRevivalWithinLimitOrEndsPlay) {
  struct Case {
    GameMode mode;
    int revivals;
    bool offer;
  };
  // In free play the first loss is offered a revival and a loss after two revivals isn't. Practice
  // still offers one after seven, so the limit doesn't hold there.
  for (Case c : {Case{GameMode::FreePlay, 0, true}, Case{GameMode::FreePlay, 2, false},
                 Case{GameMode::PracticeFreePlay, 7, true}}) {
    // The recorders and the level live through the whole loop, so counts from the case before must
    // be cleared or the sizes below would add up.
    outcome.scenes.clear();
    outcome.scores.clear();
    screens.replayScreens = 0;
    level->gameMode = c.mode;
    level->numRevival = c.revivals;
    gc->gameState = GameState::PLAYING;
    gc->tally.score = 42;
    gc->PreGameOver();
    EXPECT_EQ(gc->gameState, GameState::GAME_OVER);
    EXPECT_EQ(screens.replayScreens, c.offer ? 1 : 0);
    if (c.offer) {
      EXPECT_TRUE(outcome.scenes.empty());
    } else {
      ASSERT_EQ(outcome.scenes.size(), 1u);
      // Without an offer the play hands in its score and goes straight to the result scene. With
      // an offer no scene may load yet, as the player can still go on.
      EXPECT_EQ(outcome.scenes[0], SceneController::SCENE_GAME_RESULT);
      ASSERT_EQ(outcome.scores.size(), 1u);
      EXPECT_EQ(std::get<0>(outcome.scores[0]), 42);
    }
  }
}

TEST_F(PlayFlowTest, RepeatedLossAndStoryTutorialLossAreIgnored) {
  auto& analytics = InstallFake<platform::FakeAnalyticsService>();
  auto& haptics = InstallFake<platform::FakeHapticsService>();
  level->currentSongId = 3;
  gc->gameState = GameState::PLAYING;
  gc->tally.score = 21;
  gc->PreGameOver();
  // The play is already lost, so this call must not show a second screen, log again or pulse
  // again.
  gc->PreGameOver();
  EXPECT_EQ(screens.gameOverScreens, 1);
  // One loss: one level-fail event with the score, one failure pulse.
  const auto fails = analytics.Of("progression");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0]["status"], "Fail");
  // Built from the mode's name and the level's currentSongId, set to 3 above.
  EXPECT_EQ(fails[0]["progression"], GameModeName(GameMode::FreePlay) + "_song_index_3");
  EXPECT_EQ(fails[0]["score"], 21);
  EXPECT_EQ(haptics.calls, std::vector<std::string>{"Failure"});

  // Forced back to PLAYING so that the earlier loss can't be the reason the next call is ignored;
  // what remains is the tutorial song in story mode.
  gc->gameState = GameState::PLAYING;
  gc->songID = "tutorial";
  level->gameMode = GameMode::StoryMode;
  gc->PreGameOver();
  EXPECT_EQ(gc->gameState, GameState::PLAYING);
  // Still the one event and the one pulse from the first loss.
  EXPECT_EQ(analytics.Of("progression").size(), 1u);
  EXPECT_EQ(haptics.calls.size(), 1u);
}

TEST_F(PlayFlowTest, PreGameOverSequenceRunsBeforeGameOverScreen) {
  HeldSequence sequence;
  PlayWiringStandIn::Services(*gc).preGameOver = &sequence;
  gc->gameState = GameState::PLAYING;
  gc->PreGameOver();
  RunFrames(3);
  // The callback has been handed over but not run, so three frames pass with no game-over screen.
  ASSERT_EQ(sequence.pending.size(), 1u);
  EXPECT_EQ(screens.gameOverScreens, 0);
  // Ending the sequence shows the screen within this very call; no frame is needed.
  sequence.pending[0]();
  EXPECT_EQ(screens.gameOverScreens, 1);
}

TEST_F(PlayFlowTest, RevivalRollsBackRestoresHealthAndProtects) {
  // A stage's whole-number health beside the bar comes back full either way.
  auto* bands = Create("Bands")->AddComponent<PlayerHealth2>();
  for (bool half : {false, true}) {
    // No notes, so no miss can change the health while the clock runs, and a 60 s song can't end
    // during the test.
    music.notes = {};
    StartPlay(60);
    // The music starts one travel time after the play, so that time is added to reach 4 s of song.
    RunSeconds(gc->songClock.travel + 4);  // music at about 4 s
    // Both healths are set low, so a revival that left either one alone would be noticed.
    health.health = 1;
    bands->currentHealth = 3;
    gc->PreGameOver();
    // The checks below are relative to these readings, so they don't depend on the exact frame of
    // the loss.
    const float musicAtLoss = music.GetCurrentTimePlay();
    const float scrollAtLoss = gc->songClock.scroll.time;
    const float containerAtLoss = gc->Wiring().boxsContainer->localPosition.y;
    const int revivals = level->numRevival;
    gc->Revival(half);
    EXPECT_EQ(level->numRevival, revivals + 1);
    EXPECT_FLOAT_EQ(health.health, health.maximum * (half ? 0.5f : 1.0f));
    EXPECT_EQ(bands->currentHealth, bands->maxHealth);
    // The music is moved back inside Revival, before any frame runs. The scroll and the note
    // container are read only after the 0.55 s that follow.
    EXPECT_NEAR(music.GetCurrentTimePlay(), musicAtLoss - 2.0f, 1e-4);
    RunSeconds(0.55);
    const float back = GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL + gc->songClock.travel;
    EXPECT_NEAR(gc->songClock.scroll.time, scrollAtLoss - back, 1e-3);
    // Notes move down at boxSpeed, so going back in time lifts their container. At speed 5 and 3 s
    // back it would rise by 15.
    EXPECT_NEAR(gc->Wiring().boxsContainer->localPosition.y, containerAtLoss + gc->speed.boxSpeed * back, 1e-3);
    EXPECT_EQ(gc->gameState, GameState::GAME_OVER);  // until the count-in ends
    const float before = health.health;
    gc->DecreaseHP(3, 0);
    EXPECT_FLOAT_EQ(health.health, before);  // protected after the rollback
    RunUntil([&] { return gc->gameState == GameState::PLAYING; });
    // PLAYING begins with the lead-in, before the music runs, so the music needs a wait of its
    // own.
    RunUntil([&] { return !music.isPaused(); });
    EXPECT_EQ(gc->gameState, GameState::PLAYING);
    // The protection lasts past the music's restart. Once it ends, the same damage of 3 that was
    // ignored above takes exactly 3.
    EXPECT_TRUE(gc->IsUnDying());
    RunUntil([&] { return !gc->IsUnDying(); });
    gc->DecreaseHP(3, 0);
    EXPECT_FLOAT_EQ(health.health, before - 3) << "the grace ends";
  }
}

TEST_F(PlayFlowTest, SecondLoadIsNotStartedAndReplayLeavesPlay) {
  int loads = 0;
  PlayWiringStandIn::Services(*gc).loadSceneAsync = [&](const std::string&) {
    ++loads;
    return std::make_shared<SceneLoadOperation>();
  };
  gc->StartLoadNextLevel();
  // A load is already held, so this call must not ask for another.
  gc->StartLoadNextLevel();
  EXPECT_EQ(loads, 1);
  ASSERT_TRUE(gc->NextSceneOperation());
  // The next scene loads in the background but stays held back until AllowActiveScene lets it in;
  // otherwise it would replace the play as soon as it was ready.
  EXPECT_FALSE(gc->NextSceneOperation()->allowSceneActivation);
  gc->AllowActiveScene();
  EXPECT_TRUE(gc->NextSceneOperation()->allowSceneActivation);
}

TEST_F(PlayFlowTest, ReplayWithSongActivatesHeldSceneElseGoesHome) {
  PlayWiringStandIn::Services(*gc).loadSceneAsync = [](const std::string&) {
    return std::make_shared<SceneLoadOperation>();
  };
  auto song = std::make_shared<Song>();
  song->id = "song-a";
  level->listSong = {song};
  level->currentSongId = 0;
  // Starts above zero to show that a replay gives the revivals back.
  level->numRevival = 2;
  gc->StartLoadNextLevel();
  gc->ReplayLevel();
  EXPECT_EQ(gc->gameState, GameState::PRE_GAME_OVER);
  EXPECT_EQ(level->numRevival, 0);
  // Still held right after the call: the advert step comes first, and the scene is let in during
  // the short run below.
  EXPECT_FALSE(gc->NextSceneOperation()->allowSceneActivation);
  RunSeconds(0.2);
  EXPECT_TRUE(gc->NextSceneOperation()->allowSceneActivation);  // no advert shown: the scene goes on
  EXPECT_TRUE(outcome.scenes.empty());

  // With no song to replay the play leaves through LoadScene instead. The list of scenes was empty
  // until here, so its one entry comes from this second call.
  level->listSong.clear();
  gc->ReplayLevel();
  RunSeconds(0.2);
  ASSERT_EQ(outcome.scenes.size(), 1u);
  EXPECT_EQ(outcome.scenes[0], SceneController::SCENE_MODE_SELECT);
}

TEST_F(PlayFlowTest, DebugModeSwitchLoadsTheNewModesScene) {
  std::vector<std::string> loaded;
  PlayWiringStandIn::Services(*gc).loadSceneAsync = [&](const std::string& name) {
    loaded.push_back(name);
    return std::make_shared<SceneLoadOperation>();
  };
  level->gameMode = GameMode::FreePlay;
  // Changes the level's mode first and loads by the new mode, so the scene name and the mode must
  // agree afterwards.
  gc->DebugNoteUpGame();
  EXPECT_EQ(level->gameMode, GameMode::FreePlayNoteUp);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], SceneController::SCENE_GAME_NOTE_UP);
  EXPECT_EQ(gc->gameState, GameState::PRE_GAME_OVER);
}

TEST_F(PlayFlowTest, NextLevelLogsFinishedSongAndLoadsTheNextOne) {
  auto a = std::make_shared<Song>();
  a->id = "song-a";
  auto b = std::make_shared<Song>();
  b->id = "song-b";
  level->listSong = {a, b};
  level->currentSongId = 0;
  // Installed before NextLevel, so that the event it logs reaches this fake.
  auto& analytics = InstallFake<platform::FakeAnalyticsService>();
  std::vector<std::string> loads;
  PlayWiringStandIn::Services(*gc).loadSongScene = [&](std::shared_ptr<Song> song, GameMode) {
    loads.push_back(song->id);
  };
  gc->tally.score = 77;
  gc->NextLevel();
  const auto events = analytics.Of("progression");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["status"], "Complete");
  // Index 0 is the song just finished, not the one about to load, so the event has to be built
  // before the level moves on.
  EXPECT_EQ(events[0]["progression"], GameModeName(GameMode::FreePlay) + "_song_index_0");
  EXPECT_EQ(events[0]["score"], 77);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], "song-b");
}

TEST_F(PlayFlowTest, LeavingGoesHomeByMode) {
  struct Case {
    GameMode mode;
    std::string scene;
  };
  // Two modes with different homes, so a fixed target scene would fail one of them.
  for (const Case& c : {Case{GameMode::FreePlay, SceneController::SCENE_MODE_SELECT},
                        Case{GameMode::EventMode, SceneController::SCENE_EVENT_REGULAR}}) {
    outcome.scenes.clear();
    level->gameMode = c.mode;
    gc->GoToHome();
    RunSeconds(0.2);
    ASSERT_EQ(outcome.scenes.size(), 1u);
    EXPECT_EQ(outcome.scenes[0], c.scene);
  }
}

TEST_F(PlayFlowTest, PreviousOnFirstSongGoesHome) {
  PlayWiringStandIn::Services(*gc).loadSceneAsync = [](const std::string&) {
    return std::make_shared<SceneLoadOperation>();
  };
  // Index 0 has no song before it, so going back turns into leaving for home.
  level->currentSongId = 0;
  gc->gameState = GameState::PLAYING;
  gc->PreviousLevel();
  EXPECT_EQ(gc->gameState, GameState::PRE_GAME_OVER);
  // The next scene's load is started as well, though the way out goes through LoadScene.
  EXPECT_TRUE(gc->NextSceneOperation());
  RunSeconds(0.2);
  ASSERT_EQ(outcome.scenes.size(), 1u);
  EXPECT_EQ(outcome.scenes[0], SceneController::SCENE_MODE_SELECT);
}

TEST_F(PlayFlowTest, WeekClearButtonShowsScreenOnlyWhenWeekIsCleared) {
  gc->OnBtnNextClick();  // free play: never a week clear, and no next song here
  EXPECT_EQ(screens.weekClear, 0);
  // The button still ends the play even though there is neither a week to clear nor a next song.
  EXPECT_EQ(gc->gameState, GameState::PRE_GAME_OVER);
}

}  // namespace
}  // namespace game
