#pragma once
// A play in the desktop window: the same frames as the headless play, driven
// by the real clock, drawn and heard, with the player's keys, mouse and
// fingers as input. D F J K (and the arrow keys) press the four tap areas of
// the player's side where an input timeline's lanes land; Escape is the
// game's back key (the pause button, Resume on the pause screen). The player
// answers the play's screens (revival, game over) with the mouse or a touch:
// nothing is declined for them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
      {engine::KeyCode::D, 0},       {engine::KeyCode::F, 1},          {engine::KeyCode::J, 2},
      {engine::KeyCode::K, 3},       {engine::KeyCode::LeftArrow, 0},  {engine::KeyCode::DownArrow, 1},
      {engine::KeyCode::UpArrow, 2}, {engine::KeyCode::RightArrow, 3},
  };

  // Makes the lane keys press the current play's tap areas.
  static void BindLaneKeys(platform::DesktopInput& input);

  struct Settings {
    std::optional<int> fps;  // cap; none: the game's frame-rate setting
    std::string screenshot;  // save the window here after frame screenshotFrame, then stop
    int screenshotFrame = 0;
  };

  enum class End {
    None,        // still going
    Closed,      // the window was closed
    Quit,        // the game quit
    Home,        // a home button led to a menu this build has not got
    Result,      // Escape, Return or Space on the shown result screen
    Screenshot,  // the asked-for picture was taken (or failed, see error())
  };

  // Attaches to the window; `play` has been started. onResultShown runs once
  // when the result screen has shown everything.
  WindowPlay(HeadlessPlay& play, platform::DesktopWindow& window, Settings settings,
             std::function<void()> onResultShown);
  // Detaches from the window; the menus stood in for are taken out again.
  ~WindowPlay();
  WindowPlay(const WindowPlay&) = delete;
  WindowPlay& operator=(const WindowPlay&) = delete;

  // One frame of `seconds`: reads the window's events, steps and draws the
  // play and answers the keys. False once the session is over.
  bool Frame(double seconds);
  End end() const { return end_; }
  // Set when the screenshot could not be taken or saved.
  const std::string& error() const { return error_; }

  // Frames on the real clock until the session is over, then quits the game
  // (what it saves on quit is saved). False with `error` set when the
  // screenshot could not be taken or saved; `shotSaved` tells whether the
  // picture was saved (a window closed first saves none).
  static bool Run(HeadlessPlay& play, platform::DesktopWindow& window, const Settings& settings,
                  const std::function<void()>& onResultShown, std::string& error, bool* shotSaved = nullptr);

  // The menus a home or exit button leads to: the home screen, the mode
  // menu and the event menu.
  static std::vector<std::string> HomeScenes();

 private:
  void AnswerKeys();

  HeadlessPlay& play_;
  platform::DesktopWindow& window_;
  Settings settings_;
  std::function<void()> onResultShown_;
  std::vector<std::string> standIns_;
  bool declinedBefore_ = true;
  bool shown_ = false;
  int frame_ = 0;
  End end_ = End::None;
  std::string error_;
};

}  // namespace app
