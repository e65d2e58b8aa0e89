/*
 * Runs the song list for one game mode at a time. OnEnable takes the mode from LevelController,
 * gives the list that mode's row templates and calls OpenSubScreen, which chooses between a
 * search, a week's songs and the remembered tab. A search goes straight to the list, while the
 * other two end in SelectListSong, which records the tab and loads it. OnDisable notes the first
 * visible row in the same per-mode record, so the next activation can return to it.
 */
#include "ui/selection_screens/FreePlayController.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameRun.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/selection_screens/SongUI.h"

namespace game {

namespace {

struct TabStatesOfRun {
  std::vector<FreePlayTabState> states;
};

constexpr const char* kSearchPrefix = "search_";

// The screens for which a current week counts as a link to that week's songs.
bool IsListSubScreen(const std::string& name) {
  return name == "FreePlay" || name == "FreePlayLandscape" || name == "PracticeFreePlay" || name == "TwoDrummel";
}

}  // namespace

std::string FreePlayController::Heading(GameMode mode) {
  switch (mode) {
    case GameMode::FreePlayNoteUp: return "NOTE UP";
    case GameMode::TwoDrummel: return "VERSUS";
    case GameMode::FreePlayLandscape: return "SIDEWAYS";
    case GameMode::FreePlayShottingGame: return "SHOOTING";
    case GameMode::BouncewayFreePlay: return "BOUNCE";
    case GameMode::PracticeFreePlay: return "PRACTICE MODE";
    case GameMode::CharacterTest: return "CHARACTER TEST";
    case GameMode::CharacterTestV2: return "VOICE TEST";
    default: return "FREE PLAY";
  }
}

// The template refs sit in plain structs inside a vector, so each is handed over by name; a
// template added to FreePlaySetting needs its line here too.
void FreePlayController::RemapRefs(const RefRemap& remap) {
  SceneController::RemapRefs(remap);
  remap(title);
  for (auto& s : freePlaySettings) {
    remap(s.songPrefab);
    remap(s.songPrefabNew);
    remap(s.songPrefabLock);
    remap(s.textNoticeSongPrefab);
    remap(s.songAdsPrefab);
    remap(s.songWithButtonPlayFullPrefab);
  }
}

std::vector<FreePlayTabState>& FreePlayController::TabStates() {
  return engine::GameRun::Part<TabStatesOfRun>().states;
}

FreePlayTabState& FreePlayController::GetCurrentTabState() { return FreePlayTabState::For(TabStates(), gameMode); }

IFreePlaySongList* FreePlayController::SongList() { return listSongController.get(); }

void FreePlayController::SetTabEnable(int tab, const std::string& id) {
  if (FreePlayTabHeaderControllerNew* strip = tabHeaderController.get()) strip->SetTabEnable(tab, id);
}

// Loads a tab, or only scrolls when the tab already shown is picked again without force. Such
// picks alternate: after a load the first goes to the top, the second to the bottom, the third to
// the top again.
void FreePlayController::SelectListSong(int tab, bool force, const std::string& id, int scrollIndex) {
  FreePlayTabState& state = GetCurrentTabState();
  ListSongController* list = listSongController.get();
  if (tab != state.tab || id != state.id || force) {
    scrollToBottomNext = false;
    state.id = id;
    state.tab = tab;
    if (list) list->loadListSong(tab, id, scrollIndex);
    SetTabEnable(tab, id);
    return;
  }
  if (!list) return;
  if (scrollToBottomNext) {
    list->ScrollToBottom();
    scrollToBottomNext = false;
  } else {
    list->ScrollToTop();
    scrollToBottomNext = true;
  }
}

Routine FreePlayController::SearchSong(std::string searchKey) {
  co_await FixedStep();
  if (ListSongController* list = listSongController.get()) list->OnSearchSong(searchKey);
}

// The id is taken by value because the routine resumes after its caller has returned, and
// OpenSubScreen passes a local string.
Routine FreePlayController::SelectListSongNextFrame(int tab, bool force, std::string id, int scrollIndex) {
  co_await EndOfFrame();
  SelectListSong(tab, force, id, scrollIndex);
}

void FreePlayController::OnBackButtonClick() {
  // Reloading the hub would reopen its stored sub-screen, this one.
  if (onBack) {
    // While the wait runs, further taps are dropped, so onBack is not called twice.
    if (!closing_) StartCoroutine(CloseAfterTheMoment());
    return;
  }
  LoadScene(SCENE_MODE_SELECT);
}

Routine FreePlayController::CloseAfterTheMoment() {
  // The list stays the moment a scene change takes, as the hub's own does:
  // a quick second tap lands here, not on the hub's button under the finger.
  closing_ = true;
  co_await RealSeconds(GameConfig::ANIM_TIME);
  closing_ = false;
  // Tested again, as onBack may have been emptied during the wait.
  if (onBack) onBack();
}

// The first match wins: a search link, then a week link, then the mode's remembered tab, and all
// songs if there is none.
void FreePlayController::OpenSubScreen(const std::string& name) {
  SceneController::OpenSubScreen(name);
  if (currentSubScreen.rfind(kSearchPrefix, 0) == 0) {
    // The 7 is the length of "search_", so "search_neon" looks for "neon". The routine gets its
    // own copy of the key, which closing the sub-screen cannot touch.
    StartCoroutine(SearchSong(currentSubScreen.substr(7)));
    OnCloseSubScreen();
    return;
  }
  LevelController* level = LevelController::ins;
  if (level && level->currentWeek >= 1 && IsListSubScreen(level->screenName)) {
    auto songs = level->GetWeekSong(level->currentWeek);
    // A week without songs falls back to the full list; otherwise its first song supplies the id
    // to open.
    int tab = ListSongController::ALL_SONGS;
    std::string id;
    if (!songs.empty()) {
      tab = ListSongController::MOD_SONGS;
      id = songs.front()->ModOrWeekId();
    }
    StartCoroutine(SelectListSongNextFrame(tab, true, id, 0));
    // Emptied so the link is followed once and the next activation does not jump to the week
    // again.
    level->screenName.clear();
    return;
  }
  FreePlayTabState& state = GetCurrentTabState();
  if (state.tab == -1) {
    SelectListSong(ListSongController::ALL_SONGS, true, "", 0);
    return;
  }
  // Forced, because the tab and id equal the stored ones: without it SelectListSong would take
  // this for a second tap and scroll instead of loading.
  StartCoroutine(SelectListSongNextFrame(state.tab, true, state.id, state.scrollIndex));
}

void FreePlayController::Start() {
  // The stored sub-screen opens on activation, not here.
  if (LevelController* level = LevelController::ins) level->eventId = std::string();
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
  if (auto* icon = SceneLoadingIcon::Instance()) icon->EndLoading();
}

void FreePlayController::OnEnable() {
  const GameMode oldMode = gameMode;
  if (LevelController* level = LevelController::ins) gameMode = level->gameMode;
  ListSongController* list = listSongController.get();
  if (list) list->gameMode = gameMode;
  // The mode's own entry is preferred, then the one for FreePlay; with neither, the list keeps the
  // templates it has.
  const FreePlaySetting* setting = nullptr;
  for (const auto& s : freePlaySettings)
    if (s.gameMode == gameMode) {
      setting = &s;
      break;
    }
  if (!setting)
    for (const auto& s : freePlaySettings)
      if (s.gameMode == GameMode::FreePlay) {
        setting = &s;
        break;
      }
  if (setting && list) {
    const auto take = [](Ref<SongUI>& into, const Ref<SongUI>& from) {
      if (from) into = from;
    };
    take(list->songPrefab, setting->songPrefab);
    take(list->songPrefabNew, setting->songPrefabNew);
    take(list->songPrefabLock, setting->songPrefabLock);
    take(list->textNoticeSongPrefab, setting->textNoticeSongPrefab);
    take(list->songAdsPrefab, setting->songAdsPrefab);
    take(list->songWithButtonPlayFullPrefab, setting->songWithButtonPlayFullPrefab);
  }
  if (Text* heading = title.get()) {
    heading->text = Heading(gameMode);
    // Translated from the mode's own heading.
    if (auto* translated = heading->GetComponent<TextTranslatorUI>()) {
      translated->originText = heading->text;
      translated->OnUpdateTextLandguage();
    }
  }
  // The first activation has no earlier mode's data to drop. The reset must precede OpenSubScreen,
  // which starts filling the list again.
  if (list && enabledOnce_ && oldMode != gameMode) list->ResetData();
  enabledOnce_ = true;
  OpenSubScreen("");
  if (!tabHeaderController) {
    tabHeaderController = GetComponentInChildren<FreePlayTabHeaderControllerNew>(true);
    if (FreePlayTabHeaderControllerNew* strip = tabHeaderController.get()) strip->freePlayController = this;
  }
  // Practice free play keeps to its own bar.
  const bool practice = gameMode == GameMode::PracticeFreePlay && practiceTabBar;
  if (GameObject* bar = practiceTabBar.get()) bar->SetActive(practice);
  if (FreePlayTabHeaderControllerNew* strip = tabHeaderController.get()) {
    strip->gameObject()->SetActive(!practice);
    // Read after OpenSubScreen, which on a mode's first visit has already replaced the -1 with
    // ALL_SONGS. A tab opened by a delayed routine marks the strip later, through SetTabEnable.
    const FreePlayTabState& state = GetCurrentTabState();
    strip->LoadListTabHeader(state.tab, state.id);
  }
}

void FreePlayController::OnDisable() {
  // If the screen goes off before the closing wait ends, the routine may not reach its own reset,
  // and a flag left set would make the back button ignore taps.
  closing_ = false;
  if (ListSongController* list = listSongController.get()) GetCurrentTabState().Remember(list->FirstVisibleRow());
}

}  // namespace game
