#pragma once
// The key that opens a play's scene wiring and service seams for writing.
// Only the play scene's builder (PlaySceneWiring, in the play scene) and a
// test's or a bench's stand-in for it (PlayWiringStandIn, in tests/) make
// one; the rest of the game reads the play's Wiring().

namespace game {

class PlayWiringAccess {
 private:
  PlayWiringAccess() = default;
  friend class PlaySceneWiring;
  friend class PlayWiringStandIn;
};

}  // namespace game
