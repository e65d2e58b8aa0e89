#pragma once
// A play in the desktop window: the same frames as the headless play, driven
// by the real clock, drawn and heard, with the player's keys, mouse and
// fingers as input. D F J K (and the arrow keys) press the four tap areas of
// the player's side where an input timeline's lanes land.
#include <functional>
#include <optional>
#include <string>

#include "app/HeadlessPlay.h"
#include "engine/input/KeyCode.h"

namespace platform {
class DesktopInput;
class DesktopWindow;
}  // namespace platform

namespace app {

class WindowPlay {
 public:
  struct LaneKey {
    engine::KeyCode key;
    int lane;
  };
  static constexpr LaneKey kLaneKeys[] = {
      {engine::KeyCode::D, 0},         {engine::KeyCode::F, 1},          {engine::KeyCode::J, 2},
      {engine::KeyCode::K, 3},         {engine::KeyCode::LeftArrow, 0},  {engine::KeyCode::DownArrow, 1},
      {engine::KeyCode::UpArrow, 2},   {engine::KeyCode::RightArrow, 3},
  };

  // Makes the lane keys press the current play's tap areas.
  static void BindLaneKeys(platform::DesktopInput& input);

  struct Settings {
    std::optional<int> fps;   // cap; none: the game's frame-rate setting
    std::string screenshot;   // save the window here after frame screenshotFrame, then stop
    int screenshotFrame = 0;
  };

  // Steps `play` (already started) frame by frame until the window closes,
  // the game quits or the screenshot is saved. onResultShown runs once when
  // the result screen has shown everything; from then on Escape, Return or
  // Space close the window too. False with `error` set when the screenshot
  // could not be taken or saved.
  static bool Run(HeadlessPlay& play, platform::DesktopWindow& window, const Settings& settings,
                  const std::function<void()>& onResultShown, std::string& error);
};

}  // namespace app
