#pragma once
// Plays a touch timeline into a running play: each touch lands on the tap
// area of its lane, as a screen point through the main camera, on the frame
// the play's music clock reaches its time; a drag puts the first finger at
// its screen x on the tap line's height. Lives across scene loads and
// follows whichever play controller is current. The timeline follows the
// play's own clock, which stands still while a hint halts the play: the
// player reads a hint's dialogue (the route taps it through) and touches
// where a hint's hand points.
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
  // A play left mid-song (Exit, Home, a scene change) takes the hand away:
  // every finger still down lifts, as a player's does.
  void OnDestroy() override;
  // The window put away: the hand cannot reach the game until it is back.
  void OnApplicationPause(bool paused) override { away_ = paused; }

  size_t played() const { return next_; }
  bool finished() const { return next_ >= script.touches().size(); }

  // Screen point of a player lane's tap area; none when the scene lacks it.
  static std::optional<engine::Vector2> LaneScreenPoint(game::GameController& controller, int lane);

 private:
  // What a player does at a tutorial hint: true when the hint holds the
  // timeline (a dialogue to read, a hand to answer).
  bool AnswerHint(game::GameController& controller, bool justLetGo);

  size_t next_ = 0;
  static constexpr double kHandReaction = 0.5;
  double handSeen_ = 0;  // seconds the hand has shown this time
  // The finger that touched under a hand, let go on the next frame.
  bool handTouched_ = false;
  engine::Vector2 handPoint_;
  // Seconds the play has stood halted at the line this time, waiting for a
  // tap (a halt with no hint: the character test's line).
  double waited_ = 0;
  std::array<bool, TouchScript::kLanes> held_{};
  std::array<engine::Vector2, TouchScript::kLanes> heldAt_{};  // where each held finger is
  bool away_ = false;
};

}  // namespace app
