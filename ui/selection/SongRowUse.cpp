/*
 * Both the list and the row can be destroyed while the download is awaited, so each is held as a
 * Ref and tested again afterwards.
 */
#include "ui/selection/SongRowUse.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/settings/Settings.h"
#include "ui/sceneflow/SmallLoadingUI.h"

namespace game {
using namespace engine;

Routine UseSongRow(Ref<CharacterSelect> list, Ref<CharacterSelectCell> row, std::shared_ptr<Song> song, bool fetch) {
  if (!list || !row || !song) co_return;
  // Copied before the wait, so the id can still be stored when the row is gone by then.
  const std::string id = row->characterModel;
  if (SmallLoadingUI* loading = SmallLoadingUI::Instance()) loading->ShowLoading(false);
  if (fetch) {
    Routine download = SceneFlowServices::Downloader()->CheckAndDownloadMap(song, true, true, nullptr);
    co_await std::move(download);
  }
  // Hidden before the list is tested, so the cover goes even if the list did not survive the wait.
  if (SmallLoadingUI* end = SmallLoadingUI::instance.get()) end->HideLoading();
  if (!list) co_return;
  // Listeners are told before the new id is stored, and not at all when this row is already in
  // use.
  if (list->InUseId() != id) list->onCharacterChange.Invoke();
  Settings::SetString(list->InUseKey(), id);
  list->UpdateState();
  if (row) {
    // The select routine's ad test (see CharacterSelect::ShowUseButtons).
    if (list->gButtonUnlockAds) list->gButtonUnlockAds->SetActive(row->isLock && row->coin < 1 && row->canUnlockByAds);
    if (list->gButtonUnlockCoin) list->gButtonUnlockCoin->SetActive(row->isLock && row->coin > 0);
    if (list->gButtonUse) list->gButtonUse->SetActive(!row->isLock && !row->isInUse);
    list->usedCell = row;
  }
  co_await NextFrame();
}

}  // namespace game
