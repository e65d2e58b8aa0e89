#pragma once
// What the mixer's slots and icons ask of the music-loop mode: slot
// selection, placements, the loop player and the horror variant. The mode
// itself comes with the minigame modes; until then the stand-in does
// nothing and selects no slot.
#include <memory>

namespace game {

class LoopCharacter;
class LoopCharacterSlot;

class IMusicLoopMode {
 public:
  virtual ~IMusicLoopMode() = default;
  // An ordinary placement: a character with loops joins the music.
  virtual void OnAddCharacter(LoopCharacter* character, LoopCharacterSlot* slot) {
    (void)character;
    (void)slot;
  }
  // Enter or leave the horror variant: every icon swaps, then the loops restart.
  virtual void OnHorror() {}
  virtual void OnNormal() {}
  virtual void OnSelectSlot(LoopCharacterSlot* slot) { (void)slot; }
  virtual void UnSelectAll() {}
  virtual LoopCharacterSlot* GetSelectedSlot() { return nullptr; }
  virtual void SelectNextSlot() {}
  // Stops the slot's loop when its character has loops.
  virtual void RemoveMusic(LoopCharacterSlot* slot) { (void)slot; }

  static IMusicLoopMode& instance() {
    static IMusicLoopMode none;
    return installed_ ? *installed_ : none;
  }
  // None: the stand-in.
  static void Install(std::shared_ptr<IMusicLoopMode> mode) { installed_ = std::move(mode); }

 private:
  static inline std::shared_ptr<IMusicLoopMode> installed_;
};

}  // namespace game
