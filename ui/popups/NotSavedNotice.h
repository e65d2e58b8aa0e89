#pragma once
// Tells the player once, in a toast, that nothing of this run will be kept:
// the stored settings cannot be written (a read-only or full data folder).
// Kept across scenes; it waits for the first scene to show in, then goes.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {

class NotSavedNotice : public engine::CopyableComponent<NotSavedNotice, engine::Behaviour> {
 public:
  static constexpr const char* kObjectName = "NotSavedNotice";
  static constexpr const char* kMessage = "Nothing will be saved: the game's data folder cannot be written";
  std::string TypeName() const override { return "NotSavedNotice"; }

  // The kept notice of the running game, made when there is none.
  static NotSavedNotice* Ensure();

  void Update() override;
};

}  // namespace game
