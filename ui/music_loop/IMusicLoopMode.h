#pragma once
// What the mixer's slots and icons ask of the music-loop mode: slot
// selection, placements, the loop player and the horror variant. The mode's
// play controller (modes/musicloop/) hands itself down its scene; the slots
// and icons ask their ancestors for it.
namespace engine {
class Component;
}

namespace game {

class LoopCharacter;
class LoopCharacterSlot;

class IMusicLoopMode {
 public:
  virtual ~IMusicLoopMode() = default;
  // An ordinary placement: a character with loops joins the music.
  virtual void OnAddCharacter(LoopCharacter* character, LoopCharacterSlot* slot) = 0;
  // Enter or leave the horror variant: every icon swaps, then the loops restart.
  virtual void OnHorror() = 0;
  virtual void OnNormal() = 0;
  virtual void OnSelectSlot(LoopCharacterSlot* slot) = 0;
  virtual void UnSelectAll() = 0;
  virtual LoopCharacterSlot* GetSelectedSlot() = 0;
  virtual void SelectNextSlot() = 0;
  // Stops the slot's loop when its character has loops.
  virtual void RemoveMusic(LoopCharacterSlot* slot) = 0;

  // The mode above `part` in its scene. None: an error naming the part,
  // and a mode that selects no slot and plays nothing.
  static IMusicLoopMode& Above(const engine::Component* part);
};

}  // namespace game
