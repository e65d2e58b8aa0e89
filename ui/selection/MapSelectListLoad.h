#pragma once
// A fixed map list: fills the object it sits on (a parent that does not
// scroll) with a "Default Map" row and one row per song that lends its map,
// for the selection screen the rows belong to. It is built once; the song
// list is walked one physics step per song, so a long list never stalls a
// frame.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/selection/CharacterSelectCell.h"

namespace game {

class CharacterSelect;
class Song;

class MapSelectListLoad : public engine::CopyableComponent<MapSelectListLoad, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "MapSelectListLoad"; }

  engine::Ref<CharacterSelect> BGSelect;    // the screen the rows belong to
  engine::Ref<CharacterSelectCell> prefab;  // row template: its first child's text takes the title
  bool isStarted = false;                   // the rows have been built

  void Start() override;
  // Adds one row for the song under this object.
  CharacterSelectCell* AddRow(const Song& song);

 private:
  engine::Routine BuildRows();
};

}  // namespace game
