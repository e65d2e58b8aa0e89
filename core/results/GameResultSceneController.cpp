/*
 * Drives the result scene: it shows the result, game-over or week-clear panel, and turns the
 * buttons into the next song, a replay or the way home. Next asks for a new play through
 * ResultServices, while going home loads a scene from the advertisement callback. A replay instead
 * starts loading the game scene at once but holds its activation, shows the advertisement, may
 * offer a boost, and only then lets the scene in. The paths share playLevel, which may be null,
 * and pendingSceneLoad, which StartLoadNextLevel must set before AllowActiveScene can do anything.
 */
#include "core/results/GameResultSceneController.h"

#include <vector>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/results/ResultServices.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/routines/Routines.h"
#include "engine/text/Guid.h"
#include "online/backup/DataTransaction.h"

namespace game {

namespace {
const char* TrueFalse(bool v) { return v ? "True" : "False"; }

void SetActive(const Ref<GameObject>& go, bool value) {
  if (auto* g = go.get()) g->SetActive(value);
}
}  // namespace

// Without a level the mode counts as FreePlay, so HomeSceneName then leads to the mode selection.
GameMode GameResultSceneController::CurrentMode() const { return playLevel ? playLevel->gameMode : GameMode::FreePlay; }

void GameResultSceneController::Awake() {
  SceneController::Awake();
  ins = this;
}

void GameResultSceneController::Start() {
  SceneController::Start();
  ResultServices::Loading().EndLoading();
  ShowResult();
}

void GameResultSceneController::ShowResult() {
  auto* data = DataTransaction::Instance();
  // With no transaction the play counts as not won, and the activity is pushed with a null
  // recorder.
  const bool won = data && data->IsWin();
  ShowResultScreen();
  ResultServices::Activities().PushPlayActivity(data ? data->matchRecorder : nullptr, won, Guid::NewGuid().ToString());
}

void GameResultSceneController::ShowResultScreen() { SetActive(gGameResult, true); }

void GameResultSceneController::ShowGameOverScreen(Animator* animator) {
  if (animator != nullptr) {
    // The game-over panel plays the given animator instead of its own.
    animator->gameObject()->SetActive(true);
  }
  SetActive(gGameOver, true);
}

void GameResultSceneController::ShowWeekClearScreen() {
  // The seasonal panel needs all four conditions: the event switched on, the panel wired, a week
  // of at least 1 and a hero still locked behind ads. If one fails, for example at week 0, the
  // ordinary panel is shown.
  bool seasonal = GameConfig::EVENT_XMAS >= 1 && gWeekClearXmas.get() != nullptr && playLevel &&
                  playLevel->currentWeek >= 1 && ResultServices::Platform().HasLockedAdUnlockHero();
  SetActive(seasonal ? gWeekClearXmas : gWeekClear, true);
  SetActive(gGameResult, false);
}

void GameResultSceneController::OnBtnNextClick() {
  if (playLevel && playLevel->IsClearWeek()) ShowWeekClearScreen();
  else NextLevel();
}

void GameResultSceneController::OnBtnHomeClick() { StartCoroutine(GoHomeRoutine()); }

void GameResultSceneController::OnBtnReplayClick() { StartCoroutine(ReplayButtonRoutine()); }

void GameResultSceneController::NextLevel() {
  ResultServices::Audio().PlaySFX("confirmMenu", "", -1);
  auto* level = playLevel.get();
  const GameMode mode = CurrentMode();
  // Character tests have no next song, so like a missing level they end at home.
  if (level == nullptr || mode == GameMode::CharacterTest || mode == GameMode::CharacterTestV2) {
    StartCoroutine(GoHomeRoutine());
    return;
  }
  auto song = level->NextSong();
  if (!song) {
    StartCoroutine(GoHomeRoutine());
    return;
  }
  // Drops the level itself back to FreePlay when the next song's note-up mode is still locked.
  // This must come before the request is filled, since request.mode reads level->gameMode again
  // and not the local mode taken earlier.
  if (level->gameMode == GameMode::FreePlayNoteUp && !song->IsNoteUpUnlocked(GameMode::FreePlay))
    level->gameMode = GameMode::FreePlay;
  if (level->CanUnlockSong()) PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, song->id, 1);
  PlaySongRequest request;
  request.song = song;
  request.mode = level->gameMode;
  request.difficulty = level->gameDifficultMode;
  request.isTryWeek = level->IsStoryMode() ? level->isTryWeek : false;
  request.continueGame = level->IsStoryMode();
  ResultServices::PlaySong(request);
}

std::string GameResultSceneController::HomeSceneName() const {
  return CurrentMode() == GameMode::EventMode ? SceneController::SCENE_EVENT_REGULAR
                                              : SceneController::SCENE_MODE_SELECT;
}

Routine GameResultSceneController::GoHomeRoutine() {
  ResultServices::Audio().StopBGM();
  ResultServices::Loading().StartLoadingIcon();
  co_await Seconds(ResultServices::Loading().IconAnimTime());
  // Held as a string of its own and copied into the callback, which therefore needs neither this
  // controller nor the level when the advertisement ends.
  const std::string home = HomeSceneName();
  switch (CurrentMode()) {
    case GameMode::BouncewayFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::CharacterTest:
    case GameMode::Food:
    case GameMode::CharacterTestV2:
      // These modes forget their event on the way home; EventMode falls to the default and keeps
      // its id.
      if (playLevel) playLevel->eventId = std::string();
      break;
    default: break;
  }
  ResultServices::Ads().ShowAdsAndLoading(true, [home](bool) { SceneManager::LoadScene(home); });
}

void GameResultSceneController::StartLoadNextLevel() {
  // A load already pending is kept, so a repeated press does not start a second one.
  if (pendingSceneLoad) return;
  pendingSceneName = LevelController::GetSceneGameName();
  pendingSceneLoad = SceneManager::LoadSceneAsync(pendingSceneName);
  // Keeps the loaded scene from taking over until AllowActiveScene sets this back to true.
  if (pendingSceneLoad) pendingSceneLoad->allowSceneActivation = false;
}

void GameResultSceneController::ReplayLevel() {
  auto song = playLevel ? playLevel->ReplaySong() : nullptr;
  if (song) StartCoroutine(ReplayWithAdsRoutine());
  else StartCoroutine(GoHomeRoutine());
}

Routine GameResultSceneController::ReplayWithAdsRoutine() {
  ResultServices::Loading().StartLoading();
  co_await Seconds(GameConfig::ANIM_TIME);
  ResultServices::Audio().StopBGM();
  // The callback may run after this controller is destroyed, so it goes through a Ref and does
  // nothing once that is empty.
  Ref<GameResultSceneController> self(this);
  ResultServices::Ads().ShowAdsAndLoading(true, [self](bool) {
    if (auto* c = self.get()) c->NextLevelCorFinish();
  });
}

void GameResultSceneController::NextLevelCorFinish() {
  const bool won = DataTransaction::Instance() && DataTransaction::Instance()->IsWin();
  DebugLogger::LogInfo(std::string("NextLevelCorFinish :: isWin = ") + TrueFalse(won) +
                       " -- isReplayPress = " + TrueFalse(isReplayPress));
  std::vector<BoostType> candidates;
  // A boost is offered only for a lost play replayed by the button. Health needs just its flag
  // unset; the other two also need the level to hold the item.
  if (!won && isReplayPress) {
    auto* level = playLevel.get();
    if (!BoostState::Flag(BoostType::Health)) candidates.push_back(BoostType::Health);
    if (level && level->HasGhostTappingItem() && !BoostState::Flag(BoostType::GhostTap))
      candidates.push_back(BoostType::GhostTap);
    if (level && level->HasLuckyStarBoostItem() && !BoostState::Flag(BoostType::LuckyStar))
      candidates.push_back(BoostType::LuckyStar);
  }
  if (!candidates.empty()) {
    // The pick indexes the list directly, so the upper bound has to be exclusive: two candidates
    // give 0 or 1.
    const int pick = Random::Range(0, static_cast<int>(candidates.size()));
    // The loading overlays are closed before the popup opens, and the return leaves the new scene
    // held until AllowActiveScene is called.
    ResultServices::Loading().EndLoading();
    ResultServices::Loading().EndLoadingIcon();
    ShowBoostItemAutoUse(candidates[static_cast<size_t>(pick)]);
    return;
  }
  AllowActiveScene();
}

void GameResultSceneController::ShowBoostItemAutoUse(BoostType type) {
  switch (type) {
    case BoostType::LuckyStar: SetActive(itemLuckyStarBoostUseAutoPopup, true); break;
    case BoostType::GhostTap: SetActive(itemGhostTappingBoostUseAutoPopup, true); break;
    case BoostType::Health: SetActive(itemBoostUseAutoPopup, true); break;
    default: break;
  }
}

void GameResultSceneController::AllowActiveScene() {
  // A popup may call this without a replay having started a load.
  if (!pendingSceneLoad) {
    Debug::LogWarning("AllowActiveScene without a pending scene load");
    return;
  }
  const GameMode mode = CurrentMode();
  if (mode == GameMode::FreePlayLandscape || mode == GameMode::FreePlayNoteUpLandscape) {
    ResultServices::Platform().SetScreenOrientation(pendingSceneName);
    ResultServices::Loading().StartLoading();
    // Landscape modes turn the screen first and let the scene in a second later; the delayed call
    // holds its own copy of the load, not this controller.
    auto load = pendingSceneLoad;
    Routines::RunAfter(1.0f, [load] { load->allowSceneActivation = true; });
    return;
  }
  pendingSceneLoad->allowSceneActivation = true;
}

// The play is gone by now: the result replays the song the level keeps. As
// the pause screen's replay does, the boosts armed so far are cleared first;
// a lost play's replay may then offer one for the new play.
Routine GameResultSceneController::ReplayButtonRoutine() {
  BoostState::ResetBoosts();
  ResultServices::Audio().StopBGM();
  ResultServices::Loading().StartLoadingIcon();
  // Loading starts ahead of the wait, so the icon's animation time is already spent on it.
  StartLoadNextLevel();
  co_await Seconds(ResultServices::Loading().IconAnimTime());
  ReplayLevel();
}

GameResultSceneController::GameResultSceneController() = default;
GameResultSceneController::GameResultSceneController(const GameResultSceneController&) = default;
GameResultSceneController::~GameResultSceneController() = default;

}  // namespace game
