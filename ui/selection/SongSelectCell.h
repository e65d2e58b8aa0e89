#pragma once
// A row of the custom song list: the song's picture and a label of its
// singer and name over a dashed line.
#include <memory>
#include <string>

#include "content/songs/Song.h"
#include "ui/selection/CharacterSelectCell.h"

namespace game {

class SongSelectCell : public engine::CopyableComponent<SongSelectCell, CharacterSelectCell> {
 public:
  std::string TypeName() const override { return "SongSelectCell"; }

  engine::Ref<engine::Text> text;

  // Rows are filled by their list, so the plain cell's start has nothing to do.
  void Start() override {}
  void SetInfo(CharacterSelect* list, const Song& song);
  static std::string LabelOf(const Song& song) { return song.singer + "\n---------\n" + song.songName; }

 protected:
  // The row's picture, label and description; the default row says so.
  void Bind(CharacterSelect* list, const Song& song, bool isDefault, const std::string& label);
};

}  // namespace game
