#pragma once
// Testers' buttons that steer the running play; each does nothing without one.
#include <optional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Ref.h"
#include "engine/ui/InputField.h"

namespace game {

class GameController;

class InGameDebugController : public engine::CopyableComponent<InGameDebugController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "InGameDebugController"; }

  engine::Ref<engine::InputField> inputFieldNextGameIndex;

  void DebugTwoDrummelGame();
  void DebugChangeCharacter();
  void DebugLandscapeGame();
  void DebugSkipTime(int seconds);
  void DebugEndGame();
  // The typed song index; none when the text is not a whole number.
  std::optional<int> NextGameIndex() const;
  void DebugGameOver();
  void DebugSkipToNextEvent();
  void DebugNoteUpGame();
  void DebugSwapCharacter();
  void DebugFreePlayGame();
  void DebugShootingGame();

 private:
  // The play it steers, as the scene hands it down; none in release builds.
  GameController* Play() const;
  engine::Dependency<GameController> play_;
};

// Kept empty on purpose: scenes place them as markers.
class InGameDebugAddToScreen : public engine::CopyableComponent<InGameDebugAddToScreen, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "InGameDebugAddToScreen"; }
};

}  // namespace game
