#pragma once
// What stage pieces (parallax layers) ask of the running play; the play
// answers, so the stage needs nothing of it.
namespace engine {
class Transform;
}

namespace game {

struct StageBackdrop {
  // A play is running.
  static bool InPlay();
  // The background the stage map hangs under; none without a play or a background.
  static engine::Transform* Background();
};

}  // namespace game
