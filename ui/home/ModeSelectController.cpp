/*
 * Runs the mode hub: a button picks a game mode, and the hub opens the matching list or loads a
 * scene. Mode buttons go through OpenMode into OpenSubScreen, which saves the mode to settings so
 * that BeforeSubScreenShown can read it back as the panel opens. Story play is a coroutine that
 * prepares the first song of the current week; the advert route awaits the same coroutine but
 * holds the scene change until the advert has ended. isLoadingGame is the shared gate: it goes up
 * when a load begins, and many buttons ignore taps while it is up.
 */
#include "ui/home/ModeSelectController.h"

#include <vector>

#include "base/audio/AudioManager2.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflect/EnumTable.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "misc/analytics/AnalyticsHub.h"
#include "ui/home/HomeServices.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"
#include "ui/selection/SelectCharacterViewUI.h"

namespace game {

namespace {
// The sub-screen the hub should open when it next starts. It belongs to the run, not to the
// controller, so it can be set before the hub's scene exists.
struct PreSubsceneOfRun {
  std::optional<std::string> name;
};

void StopBGM() {
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
}
void RaiseLoading() {
  if (auto* loading = SceneLoading::Instance()) loading->StartLoading();
}
void EndLoading() {
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
}
void SetMode(GameMode mode) {
  if (LevelController* level = LevelController::ins) level->SetGameMode(mode);
}
void Activate(const Ref<GameObject>& go) {
  if (GameObject* g = go.get()) g->SetActive(true);
}

// The modes a sub-screen shows, its own first: the song list serves free play
// and the hop mode alike, so the name alone cannot say which to reopen.
std::vector<GameMode> ModesOfSubScreen(const std::string& name) {
  using enum GameMode;
  if (name == "StoryMode") return {StoryMode};
  if (name == "StoryModeNoteUp") return {StoryModeNoteUp};
  // The first mode is the default and the rest count only when remembered: a saved
  // BouncewayFreePlay reopens this list in that mode, any other saved mode gives FreePlay.
  if (name == "FreePlay") return {FreePlay, BouncewayFreePlay};
  if (name == "FreePlayLandscape") return {FreePlayLandscape};
  if (name == "FreePlayNoteUp") return {FreePlayNoteUp};
  if (name == "FreePlayShotting") return {FreePlayShottingGame};
  if (name == "TwoDrummel") return {TwoDrummel};
  if (name == "CharacterTest") return {CharacterTestV2, CharacterTest};
  if (name == "Challenge") return {Challenge};
  if (name == "PracticeFreePlay") return {PracticeFreePlay};
  // Names without a mode, such as "character" or a "search_" name, end here. The callers then
  // leave both the current mode and the saved one as they are.
  return {};
}
}  // namespace

std::string ModeSelectController::SubScreenModeKey() { return SCENE_MODE_SELECT + "subSceneMode"; }

// Saved as the mode's name, which BeforeSubScreenShown parses back.
void ModeSelectController::RememberMode(GameMode mode) {
  engine::Settings::SetString(SubScreenModeKey(), engine::EnumTable<GameMode>::ToString(mode));
}

// Returns a reference into the run's state, so callers set and clear the name through it.
std::optional<std::string>& ModeSelectController::PreSubscene() {
  return engine::GameRun::Part<PreSubsceneOfRun>().name;
}

// These names must match the strings OpenSubScreen and ModesOfSubScreen compare with; a name
// changed here alone would open no list and set no mode.
std::string ModeSelectController::SubScreenName(ModeSubScreen s) {
  switch (s) {
    case ModeSubScreen::StoryMode: return "StoryMode";
    case ModeSubScreen::FreePlay: return "FreePlay";
    case ModeSubScreen::FreePlayLandscape: return "FreePlayLandscape";
    case ModeSubScreen::FreePlayShotting: return "FreePlayShotting";
    case ModeSubScreen::TwoDrummel: return "TwoDrummel";
    case ModeSubScreen::CharacterTest: return "CharacterTest";
    case ModeSubScreen::StoryModeNoteUp: return "StoryModeNoteUp";
    case ModeSubScreen::Challenge: return "Challenge";
    case ModeSubScreen::PracticeFreePlay: return "PracticeFreePlay";
    case ModeSubScreen::character: return "character";
  }
  return {};
}

void ModeSelectController::RemapRefs(const RefRemap& remap) {
  SceneController::RemapRefs(remap);
  remap(screenContainer);
  remap(selectMode);
  remap(weekSelect);
  remap(achievement);
  remap(freePlayController);
  remap(leaderboardScreenPrefab);
  remap(leaderboardScreen);
  remap(playerPPRankingPPScreenPrefab);
  remap(playerPPRankingScreen);
  remap(selectCharacterViewUI);
  remap(eventButtonText);
  remap(eventButtonDescription);
}

void ModeSelectController::Awake() {
  SceneController::Awake();
  // Set in Awake so that other objects can reach the hub through ins by the time Start methods
  // run.
  ins = this;
  if (LevelController* level = LevelController::ins) level->eventId = std::string();
}

void ModeSelectController::OnDestroy() {
  // If another hub has already taken ins in its own Awake, the old hub's destruction must not
  // clear it.
  if (ins == this) ins = nullptr;
}

void ModeSelectController::Start() {
  SceneController::Start();
  EndLoading();
  if (auto* icon = SceneLoadingIcon::Instance()) icon->EndLoading();
  HomeServices::CheckForUpdate();
  // With no sub-screen open the hub rests in story mode, whatever mode was played before. This
  // comes ahead of the requested sub-screen below, which then sets its own.
  if (currentSubScreen.empty()) SetMode(GameMode::StoryMode);
  if (std::optional<std::string>& pre = PreSubscene()) {
    // The name is copied and the slot emptied before opening. OpenSubScreen takes a reference,
    // which reset would leave dangling, and a name left in the slot would open again at the next
    // start.
    const std::string name = *pre;
    pre.reset();
    OpenSubScreen(name);
  }
  HomeServices::CheckPlayerInfoCloud();
}

void ModeSelectController::ReportMenuClick(const std::string& label) {
  AnalyticsHub::Instance().NavigationMenu->OnClick(label);
}

// Common path of the mode buttons. The mode is set at once and also kept in chosenMode_, which
// OpenSubScreen saves and clears. Without a mode, as for the two story buttons, OpenSubScreen
// falls back to the sub-screen's first mode.
void ModeSelectController::OpenMode(std::optional<GameMode> mode, const std::string& subScreen,
                                    const std::string& label, bool ignoredWhileLoading) {
  if (ignoredWhileLoading && isLoadingGame) return;
  if (mode) SetMode(*mode);
  chosenMode_ = mode;
  OpenSubScreen(subScreen);
  ReportMenuClick(label);
}

void ModeSelectController::OnClickStoryMode() { OpenMode(std::nullopt, "StoryMode", "StoryMode", false); }
void ModeSelectController::OnClickStoryModeNoteUp() { OpenMode(std::nullopt, "StoryModeNoteUp", "NoteUp", false); }
void ModeSelectController::OnClickFreePlayNoteUp() {
  OpenMode(GameMode::FreePlayNoteUp, "FreePlayNoteUp", "FreePlayNoteUp", true);
}
void ModeSelectController::OnClickFreePlay() { OpenMode(GameMode::FreePlay, "FreePlay", "FreePlay", true); }
void ModeSelectController::OnClickFreePlayLandscape() {
  OpenMode(GameMode::FreePlayLandscape, "FreePlayLandscape", "FreePlayLandscape", true);
}
void ModeSelectController::OnClickFreePlayShottingGame() {
  OpenMode(GameMode::FreePlayShottingGame, "FreePlayShotting", "Shotting", true);
}
void ModeSelectController::OnClickFreePlayTwoDrummel() {
  OpenMode(GameMode::TwoDrummel, "TwoDrummel", "TwoDrummel", true);
}
void ModeSelectController::OnClickFreePlayBounceway() {
  // Shares the "FreePlay" sub-screen with OnClickFreePlay, so the mode passed here is what tells
  // the two apart in the saved setting.
  OpenMode(GameMode::BouncewayFreePlay, "FreePlay", "Bounce way", true);
}
void ModeSelectController::OnClickPracticeFreePlay() {
  OpenMode(GameMode::PracticeFreePlay, "PracticeFreePlay", "PracticeFreePlay", true);
}
void ModeSelectController::OnClickCharacterTestMode() {
  OpenMode(GameMode::CharacterTest, "CharacterTest", "Character test", true);
}
void ModeSelectController::OnClickCharacterTestV2Mode() {
  OpenMode(GameMode::CharacterTestV2, "CharacterTest", "Character test V2", true);
}
void ModeSelectController::OnChallengeMenuClicked() { OpenMode(GameMode::Challenge, "Challenge", "Challenge", true); }

void ModeSelectController::OnClickFoodMode() {
  if (isLoadingGame) return;
  // The plates deal songs that play without a download: none, no table.
  LevelController* level = LevelController::ins;
  std::shared_ptr<game::SongData> catalogue = level ? level->SongData() : nullptr;
  // A missing level gives an empty catalogue and leaves here too, so level is not null below.
  if (!catalogue || catalogue->listSongOffline().empty()) {
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kNoOfflineSongText));
    return;
  }
  // Raised only after the song check: an early return with the flag up would leave the hub deaf to
  // taps.
  isLoadingGame = true;
  // Straight into the field: the song list stays the previous mode's; the run starts afresh.
  level->gameMode = GameMode::Food;
  level->currentScore = 0;
  level->numRevival = 0;
  StopBGM();
  RaiseLoading();
  LoadScene(LevelController::GetSceneGameName());
  ReportMenuClick("Food Mode");
}

void ModeSelectController::OnClickMusicLoop() {
  if (isLoadingGame) return;
  // The flag stays up after this method, so a second tap cannot start another load while the scene
  // changes.
  isLoadingGame = true;
  StopBGM();
  LoadScene(SCENE_GAME_MUSIC_LOOP);
  ReportMenuClick("Music Loop");
}

void ModeSelectController::OnClickRegularEvent() {
  if (isLoadingGame) return;
  isLoadingGame = true;
  LoadScene(SCENE_EVENT_REGULAR);
}

void ModeSelectController::OnClickEvent(const std::string& scene) {
  // Only a scene of this game: a name from data never loads anything else.
  if (!SceneManager::IsRegistered(scene)) {
    Debug::LogWarning("No event scene " + scene);
    return;
  }
  LoadScene(scene);
  ReportMenuClick("OnClickEvent_" + scene);
}

void ModeSelectController::OnClickHome() { LoadScene(SCENE_HOME); }

void ModeSelectController::OnClickLeaderBoard() {
  // The screen is built from its prefab at the first tap and kept; later taps only activate it.
  // With neither a screen nor a prefab, Activate gets an empty reference and does nothing.
  if (leaderboardScreen == nullptr && leaderboardScreenPrefab != nullptr) {
    GameObject* copy = Object::Instantiate(leaderboardScreenPrefab.get(), screenContainer.get(), false);
    if (auto* t = copy->transform()) {
      t->localPosition = Vector3(0, 0, 0);
      t->localScale = Vector3(1, 1, 1);
    }
    leaderboardScreen = copy;
  }
  Activate(leaderboardScreen);
}

void ModeSelectController::OnClickPlayerPPRankingButton() {
  // Built once and reused, in the same way as the leaderboard.
  if (playerPPRankingScreen == nullptr && playerPPRankingPPScreenPrefab != nullptr) {
    GameObject* copy = Object::Instantiate(playerPPRankingPPScreenPrefab.get(), screenContainer.get(), false);
    if (auto* t = copy->transform()) {
      t->localPosition = Vector3(0, 0, 0);
      t->localScale = Vector3(1, 1, 1);
    }
    playerPPRankingScreen = copy;
  }
  Activate(playerPPRankingScreen);
}

void ModeSelectController::BeforeSubScreenShown(const std::string& name) {
  // Every list reads the mode as it wakes, so the mode is set first: the one
  // its control chose (kept over a restart) where the sub-screen shows it,
  // else the sub-screen's own. Left from before, the heading and bests would
  // read as another mode's. The sub-screen's own mode follows once it shows.
  const std::vector<GameMode> modes = ModesOfSubScreen(name);
  if (modes.empty()) return;
  // A setting that is missing or names no known mode parses to none, and the sub-screen's first
  // mode is used.
  const std::optional<GameMode> chosen =
      engine::EnumTable<GameMode>::Parse(engine::Settings::GetString(SubScreenModeKey(), ""));
  // With BouncewayFreePlay saved, "FreePlay" starts from FreePlay and the loop changes it to
  // BouncewayFreePlay; "TwoDrummel" finds no match and stays TwoDrummel.
  GameMode mode = modes.front();
  for (GameMode m : modes)
    if (chosen && m == *chosen) mode = m;
  SetMode(mode);
}

// Story and note-up story share one week panel, so its heading is rewritten at each opening. The
// label is found by the child name "Heading"; without it nothing changes.
void ModeSelectController::HeadWeekPanel(const std::string& heading) {
  WeekSelect* w = weekSelect.get();
  Transform* t = w ? w->transform()->Find("Heading") : nullptr;
  Text* text = t ? t->gameObject()->GetComponent<Text>() : nullptr;
  if (!text) return;
  text->text = heading;
  if (auto* translated = text->GetComponent<TextTranslatorUI>()) {
    // The translator works from its own source text, so that must change along with the shown one,
    // or the next translation would bring back the old heading.
    translated->originText = heading;
    translated->OnUpdateTextLandguage();
  }
}

// Saves the mode, lets the base class open the panel, then sets the mode and shows the shared
// lists by the sub-screen's name. The saving comes first because BeforeSubScreenShown reads the
// setting. An empty name saves nothing, so the earlier choice stands.
void ModeSelectController::OpenSubScreen(const std::string& name) {
  // A sub-screen named (not reopened) shows the mode its control chose, or its own.
  if (!name.empty())
    if (const std::vector<GameMode> modes = ModesOfSubScreen(name); !modes.empty())
      RememberMode(chosenMode_.value_or(modes.front()));
  // A choice serves one opening. Kept longer, a bounceway tap would still decide the mode when a
  // banner later opens "FreePlay".
  chosenMode_.reset();
  SceneController::OpenSubScreen(name);
  if (GameObject* a = achievement.get()) a->SetActive(false);
  // Read after the base call and from the member, not the argument, so the branches below follow
  // the sub-screen that is really current.
  const std::string& s = currentSubScreen;
  // A mode whose list is a screen of its own (shooting) already showed it:
  // the plain list behind it would be met on its way back, in that mode.
  auto freePlay = [this, &s] {
    // Looks for another panel bearing the sub-screen's name; finding one means the shared song
    // list stays as it is.
    for (const Ref<GameObject>& panel : subScenes)
      if (GameObject* g = panel.get(); g && g->name == s && g != freePlayController.get()) return;
    Activate(freePlayController);
  };
  if (s == "StoryMode") {
    // The mode is set before the panel is activated, since the lists read it as they wake.
    SetMode(GameMode::StoryMode);
    if (WeekSelect* w = weekSelect.get()) w->gameObject()->SetActive(true);
    HeadWeekPanel("STORY MODE");
  } else if (s == "StoryModeNoteUp") {
    SetMode(GameMode::StoryModeNoteUp);
    if (WeekSelect* w = weekSelect.get()) w->gameObject()->SetActive(true);
    HeadWeekPanel("NOTE UP STORY");
  } else if (s == "FreePlay") {
    SetMode(GameMode::FreePlay);
    freePlay();
  } else if (s == "FreePlayLandscape") {
    SetMode(GameMode::FreePlayLandscape);
    freePlay();
  } else if (s == "FreePlayNoteUp") {
    SetMode(GameMode::FreePlayNoteUp);
    freePlay();
  } else if (s == "FreePlayShotting") {
    SetMode(GameMode::FreePlayShottingGame);
    freePlay();
  } else if (s == "TwoDrummel") {
    SetMode(GameMode::TwoDrummel);
    freePlay();
  } else if (s == "character") {
    if (SelectCharacterViewUI* view = selectCharacterViewUI.get()) {
      view->gameObject()->SetActive(true);
      view->Open();
    }
  } else if (s == "CharacterTest") {
    SetMode(GameMode::CharacterTestV2);
    freePlay();
  } else if (s == "Challenge") {
    // Only the mode is set here; the shared song list is not raised for this sub-screen.
    SetMode(GameMode::Challenge);
  } else if (s == "PracticeFreePlay") {
    SetMode(GameMode::PracticeFreePlay);
    freePlay();
  } else if (s.rfind("search_", 0) == 0) {
    // The search route sets no mode, so the list opens in whichever mode is current.
    freePlay();
    // "search_" is seven characters long, so "search_abc" searches for "abc". The text is cut out
    // before the sub-screen closes, because s refers to currentSubScreen.
    if (startSearchSong) startSearchSong(freePlayController.get(), s.substr(7));
    OnCloseSubScreen();
  }
}

std::shared_ptr<Song> ModeSelectController::FirstSongOfCurrentWeek() const {
  LevelController* level = LevelController::ins;
  if (!level) return nullptr;
  auto songs = level->GetWeekSong(level->currentWeek);
  if (songs.empty()) {
    // A week without songs has nothing to play: say so and stay.
    Debug::LogWarning("Week " + std::to_string(level->currentWeek) + " has no songs to play");
    return nullptr;
  }
  return songs.front();
}

void ModeSelectController::OnClickStartStoryMode() {
  LevelController* level = LevelController::ins;
  // The lock is checked for the current mode and week together, as a week is unlocked per mode.
  if (isLoadingGame || !level || !level->IsWeekUnlocked(level->gameMode, level->currentWeek)) return;
  // Stamped before any preparation, so the time counts from the tap.
  level->timeStartLoadGame = Time::realtimeSinceStartup();
  StartStoryPlay(false, true, nullptr, nullptr);
}

// False means the week has no song and nothing began. True says only that the coroutine started;
// whether the song came through is known later, when onLoadedSceneCb runs.
bool ModeSelectController::StartStoryPlay(bool isTryWeek, bool isChangeSceneAfterLoaded,
                                          std::function<void()> onLoadedSceneCb,
                                          std::function<void(float)> onProgress) {
  auto song = FirstSongOfCurrentWeek();
  if (!song) return false;
  StartCoroutine(StoryPlayRoutine(song, isTryWeek, isChangeSceneAfterLoaded, std::move(onLoadedSceneCb),
                                  std::move(onProgress), std::make_shared<bool>(false)));
  return true;
}

// Prepares the song and reports through the shared prepared flag, which turns true only in the
// loaded callback. Arguments are taken by value because the coroutine goes on after its caller has
// returned, when references could be dead.
Routine ModeSelectController::StoryPlayRoutine(std::shared_ptr<Song> song, bool isTryWeek,
                                               bool isChangeSceneAfterLoaded, std::function<void()> onLoadedSceneCb,
                                               std::function<void(float)> onProgress, std::shared_ptr<bool> prepared) {
  StopBGM();
  SceneFlowServices::PlaySfx("confirmMenu");
  RaiseLoading();
  isLoadingGame = true;
  LevelController* level = LevelController::ins;
  const GameMode mode = level ? level->gameMode : GameMode::StoryMode;
  // Without a week selector the song is prepared at normal difficulty.
  const Difficulty difficulty = selectMode != nullptr ? selectMode->currentDifficultMode : Difficulty::normal;
  HomeServices::DesignEvent("StoryMode:PlaySong:" + song->id);
  // The level has the song once the preparation came through.
  std::function<void()> loaded = [prepared, onLoadedSceneCb] {
    *prepared = true;
    if (onLoadedSceneCb) onLoadedSceneCb();
  };
  Routine prepare = LoadGameScene(song, mode, difficulty, isTryWeek, false, isChangeSceneAfterLoaded, loaded, false,
                                  std::move(onProgress));
  co_await std::move(prepare);
  if (!*prepared) {
    // The chart did not come: the hub answers taps again.
    isLoadingGame = false;
    // Both flags have to go down, or the hub would still count itself as loading after a failed
    // preparation.
    isLoadingScene = false;
  }
}

void ModeSelectController::OnClickTryWeekWithAds() {
  StartCoroutine(TryWeekWithAdsRoutine());
  ReportMenuClick("Unlock week");
}

// Lets the player earn the current week by watching an advert while its first song is prepared.
// The scene opens only when both have succeeded.
Routine ModeSelectController::TryWeekWithAdsRoutine() {
  // Held by a shared pointer because OnLoadProgress calls shared_from_this, which needs an
  // existing shared owner.
  auto state = std::make_shared<TryWeekAdState>(this);
  auto song = FirstSongOfCurrentWeek();
  if (!song) co_return;
  StopBGM();
  isLoadingGame = true;
  RaiseLoading();
  auto prepared = std::make_shared<bool>(false);
  TryWeekAdState* run = state.get();
  // The second false holds back the scene change: the song may be ready long before the advert is
  // over.
  Routine prepare = StoryPlayRoutine(
      song, false, false, nullptr, [run](float p) { run->OnLoadProgress(p); }, prepared);
  co_await std::move(prepare);
  {
    // No ad was asked for when the preparation failed before any progress.
    Wait outcome = Until([run, prepared] { return run->isCloseAds || (!*prepared && !run->isShowAds); });
    // Once an advert has been asked for, only its end releases this wait, even if the preparation
    // failed meanwhile. A preparation that failed before any request passes at once.
    co_await outcome;
  }
  // A failed or skipped advert has lowered isLoadingGame through EndWithToast, so a prepared song
  // alone does not open the scene.
  if (isLoadingGame && *prepared) {
    LoadScene(LevelController::GetSceneGameName());
    HomeServices::DesignEvent("StoryMode:PlaySong:" + song->id);
  } else if (isLoadingGame) {
    // Watched, but nothing to play: the week stays unlocked, the hub answers again.
    isLoadingGame = false;
    EndLoading();
  }
}

void ModeSelectController::TryWeekAdState::OnLoadProgress(float percent) {
  // Progress arrives many times but asks for one advert: 0 and 0.005 are passed over, 0.02 makes
  // the request, and 0.5 finds isShowAds already set.
  if (percent < 0.01f || isShowAds) return;
  isShowAds = true;
  // The ad may end after the attempt's routine: the handlers keep the state.
  auto self = shared_from_this();
  SceneFlowServices::Ads().ShowRewardedAd([self] { self->OnAdRewarded(); }, [self] { self->OnAdFailed(); },
                                          [self] { self->OnAdSkipped(); }, true);
}

void ModeSelectController::TryWeekAdState::OnAdRewarded() {
  // Set before the level check, so the waiting routine is released even when there is no level to
  // unlock a week in.
  isCloseAds = true;
  LevelController* level = LevelController::ins;
  if (!level) return;
  // The event name ends in the week's number: week 3 in story mode gives
  // "WeekSelect:UnlockWeek:3".
  const std::string prefix =
      level->gameMode == GameMode::StoryModeNoteUp ? "WeekSelect:NoteUpUnlockWeek:" : "WeekSelect:UnlockWeek:";
  HomeServices::DesignEvent(prefix + std::to_string(level->currentWeek));
  // Saved as the advert pays: a run killed during the play keeps the week.
  PlayerDataStore::GrantAndSave([level] { level->UnlockWeek(level->currentWeek, level->gameMode); },
                                "WeekUnlock " + std::to_string(level->currentWeek));
}

// Shared end of an advert that did not pay. It unlocks nothing, and it lowers isLoadingGame before
// isCloseAds releases the routine, which then finds the attempt called off. The hub may be gone by
// now, so the owner is checked first.
void ModeSelectController::TryWeekAdState::EndWithToast(const std::string& key, const std::string& text) {
  if (ModeSelectController* owner = owner_.get()) owner->isLoadingGame = false;
  isCloseAds = true;
  EndLoading();
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(key, text));
}

void ModeSelectController::TryWeekAdState::OnAdFailed() {
  EndWithToast("text_3001", "No ads or network is not available, please try again later");
}

void ModeSelectController::TryWeekAdState::OnAdSkipped() { EndWithToast("text_3002", "This ad is skipped"); }

}  // namespace game
