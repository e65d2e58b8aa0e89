#include "ui/selection/MapSelectCell.h"

#include "ui/selection/MapSelect.h"

namespace game {

void MapSelectCell::SetInfo(CharacterSelect* list, const Song& song) {
  Bind(list, song, song.id == MapSelect::kDefaultMapId, TitleOf(song));
}

void MapSelectCellView::RefreshCellView() {
  MapSelectCell* row = mapSelectCell.get();
  if (!row) return;
  if (CharacterSelect* screen = row->BGSelect.get()) screen->UpdateStateCell(row);
}

}  // namespace game
