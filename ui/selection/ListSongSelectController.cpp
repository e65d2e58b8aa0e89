/*
 * Runs the song list: a full list, a filtered one that the recycled rows are drawn from, and
 * previewId, which marks the chosen song. Start builds the lists and hands them to the scroller,
 * and a search replaces only the filtered one. Rows are reused while scrolling, so their state is
 * worked out from ids each time a row is bound or refreshed, not kept in the row.
 */
#include "ui/selection/ListSongSelectController.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/level/LevelController.h"
#include "engine/settings/Settings.h"
#include "engine/ui/ScrollRect.h"
#include "ui/selection/SongRowUse.h"
#include "ui/selection/SongSelectCell.h"

namespace game {
using namespace engine;

void ListSongSelectController::LoadList() {
  isLoaded = true;
  UnlockDefaults();
  previewId = InUseId();
}

void ListSongSelectController::SetGuide() {
  if (guideText) guideText->text = SceneFlowServices::TranslateContent(kGuide);
}

// Falls back to the top row when nothing is previewed or the search has filtered the previewed
// song out.
int ListSongSelectController::PreviewIndex() const {
  if (previewId.empty()) return 0;
  for (size_t i = 0; i < listSongsFiltered.size(); ++i)
    if (listSongsFiltered[i]->id == previewId) return static_cast<int>(i);
  return 0;
}

void ListSongSelectController::JumpToPreviewed() {
  if (scroller) scroller->JumpToDataIndex(PreviewIndex());
}

void ListSongSelectController::Start() {
  listSongsAll.clear();
  if (LevelController* level = LevelController::ins) listSongsAll = level->listSong;
  // An empty catalogue has no song to copy for the default row.
  if (!listSongsAll.empty()) {
    // A copy, because the list shares its songs with the level controller: renaming the original
    // would rename the real first song. The copy goes in front, so the first song then appears
    // twice, once as the default row.
    std::shared_ptr<Song> first = Song::MakeCopy(*listSongsAll.front());
    first->singer = SceneFlowServices::TranslateContent("Default Song");
    first->id = kDefaultSongId;
    first->songName = first->singer;
    listSongsAll.insert(listSongsAll.begin(), first);
  }
  if (RecycledList* list = scroller.get()) {
    list->set_Delegate(this);
    if (list->scrollRect && list->scrollRect->content) tParentIcon = list->scrollRect->content.get();
  }
  // Both the filtered list and the search index are set after the default row is in and before the
  // reload, which draws its rows from the filtered list.
  listSongsFiltered = listSongsAll;
  search_.Index(listSongsAll);
  if (scroller) scroller->ReloadData();
  JumpToPreviewed();
  SetGuide();
  CharacterSelect::Start();
}

void ListSongSelectController::OnEnable() {
  SetGuide();
  // Reopening the list scrolls back to the previewed song, but not before LoadList has set
  // previewId.
  if (isLoaded && scroller) JumpToPreviewed();
}

RecycledCellView* ListSongSelectController::GetCellView(RecycledList* list, int dataIndex, int) {
  if (!list || !cellView || dataIndex < 0 || dataIndex >= GetItemCount()) return nullptr;
  auto* cell = dynamic_cast<SongSelectCell*>(list->GetCellView(cellView.get()));
  if (!cell) return nullptr;
  const Song& song = *listSongsFiltered[static_cast<size_t>(dataIndex)];
  cell->SetInfo(this, song);
  // Has to follow SetInfo, as the state is looked up by the id the cell now carries.
  UpdateStateCell(cell);
  if (song.id == previewId) lastCellSelected = cell;
  return cell;
}

void ListSongSelectController::UpdateState() {
  if (scroller) scroller->RefreshActiveCellViews();
}

void ListSongSelectController::UpdateStateCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const std::string& id = cell->characterModel;
  // With nothing saved yet, the default row counts as the one in use.
  const bool inUse = Settings::GetString(InUseKey(), kDefaultSongId) == id;
  cell->UpdateStatus(!IsUnlocked(id), previewId == id, inUse);
  if (inUse && !selectedCell) {
    selectedCell = cell;
    if (autoUsePending) {
      // Cleared before the click, so a refresh set off by it cannot start the automatic use a
      // second time.
      autoUsePending = false;
      Ref<CharacterSelectCell> row(cell);
      OnCellClick(row.get());
      // The click may cost the row its life, so the reference is tested again before use.
      if (row) UseCell(row.get());
    }
  }
}

void ListSongSelectController::OnSearchValueChanged() {
  // The search runs over the full list, so shortening the text brings songs back.
  listSongsFiltered = search_.Find(searchInputField ? searchInputField->text() : std::string());
  if (scroller) scroller->ReloadData();
}

Routine ListSongSelectController::SelectCellRoutine(CharacterSelectCell* cell) {
  // Set before the base routine runs, so a refresh during it already marks this row as selected.
  previewId = cell->characterModel;
  Routine base = CharacterSelect::SelectCellRoutine(cell);
  co_await std::move(base);
}

// A song has nothing to put on the stage; the routine just lets one frame pass.
Routine ListSongSelectController::ShowPreviewRoutine(CharacterSelectCell*) { co_await NextFrame(); }

Routine ListSongSelectController::UseCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  // The song is found by id in the full list, so a search that hides it does not matter; if none
  // matches, it is passed on as null.
  const std::string id = row->characterModel;
  std::shared_ptr<Song> song;
  for (const auto& s : listSongsAll)
    if (s->id == id) {
      song = s;
      break;
    }
  // The default row stands for the songs' own maps: nothing to fetch.
  Routine use = UseSongRow(Ref<CharacterSelect>(this), row, song, id != kDefaultSongId);
  co_await std::move(use);
}

}  // namespace game
