#pragma once
// Plays a touch timeline into a running play: each touch lands on the tap
// area of its lane, as a screen point through the main camera, on the frame
// the play's music clock reaches its time; a drag puts the first finger at
// its screen x on the tap line's height. Lives across scene loads and
// follows whichever play controller is current.
#include <array>
#include <cstddef>
#include <optional>

#include "app/TouchScript.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"

namespace game {
class GameController;
}

namespace app {

class TouchScriptPlayer : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "TouchScriptPlayer"; }

  TouchScript script;

  void Update() override;

  size_t played() const { return next_; }
  bool finished() const { return next_ >= script.touches().size(); }

  // Screen point of a player lane's tap area; none when the scene lacks it.
  static std::optional<engine::Vector2> LaneScreenPoint(game::GameController& controller, int lane);

 private:
  size_t next_ = 0;
  // Seconds the play has stood halted at the line this time, waiting for a tap.
  double waited_ = 0;
  std::array<bool, TouchScript::kLanes> held_{};
};

}  // namespace app
