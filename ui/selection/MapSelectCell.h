#pragma once
// A row of the map list: the song's picture, its singer and name over a
// dashed line, and what using its map does; and the holder that keeps one
// in a recycled list.
#include <string>

#include "ui/selection/SongSelectCell.h"

namespace game {

class MapSelectCell : public engine::CopyableComponent<MapSelectCell, SongSelectCell> {
 public:
  std::string TypeName() const override { return "MapSelectCell"; }

  void SetInfo(CharacterSelect* list, const Song& song);
  // The singer over the song; the default map's row names it in the player's language.
  static std::string TitleOf(const Song& song);
};

// A holder of a map row in a recycled list: a refresh redraws the row's
// marks through the screen the row belongs to.
class MapSelectCellView : public engine::CopyableComponent<MapSelectCellView, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "MapSelectCellView"; }

  engine::Ref<MapSelectCell> mapSelectCell;

  void RefreshCellView() override;
};

}  // namespace game
