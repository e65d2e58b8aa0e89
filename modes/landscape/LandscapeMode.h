#pragma once
// The sideways free play's pieces outside the play: its song rows in the
// free-play list and the tap-area layout chooser the rows open.
namespace engine {
class Transform;
}

namespace game {

class SongUI;

class LandscapeMode {
 public:
  // The list's rows and chooser; called once at start with the mode controllers.
  static void Install();
  // The chooser, hidden, over the whole free-play screen.
  static void BuildControlModePanel(engine::Transform* screen);
  // A sideways row's note-direction selector, FALL or RISE, in place of the
  // difficulty the sideways play does not read; the row hides it as it fills,
  // and its play reads the direction it holds.
  static void BuildDirectionToggle(SongUI& row);
};

}  // namespace game
