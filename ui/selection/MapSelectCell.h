#pragma once
// A row of the map list: the song's picture, its singer and name over a
// dashed line, and what using its map does.
#include <string>

#include "ui/selection/SongSelectCell.h"

namespace game {

class MapSelectCell : public engine::CopyableComponent<MapSelectCell, SongSelectCell> {
 public:
  std::string TypeName() const override { return "MapSelectCell"; }

  void SetInfo(CharacterSelect* list, const Song& song);
  static std::string TitleOf(const Song& song) { return song.singer + "\n-----------\n" + song.songName; }
};

}  // namespace game
