/*
 * Fills the task panel, then carries a tapped Play through to the loading of a scene. Showing a
 * task stores it with its challenge and lock and writes the starting mode into the shared
 * LevelController, which the tab methods overwrite later. Play passes the lock, song and rewarded
 * advertisement checks, selects the task for the run, sets up the level and leaves the rest to a
 * coroutine. That coroutine and the scene loader give up through one shared routine, so the
 * loading cover and the run's selection are undone together.
 */
#include "progression/achievements/ChallengeAchievementDetail.h"

#include <algorithm>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/WhileAlive.h"
#include "engine/scenes/SceneManager.h"
#include "misc/analytics/AnalyticsHub.h"
#include "ui/helpers/UIUtility.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {

// An unset or dead reference is skipped, so a layout may lack the object.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

void SetChallengeMode(GameMode mode) {
  if (LevelController* level = LevelController::ins) level->gameModeChallenge = mode;
}

void EndLoading() {
  if (SceneLoading* loading = SceneLoading::Instance()) loading->EndLoading();
}

}  // namespace

void ChallengeAchievementDetail::Show(ChallengePtr shownChallenge, ChallengeAchievementPtr task) {
  // Read before the call below moves the pointer away: arguments have no fixed order of
  // evaluation, and a moved-from pointer is empty. No challenge counts as not locked.
  const bool shownLocked = shownChallenge && shownChallenge->Locked();
  Show(std::move(shownChallenge), std::move(task), shownLocked);
}

// Members are set first because the rest reads them, not the moved-from parameters. The lock is
// stored as passed and never worked out again here, so it can differ from what the challenge
// itself would answer.
void ChallengeAchievementDetail::Show(ChallengePtr shownChallenge, ChallengeAchievementPtr task, bool shownLocked) {
  challenge = std::move(shownChallenge);
  locked = shownLocked;
  achievement = std::move(task);
  txtDescription->text = achievement->Description();
  txtTitle->text = achievement->ShownTitle();
  adsIcon->SetActive(achievement->HasGotOverByAds(challenge->id));
  gameObject()->SetActive(true);
  imgIcon->sprite = achievement->SongIcon();
  UIUtility::FitHeightToSprite(imgIcon.get());
  const std::vector<GameMode> modes = achievement->GameModes();

  // The first offered mode is the starting choice. It must be written before MarkTabs, which reads
  // it back from the level. With modes {FreePlayNoteUp, BouncewayFreePlay}, two tabs stay visible
  // and the note-up one is marked active.
  SetChallengeMode(modes.front());
  const auto offers = [&](GameMode m) { return std::find(modes.begin(), modes.end(), m) != modes.end(); };
  if (TabHeader* t = noteDownButton.get()) t->gameObject()->SetActive(offers(GameMode::FreePlay));
  if (TabHeader* t = noteUpButton.get()) t->gameObject()->SetActive(offers(GameMode::FreePlayNoteUp));
  if (TabHeader* t = bouncewayButton.get()) t->gameObject()->SetActive(offers(GameMode::BouncewayFreePlay));
  if (TabHeader* t = shootingGameButton.get()) t->gameObject()->SetActive(offers(GameMode::FreePlayShottingGame));
  MarkTabs();
  // One value is compared with each marker, so at most one shows: hard turns on the third and
  // turns the other three off.
  const Difficulty d = achievement->DifficultMode();
  SetShown(gameDificultModeEasy, d == Difficulty::easy);
  SetShown(gameDificultModeNormal, d == Difficulty::normal);
  SetShown(gameDificultModeHard, d == Difficulty::hard);
  SetShown(gameDificultModeHell, d == Difficulty::hell);
}

// Visibility is decided in Show; this sets only the active look. Without a level the mode falls
// back to FreePlay, so the note-down tab is marked.
void ChallengeAchievementDetail::MarkTabs() {
  const GameMode mode = LevelController::ins ? LevelController::ins->gameModeChallenge : GameMode::FreePlay;
  const auto mark = [](const engine::Ref<TabHeader>& tab, bool active) {
    if (TabHeader* t = tab.get()) t->setActive(active);
  };
  mark(noteDownButton, mode == GameMode::FreePlay);
  mark(noteUpButton, mode == GameMode::FreePlayNoteUp);
  mark(bouncewayButton, mode == GameMode::BouncewayFreePlay);
  mark(shootingGameButton, mode == GameMode::FreePlayShottingGame);
}

void ChallengeAchievementDetail::SelectNoteDownMode() { SetChallengeMode(GameMode::FreePlay); }
void ChallengeAchievementDetail::SelectNoteUpMode() { SetChallengeMode(GameMode::FreePlayNoteUp); }
void ChallengeAchievementDetail::SelectBouncewayMode() { SetChallengeMode(GameMode::BouncewayFreePlay); }
void ChallengeAchievementDetail::SelectShootingGameMode() { SetChallengeMode(GameMode::FreePlayShottingGame); }

void ChallengeAchievementDetail::OnPlayButtonClicked() {
  if (!achievement || !challenge) return;
  // A locked challenge's tasks can be read, not played.
  if (locked) {
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Pass a challenge before this one to play it"));
    return;
  }
  // A song this device does not list cannot start; nothing is selected or switched.
  if (!achievement->HasSong()) {
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Download this task's song to play it"));
    return;
  }
  // A task not got over by an advertisement starts at once. One that was costs another
  // advertisement on each play.
  if (!achievement->HasGotOverByAds(challenge->id)) {
    PlayChallenge();
    return;
  }
  DebugLogger::LogInfo("REQUIRE ADS!!!");
  // The callbacks may run after the panel is gone, so they hold a checked reference. The ids are
  // copied as strings, which lets the report go out even when there is no panel left to start the
  // play.
  engine::Ref<ChallengeAchievementDetail> self(this);
  const std::string challengeId = challenge->id, taskId = achievement->id;
  SceneFlowServices::Ads().ShowRewardedAd(
      [self, challengeId, taskId] {
        // Reported once the advertisement paid, not when it was asked for.
        AnalyticsHub::Instance().ChallengeEvent->OnWatchAdsToPlay(challengeId, taskId);
        if (ChallengeAchievementDetail* panel = self.get()) panel->PlayChallenge();
      },
      [] {
        DebugLogger::LogInfo("No ads avaiable now");
        SceneFlowServices::ShowToast(
            SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
      },
      nullptr, true);
}

void ChallengeAchievementDetail::PlayChallenge() {
  // Selected first: a start that fails at once clears the selection again.
  challenge->SelectForPlay(achievement);
  StartChallenge(achievement);
}

void ChallengeAchievementDetail::StartChallenge(const ChallengeAchievementPtr& task) {
  if (LevelController* level = LevelController::ins) {
    level->gameDifficultMode = task->DifficultMode();
    level->isSwapCharacter = false;
    // The level is started as Challenge whatever tab was chosen; the tab's mode stays apart in
    // gameModeChallenge. The difficulty and the character flag are set before this call so that
    // the start finds them in place.
    level->StartGame(GameMode::Challenge, task->SongId(), false);
  }
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  SceneFlowServices::PlaySfx("confirmMenu");
  if (SceneLoading* loading = SceneLoading::Instance()) loading->StartLoading();
  // Started after the cover is asked for, since every failure inside the coroutine ends that cover
  // again.
  StartCoroutine(PrepareChallengeGame(task->SongId()));
  AnalyticsHub::Instance().ChallengeEvent->OnStartedChallenge(challenge ? challenge->id : std::string(), task->id);
}

// The id is taken by value so that the coroutine keeps its own copy across its waits; a reference
// could outlive the string it names.
engine::Routine ChallengeAchievementDetail::PrepareChallengeGame(std::string songId) {
  const auto song = LevelController::ins ? LevelController::ins->GetSong(songId) : nullptr;
  co_await engine::Seconds(GameConfig::ANIM_TIME);
  // Checked only after the wait, so a missing song also keeps the cover up for ANIM_TIME before
  // the start is dropped.
  if (!song) {
    // A task whose song the game does not list cannot be played.
    AbandonStart();
    co_return;
  }
  if (!song->isIncludeInBuild) {
    const std::shared_ptr<ISongDownloader> downloader = SceneFlowServices::Downloader();
    engine::Routine fetch = downloader->CheckAndDownloadMap(song, true, true, nullptr);
    co_await std::move(fetch);
    // Success is judged by asking the downloader whether the song is loaded, not by the end of the
    // fetch, which a failed download reaches too.
    if (!downloader->IsLoaded(*song)) {
      SceneController::DownloadSongFailPopup(*song);
      AbandonStart();
      co_return;
    }
  }
  // Two cases go straight to the scene: fewer plays than the threshold, and a task whose play
  // already cost a rewarded advertisement. The comparison is strict, so a count equal to the
  // threshold takes the advertisement path.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS ||
      (achievement && challenge && achievement->HasGotOverByAds(challenge->id))) {
    LoadChallengeScene();
    co_return;
  }
  engine::Ref<ChallengeAchievementDetail> self(this);
  SceneFlowServices::Ads().ShowAdsAndLoading(
      false,
      [self](bool shown) {
        // With nothing shown, the scene is loaded from here. With shown true this callback does
        // nothing, which keeps it from starting a second load.
        if (ChallengeAchievementDetail* panel = self.get(); panel && !shown) panel->LoadChallengeScene();
      },
      engine::WhileAlive(this, &ChallengeAchievementDetail::LoadChallengeScene));
}

void ChallengeAchievementDetail::AbandonStart() {
  EndLoading();
  BaseChallenge::ClearPlaying();
}

// The name is checked before loading, because by now the cover is up and the task selected, and
// both must be undone if no scene follows. On success neither is touched here.
void ChallengeAchievementDetail::LoadChallengeScene() {
  const std::string scene = LevelController::GetSceneGameChallengeName();
  if (!engine::SceneManager::IsRegistered(scene)) {
    engine::Debug::LogWarning("No challenge scene " + scene + " in this build");
    AbandonStart();
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("This challenge mode is not in this version yet"));
    return;
  }
  engine::SceneManager::LoadSceneAsync(scene);
}

}  // namespace game
