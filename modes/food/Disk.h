#pragma once
// One covered dish of the food minigame. It only shows and hides its lid and
// food picture; the minigame's controller keeps the rules. Its state is what
// is shown: covered (lid), open and empty, or serving (food picture).
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "modes/food/Food.h"

namespace game {

class Song;

class Disk : public engine::CopyableComponent<Disk, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "Disk"; }

  engine::Ref<engine::GameObject> diskUp;  // the lid; shown: covered
  engine::Ref<engine::Image> sprFood;      // the dish picture on the table
  std::shared_ptr<Song> song;              // what opening the disk plays
  std::shared_ptr<Food> food;
  std::function<void(Disk*)> onClick;
  engine::Vector3 foodStartPosition;  // the food picture's local position while served

  // The tap binding's target.
  void OnClick();
  bool canOpen() const;
  bool isOpen() const;
  bool hasFood() const;
  // Lifts the lid with the menu's confirm sound.
  void OpenAnim();
  void ShowFood();
  // Lid back on, food picture hidden and back where it was served.
  void Close();
  // Names what the lid covers with a mark under it, "Song:" and the song's
  // id, so a player's script can find the plate that holds a song.
  void MarkSong();

 private:
  static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }
};

}  // namespace game
