// Start, pause and resume; the loss and the revival; leaving the play.
#include <cmath>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/music/INotePlayer.h"
#include "core/notes/PlayHaptics.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/PlayAnalytics.h"
#include "core/play/controller/PreGameOverLink.h"
#include "core/play/level/LevelController.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/scoring/PlayerHealth2.h"
#include "core/stage/BoostState.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "online/backup/DataTransaction.h"
#include "ui/dialogs/TutorialController.h"

namespace game {

// ---------------------------------------------------------------- start

void GameController::startGame(int mode) {
  // Start calls made while the start animations run are dropped, not queued.
  // OnStartAnimationsFinished opens this gate and then makes the call itself.
  if (!isAnimationFinished) return;  // the end of the start animations starts the play
  // Mode 2 skips the music controller's own readiness check; the other modes give up here when it
  // says no.
  if (mode != 2 && musicController && !musicController->CanStartGame()) return;
  isGameStarted = true;
  // Modes above 0 switch note generation on. Mode 0, used after a revival, a reward or an audio
  // change, leaves that switch as it was, because those plays carry on with a chart already under
  // way.
  if (mode > 0 && musicController) musicController->SetCanGenerateNextNote(true);
  StartCoroutine(StartGameRoutine(false));
}

Routine GameController::StartGameRoutine(bool isPause) {
  co_await EndOfFrame();
  // A second start or resume replaces a running one.
  if (musicStartRoutine.IsRunning()) StopCoroutine(musicStartRoutine);
  // A new start waits out what travel leaves of two seconds, since WaitAndPlayMusic waits travel
  // again before the music. With travel 1.5 the wait is 0.5 and the music comes at 2.0 s; with
  // travel 3 it is 1 and the music comes at 4 s. A resume waits a flat 2 s.
  const float delay = isPause ? 2.0f : std::fabs(2.0f - songClock.travel);
  musicStartRoutine = StartCoroutine(WaitAndPlayMusic(delay, isPause));
  ++startGameCountCalls_;
  if (wiring.gameUI) wiring.gameUI->StartGameCount();
  StartCoroutine(PlayStartZoom());
}

Routine GameController::PlayStartZoom() {
  // The count-in may begin while the level still loads; the scene points the
  // camera at the stage once it is in place.
  {
    // The zoom waits on the same flag that LoadLevel sets as its last step, so a failed load
    // leaves it waiting and the camera untouched.
    auto loaded = Until([this] { return isLevelLoaded; });
    co_await loaded;
  }
  co_await NextFrame();
  Routine zoom = effectsLink.GetPlayCamera().PlayStartZoom();
  co_await std::move(zoom);
}

Routine GameController::WaitAndPlayMusic(float delay, bool isPause) {
  co_await Seconds(delay);
  // A pause during the count-in ends this routine before any music. ResumeGame starts a new one,
  // so nothing has to be kept here.
  if (gameState == GameState::PAUSE) co_return;
  if (wiring.gameUI) wiring.gameUI->EndAnimation();
  {
    auto loaded = Until([this] { return isLevelLoaded; });
    co_await loaded;
  }
  // A resume keeps the clock where it stood and waits only for the part of the lead-in still owed,
  // if the pause fell before the music was due. BeginPlay is left to the other branch, as it would
  // set up the lead-in anew.
  if (isPause) {
    gameState = GameState::PLAYING;
    if (songClock.leadIn.untilMusic > 0) co_await Seconds(songClock.leadIn.untilMusic);
  } else {
    BeginPlay();  // PLAYING, with the lead-in of timeMoving
    co_await Seconds(songClock.travel);
    // Paused between the first notes and the music: the music stays off, and the resume branch
    // waits out the rest of the lead-in.
    if (gameState == GameState::PAUSE) co_return;
  }
  if (musicController) musicController->PlayMusic();
  PlayMapMedia();
  musicStartRoutine = Coroutine();
}

void GameController::PlayMapMedia() {
  // This runs after each count-in, resumes included, so the boost flag is cleared once its item is
  // made; otherwise every resume would give another. Without luckyItems the flag stays set.
  if (BoostState::Flag(BoostType::LuckyStar) && health.luckyItems) {
    health.luckyItems->GenerateLuckyItem(LUCKY_STAR_ITEM_BOOST);
    BoostState::Flag(BoostType::LuckyStar) = false;
  }
  MapData* map = mapData.get();
  if (!map) return;
  // The search takes in inactive objects, then keeps those whose own active flag is set. Just the
  // first match plays, even if several streams qualify.
  for (SongStreamVideoPlayer* s : map->GetComponentsInChildren<SongStreamVideoPlayer>(true)) {
    if (s->gameObject()->activeSelf() && s->isPlayed) {
      s->Play();
      break;
    }
  }
  for (VideoPlayer* v : map->GetComponentsInChildren<VideoPlayer>()) v->Play();
  mapMedia.RestoreAnimatorSpeeds();
}

void GameController::OnStartAnimationsFinished() {
  PlayPanelServices::StopBGM();
  isAnimationFinished = true;
  DestroyStartAnimations();
  if (!isGameStarted) startGame(1);
}

// ---------------------------------------------------------------- pause

void GameController::PauseGame() {
  // A tutorial pause keeps its own state when the pause screen comes on top of it. ResumeGame
  // reads that state to know the tutorial still holds the song.
  if (gameState != GameState::PAUSE_TUTORIAL) gameState = GameState::PAUSE;
  if (musicController) musicController->PauseMusic();
  // The singers' voices are the song's too: a held note must not sound on under the pause.
  if (auto* singer = INotePlayer::Current()) singer->StopSound();
  mapMedia.Pause();
  canTouchedNote = false;
}

void GameController::ResumeGame() {
  canTouchedNote = true;
  if (gameState == GameState::PAUSE_TUTORIAL) {
    mapMedia.RestoreAnimatorSpeeds();  // the tutorial's own resume plays the music
    return;
  }
  // WaitAndPlayMusic gives up when it finds PAUSE, so the state has to leave PAUSE before the
  // count-in starts. It becomes PLAYING only when the count-in is over.
  gameState = GameState::PREPARING;
  // A clock above 0 means the notes have already moved, so the play picks up where it was. At 0 or
  // below, the pause came before the play began and the full start runs again.
  if (isGameStarted) StartCoroutine(StartGameRoutine(songClock.scroll.time > 0));
  else startGame(1);
  PlayScreenServices::Ads().hideBannerView(false);
}

void GameController::PauseTutorial() {
  if (gameState != GameState::PLAYING) return;
  gameState = GameState::PAUSE_TUTORIAL;
  if (musicController) musicController->PauseMusic();
}

void GameController::ResumeTutorial() {
  if (gameState != GameState::PAUSE_TUTORIAL) return;
  gameState = GameState::PLAYING;
  if (musicController) musicController->PlayMusic();
}

void GameController::Rollback() {
  // The notes go back further than the music by travel, because the fresh start that follows lets
  // them run for travel seconds before the music plays. With a rollback of 3 s and travel 1.5,
  // they go back 4.5 s and meet the music at the 3 s mark.
  const float back = GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL + songClock.travel;
  songClock.scroll.Shift(-back);  // the music is set back apart from the notes
  if (wiring.boxsContainer) {
    // Moves the notes against their scroll direction by speed times time: at boxSpeed 6 and 4.5 s
    // back that is 27 units, down when notes rise and up when they fall. The cached position below
    // must be read after this move.
    wiring.boxsContainer->localPosition.y += (isNoteDownToUp ? -1.0f : 1.0f) * speed.boxSpeed * back;
    containerMotion.Moved();
    boxContainerPosition = wiring.boxsContainer->position();
    containerMotion.RefreshLiveBoxes();
  }
  // The spared time is counted from the clock read after the shift above, so keep this last.
  health.SpareUntil(static_cast<float>(songClock.Now()) + GameConfig::TIME_UNDYING_AFTER_REVIVAL);
}

void GameController::ContinueAfterReward() {
  Rollback();
  startGame(0);
}

void GameController::ResumeGameAndGetReward() {
  canTouchedNote = true;
  gameState = GameState::PREPARING;
  if (health.luckyItems) health.luckyItems->GenerateLuckyItem(LUCKY_STAR_ITEM_BOOST);
  // Now() is read here, before ContinueAfterReward shifts the clock half a second later, so the
  // rollback is taken off the music position once. Travel is left out, since the count-in makes up
  // for it.
  if (musicController)
    musicController->SetTimePlayMusic(static_cast<float>(songClock.Now()) -
                                      GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL);
  Routines::RunAfter(0.5f, engine::WhileAlive(this, &GameController::ContinueAfterReward));
  mapMedia.RewindVideos(GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL);
}

void GameController::OnAudioConfigurationChanged(bool deviceChanged) {
  (void)deviceChanged;
  // Only a running play is set back: a lost, finished or paused one would be
  // restarted by the popup's OK (a lost one at zero health).
  if (gameState != GameState::PREPARING && gameState != GameState::PLAYING) return;
  gameState = GameState::PREPARING;
  if (musicController) {
    // A new output does not stop the song here as it does on a phone; left
    // playing it would run on under the popup and start over on its OK.
    musicController->PauseMusic();
    musicController->SetTimePlayMusic(musicController->currentTime());
  }
  // Only the notes are set back here. Unlike after a revival, the count-in waits for the player's
  // OK in OnAudioChangedPopupOk.
  Routines::RunAfter(0.5f, engine::WhileAlive(this, &GameController::RollbackAfterAudioChange));
  if (services.showAudioChangedPopup)
    services.showAudioChangedPopup("You have just changed audio device output, please wait a moment to continue", "OK");
}

void GameController::RollbackAfterAudioChange() { Rollback(); }

void GameController::OnAudioChangedPopupOk() {
  if (services.hideAudioChangedPopup) services.hideAudioChangedPopup();
  startGame(0);
}

// ---------------------------------------------------------------- loss

void GameController::PreGameOver() {
  const GameMode mode = session->mode();
  // The tutorial song cannot be lost in the two story modes; play goes on at zero health.
  if (songID == "tutorial" && session->HasLevel() && (mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp))
    return;
  // Repeated loss reports end here, so the failure is logged, felt and animated once per loss.
  if (gameState == GameState::GAME_OVER) return;
  DebugLogger::LogInfo("PreGameOver");
  gameState = GameState::GAME_OVER;
  if (musicController) musicController->PauseMusic();
  mapMedia.PauseVideos();
  LogLevelFail();
  PlayHaptics::Play(platform::HapticType::Failure);
  if (!PreGameOverSequence()) {
    PlayLose();
    return;
  }
  Routines::RunAfter(Time::deltaTime(), engine::WhileAlive(this, &GameController::StartPreGameOverSequence));
}

void GameController::LogLevelFail() {
  if (!session->HasLevel()) return;
  PlayAnalytics::LevelFail(GameModeName(session->mode()) + "_song_index_" + std::to_string(session->SongIndex()),
                           tally.score);
}

IPreGameOverSequence* GameController::PreGameOverSequence() {
  return services.preGameOver ? services.preGameOver : PreGameOverLink::Scene();
}

void GameController::StartPreGameOverSequence() {
  // Looked up again because the scene's sequence may have gone during the short delay; the loss
  // then goes straight to its animations.
  IPreGameOverSequence* sequence = PreGameOverSequence();
  if (!sequence) {
    PlayLose();
    return;
  }
  sequence->PreGameOver(engine::WhileAlive(this, &GameController::OnPreGameOverFinished));
}

void GameController::OnPreGameOverFinished() { PlayLose(); }

void GameController::PlayLose() {
  RedrawHealthBar();
  MapData* map = mapData.get();
  // The dialog is handed the lose list itself, so this must come before the empty check below.
  if (map) AddFirstTutorialDialog(map, map->listLoseAnimation, TutorialController::kLoseDialogTemplate);
  // With nothing to animate, the end handler is called directly; otherwise the game over screen
  // would never come.
  if (!map || map->listLoseAnimation.empty()) {
    OnLoseAnimationsFinished();
    return;
  }
  StartAnimationList(PlayLoseAnimations(), map->listLoseAnimation);
}

void GameController::OnLoseAnimationsFinished() {
  PlayPanelServices::StopBGM();
  isAnimationFinished = true;
  if (isTutorialDialogShown) {
    LoadOutcomeScene(SCENE_HOME);
    return;
  }
  ShowGameOver();
}

void GameController::ShowGameOver() {
  DebugLogger::LogInfo("GameOver");
  gameState = GameState::GAME_OVER;
  FocusNoCharacter();
  MapData* map = mapData.get();
  Animator* custom = map ? map->animCustomGameOver.get() : nullptr;
  // Without a UI, or when the UI shows no game over screen, the choice between revival and result
  // is made at once.
  if (!wiring.gameUI || !wiring.gameUI->ShowGameOverScreen(custom)) CheckAndShowRevivalPopup();
  PlayScreenServices::Ads().showBannerView(false);
}

void GameController::CheckAndShowRevivalPopup() {
  const bool practice = session->HasLevel() && session->mode() == GameMode::PracticeFreePlay;
  const int taken = session->Revivals();
  // Practice has no limit on revivals. Elsewhere, with a limit of 2, the replay screen is offered
  // at 0 and 1 revivals taken, and the third loss goes to the result. Without a UI to offer it,
  // the play ends as well.
  if (practice || taken < GameConfig::NUMBER_REVIVAL_TIME) {
    if (wiring.gameUI) {
      wiring.gameUI->ShowReplayScreen();
      return;
    }
  }
  gameOver();
}

void GameController::gameOver() {
  // A replay of a story song takes this score back out of the run's totals.
  if (DataTransaction* record = DataTransaction::Instance()) record->songScore = tally.score;
  // A sink, when given, takes the score in place of the session, so it is never added twice.
  if (services.outcomeSink) {
    services.outcomeSink->AddScore(tally.score, hasCustomSong, !isUnrankedPlay);
  } else {
    session->AddScore(tally.score, hasCustomSong, !isUnrankedPlay);
  }
  BoostState::ResetBoosts();
  GoToResultScreen(GameResult::LOSE);
}

void GameController::Revival(bool halfHealth) {
  // The state stays GAME_OVER from here until BeginPlay ends the new count-in, so a late loss
  // report in between is ignored by PreGameOver.
  session->CountRevival();
  if (health.healthBar) {
    // Half health is half of the maximum, not of what was left: a maximum of 200 gives 100. The
    // bands below refill fully either way.
    health.healthBar->SetPlayerHealth(health.healthBar->maxHealth() * (halfHealth ? 0.5f : 1.0f));
    health.Changed();
  }
  if (PlayerHealth2* bands = PlayerHealth2::ins.get()) bands->RecoverFull();
  if (musicController)
    musicController->SetTimePlayMusic(static_cast<float>(songClock.Now()) -
                                      GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL);
  Routines::RunAfter(0.5f, engine::WhileAlive(this, &GameController::ContinueAfterRevival));
  mapMedia.RewindVideos(GameConfig::TIME_MUSIC_ROLLBACK_AFTER_REVIVAL);
}

void GameController::ContinueAfterRevival() {
  Rollback();
  startGame(0);
}

void GameController::DebugGameOver() {
  if (!PlayerDataStore::ThisRun().debugMode || !health.healthBar) return;
  health.healthBar->Decrease(999, 0);
  health.Changed();
  // A bar that reports its own death leads to the loss by itself; the direct call serves the bars
  // that do not.
  if (!health.healthBar->ReportsDeath() && health.healthBar->currentHealth() <= 0) PreGameOver();
}

// ---------------------------------------------------------------- leaving

void GameController::StartLoadNextLevel() {
  // One scene load per controller: later calls keep the first one, even if the scene name has
  // changed since.
  if (nextSceneOperation) return;
  const std::string name = LevelController::GetSceneGameName();
  nextSceneOperation = services.loadSceneAsync ? services.loadSceneAsync(name) : SceneManager::LoadSceneAsync(name);
  // The loaded scene is held back until AllowActiveScene, so the current one stays up through the
  // advert.
  if (nextSceneOperation) nextSceneOperation->allowSceneActivation = false;
}

void GameController::AllowActiveScene() {
  if (nextSceneOperation) nextSceneOperation->allowSceneActivation = true;
}

void GameController::ReplayLevel() {
  gameState = GameState::PRE_GAME_OVER;
  // LoadReplayScene only releases a load that is already held, so StartLoadNextLevel has to have
  // run before this.
  if (session->ReplaySong()) StartCoroutine(LoadReplayScene());
  else GoToHome();
}

Routine GameController::LoadReplayScene() {
  co_await Seconds(GameConfig::ANIM_TIME);
  PlayPanelServices::StopBGM();
  // The advert may outlast this controller, so the callback checks the reference before using it.
  // With no advert shown the scene opens at once; otherwise the closing callback opens it.
  Ref<GameController> self(this);
  PlayPanelServices::Ads().ShowAdsAndLoading(
      true,
      [self](bool shown) {
        if (GameController* gc = self.get(); gc && !shown) gc->AllowActiveScene();
      },
      engine::WhileAlive(this, &GameController::AllowActiveScene));
}

void GameController::replay() {
  ResetPlayState();
  // Turn numbers start over with the song: a turn combo kept from the last
  // play would swallow the new play's turns.
  tally.RestartTurns();
  if (musicController) musicController->SetCanStartGame(true);
}

void GameController::LogLevelComplete() {
  if (!session->HasLevel()) return;
  PlayAnalytics::LevelComplete(GameModeName(session->mode()) + "_song_index_" + std::to_string(session->SongIndex()),
                               tally.score);
}

void GameController::NextLevel() {
  gameState = GameState::PRE_GAME_OVER;
  // Logged before NextSong, which can move the session on, so the entry carries the finished
  // song's index.
  LogLevelComplete();
  auto next = session->NextSong();
  SceneFlowServices::PlaySfx("confirmMenu");
  if (!next) {
    GoToHome();
    return;
  }
  // Rising-note free play falls back to plain free play when the next song is not unlocked for it.
  // The mode is read afterwards, so the unlock and the load both use the fallback.
  if (session->mode() == GameMode::FreePlayNoteUp && !next->IsNoteUpUnlocked(GameMode::FreePlay))
    session->SetMode(GameMode::FreePlay);
  const GameMode mode = session->mode();
  if (session->CanUnlockSong()) PlayerDataStore::SetSongUnlocked(mode, next->id, 1);
  if (services.loadSongScene) {
    services.loadSongScene(next, mode);
    return;
  }
  const bool story = session->IsStoryMode();
  StartCoroutine(LoadGameScene(next, mode, session->difficulty(), story && session->IsTryWeek(), story, true, nullptr,
                               true, nullptr));
}

void GameController::PreviousLevel() {
  StartLoadNextLevel();
  gameState = GameState::PRE_GAME_OVER;
  if (session->PreviousSong()) StartCoroutine(LoadReplayScene());
  else GoToHome();
}

void GameController::OnBtnNextClick() {
  if (session->IsClearWeek() && wiring.gameUI) wiring.gameUI->ShowWeekClearScreen();
  else NextLevel();
}

void GameController::OnBtnClearWeekClick() {
  // The week is cleared before moving on, as NextLevel asks the session for the next song.
  session->ClearWeek();
  NextLevel();
}

void GameController::GoToHome() {
  PlayPanelServices::StopBGM();
  StartCoroutine(GoToHomeRoutine());
}

Routine GameController::GoToHomeRoutine() {
  co_await Seconds(GameConfig::ANIM_TIME);
  // The mode is read after the wait; event plays return to the event screen, all others to the
  // mode selection.
  LoadAfterAdvert(session->mode() == GameMode::EventMode ? SCENE_EVENT_REGULAR : SCENE_MODE_SELECT);
}

void GameController::LoadAfterAdvert(const std::string& target) {
  Ref<GameController> self(this);
  PlayPanelServices::Ads().ShowAdsAndLoading(
      true,
      [self, target](bool shown) {
        if (GameController* gc = self.get(); gc && !shown) gc->LoadOutcomeScene(target);
      },
      [self, target] {
        if (GameController* gc = self.get()) gc->LoadOutcomeScene(target);
      });
}

void GameController::ReloadScene() {
  PlayPanelServices::StopBGM();
  LoadOutcomeScene(LevelController::GetSceneGameName());
}

void GameController::DebugSwitchMode(GameMode mode) {
  session->RestartIn(mode, songID);
  StartLoadNextLevel();  // reads the new mode's scene
  // Releases the scene load started above, so the two calls must keep this order.
  ReplayLevel();
}

}  // namespace game
