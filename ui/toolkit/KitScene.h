#pragma once
// The screen kit alone in a scene, for looking at and trying its parts: the
// standard click, the blinking click, the check box and its key, the avatar
// picker, the option stepper, the note colour picker, the one-time badge and
// the menu closer.
#include <string>

namespace game {

class KitScene {
 public:
  static constexpr const char* kSceneName = "ScreenKit";
  // The theme whose lane colours the picker edits here.
  static constexpr const char* kThemeId = "kit-note";
  static void Register();
};

}  // namespace game
