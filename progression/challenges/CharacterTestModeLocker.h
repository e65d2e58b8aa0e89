#pragma once
// The lockers of the character test and note-up mode buttons: each names the
// story week whose clearing opens its mode and the warning a locked tap shows.
#include "progression/challenges/ModeLocker.h"

namespace game {

class CharacterTestModeLocker : public engine::CopyableComponent<CharacterTestModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "CharacterTestModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

class NodeUpModeLocker : public engine::CopyableComponent<NodeUpModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "NodeUpModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

}  // namespace game
