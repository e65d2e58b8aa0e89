/*
 * Fills a map row with its song and title, and passes a recycled holder's refresh on to the screen
 * that knows the row's marks.
 */
#include "ui/selection/MapSelectCell.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "ui/selection/MapSelect.h"

namespace game {

void MapSelectCell::SetInfo(CharacterSelect* list, const Song& song) {
  Bind(list, song, song.id == MapSelect::kDefaultMapId, TitleOf(song));
}

std::string MapSelectCell::TitleOf(const Song& song) {
  const bool fallback = song.id == MapSelect::kDefaultMapId;
  auto shown = [fallback](const std::string& text) {
    // Both the id and the text must match, so an ordinary song with the same words in its title is
    // shown untranslated.
    return fallback && text == MapSelect::kDefaultMapName ? SceneFlowServices::TranslateContent(text) : text;
  };
  return shown(song.singer) + "\n-----------\n" + shown(song.songName);
}

void MapSelectCellView::RefreshCellView() {
  MapSelectCell* row = mapSelectCell.get();
  if (!row) return;
  if (CharacterSelect* screen = row->BGSelect.get()) screen->UpdateStateCell(row);
}

}  // namespace game
