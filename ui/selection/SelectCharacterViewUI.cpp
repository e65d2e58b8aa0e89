/*
 * Turns a request for a list into a coroutine that shows the display, runs the collection fetches
 * one after another behind the loading overlay, then activates the container and opens the list.
 * The OpenList variants all pass through OpenList into OpenAfterDownload, where the first request
 * starts the fetch and later ones open at once. The fetch, the skip button and the popup's answers
 * share one Run, whose flags settle which of them opens the list and closes the question.
 */
#include "ui/selection/SelectCharacterViewUI.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/ObjectDisplayController.h"

namespace game {
using namespace engine;

namespace {
// Steps the load by hand so a panel coroutine can await it: a step that yields a value is passed
// over without waiting, and the others are awaited as waits.
Routine Pump(LoadRoutine routine) {
  while (routine.MoveNext()) {
    if (routine.HasValue()) continue;
    Wait step = routine.Current();
    co_await step;
  }
}
}  // namespace

void SelectCharacterViewUI::Awake() {
  // Fetches put in before Awake are kept, so the defaults fill only an empty list.
  if (!downloads.empty()) return;
  downloads = {
      [] { return SelectedCharacterResource::Instance().DownloadResourceManagerCor(); },
      [] { return SelectedHealthBarResource::Instance().DownloadCollectionCor(); },
      [] { return SelectedNoteResource::Instance().DownloadCollectionCor(); },
      [] { return SelectedTouchEffectResource::Instance().DownloadCollectionCor(); },
      [] { return SelectedComboTextResource::Instance().DownloadCollectionCor(); },
      [] { return SelectedCountDownStartGameResource::Instance().DownloadCollectionCor(); },
      [] { return SelectedCharacterResource::Instance().DownloadCustomCharacterCor(); },
  };
}

void SelectCharacterViewUI::Open() {
  LevelController* level = LevelController::ins;
  const std::string target = level ? level->screenName : std::string();
  DebugLogger::LogInfo("SelectCharacterViewUI Open screenName: " + target);
  if (target == "Note") OpenListNotes();
  else if (target == "Map") OpenListMaps();
  else if (target == "Song") OpenListSongs();
  else if (target == "HealthBar") OpenListHealthBars();
  else if (target == "TouchEffect") OpenListTouchEffect();
  else if (target == "ComboText") OpenListComboText();
  else if (target == "CountDownStartGame") OpenListCountDownStartGame();
  else if (target == "CustomCharacter") OpenListCustomCharacter();
  else OpenListHeroes();
  if (level) level->screenName.clear();
}

void SelectCharacterViewUI::OpenListHeroes() { OpenList(listHeroes, "heroes"); }
void SelectCharacterViewUI::OpenListNotes() { OpenList(listNotes, "notes"); }
void SelectCharacterViewUI::OpenListMaps() { OpenList(listMaps, "maps"); }
void SelectCharacterViewUI::OpenListSongs() { OpenList(listSongs, "songs"); }
void SelectCharacterViewUI::OpenListHealthBars() { OpenList(listHealthBars, "health bars"); }
void SelectCharacterViewUI::OpenListTouchEffect() { OpenList(listTouchEffect, "touch effects"); }
void SelectCharacterViewUI::OpenListComboText() { OpenList(listComboText, "combo texts"); }
void SelectCharacterViewUI::OpenListCountDownStartGame() { OpenList(countDownStartGame, "count-ins"); }
// Shares listHeroes with OpenListHeroes, so a "CustomCharacter" link and the default case end at
// the same list.
void SelectCharacterViewUI::OpenListCustomCharacter() { OpenList(listHeroes, "heroes"); }

void SelectCharacterViewUI::OpenList(Ref<CharacterSelect> list, const char* what) {
  if (objectDisplayController) objectDisplayController->Show();
  Ref<GameObject> area = container;
  std::string name = what;
  // The lambda may run many frames later, so it holds Refs, tested when it runs, and a string copy
  // of the name instead of the pointer.
  StartCoroutine(OpenAfterDownload([list, area, name] {
    if (area) area->SetActive(true);
    if (list) list->Open();
    else Debug::LogWarning("The selection panel has no " + name + " list");
  }));
}

void SelectCharacterViewUI::OnSkipDownload(std::function<void()> open) {
  ICommonPopup* popup = SceneFlowServices::Popup();
  std::shared_ptr<Run> run = run_;
  // Without a popup or a started fetch nothing is asked, and the overlay stays as it is.
  if (!popup || !run) return;
  run->questionOpen = true;
  popup->Show("", SceneFlowServices::TranslateContent(kSkipQuestion),
              {{SceneFlowServices::TranslateContent("Yes"),
                [run, open] {
                  // The answers hold the Run itself, not the panel, so they need no live panel to
                  // update its flags.
                  run->questionOpen = false;
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                  if (SceneLoading* loading = SceneLoading::Instance()) loading->EndLoading();
                  // Once only: the fetch's end leaves an open list alone.
                  if (run->skipped) return;
                  run->skipped = true;
                  if (open) open();
                }},
               {SceneFlowServices::TranslateContent("No"),
                [run] {
                  // Declining closes just the question; the overlay stays and the fetch goes on.
                  run->questionOpen = false;
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                }}},
              true);
}

Routine SelectCharacterViewUI::OpenAfterDownload(std::function<void()> open) {
  // The flag is raised when the fetch starts, not when it ends. If heroes began the fetch and
  // songs are requested meanwhile, songs open here at once, and otherListOpened keeps the fetch's
  // end from opening heroes over them.
  if (isDownloadStarted || GameConfig::IS_CALL_API_REQUEST < 1) {
    if (run_) run_->otherListOpened = true;
    open();
    co_return;
  }
  isDownloadStarted = true;
  auto run = std::make_shared<Run>();
  run_ = run;
  SceneLoading* loading = SceneLoading::Instance();
  if (loading) {
    loading->StartLoading();
    Ref<SelectCharacterViewUI> self(this);
    loading->ShowCustomLoadingTextWithSkipButton(
        SceneFlowServices::TranslateContent("Downloading data"),
        [self, open] {
          if (self) self->OnSkipDownload(open);
        },
        false);
  }
  co_await EndOfFrame();
  // The loop doesn't look at skipped: after a confirmed skip the remaining collections are still
  // fetched, behind the open list.
  for (const auto& download : downloads) {
    if (!download) continue;
    Routine step = Pump(download());
    co_await std::move(step);
  }
  // A confirmed skip has already hidden the question, ended the loading and opened the list, so
  // none of that is repeated.
  if (run->skipped) co_return;
  if (!run->otherListOpened) open();
  // Runs even when another list was opened meanwhile, since the overlay belongs to this fetch.
  if (SceneLoading* end = SceneLoading::Instance()) end->EndLoading();
  // Only the panel's own question goes with the overlay.
  if (run->questionOpen) {
    run->questionOpen = false;
    if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
  }
}

}  // namespace game
