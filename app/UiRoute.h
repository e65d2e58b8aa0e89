#pragma once
// The game played from its home screen as a player plays it: boots, loads
// the home scene and follows a ui script, each tap landing as a touch on the
// centre of its button's rectangle once the button is up and nothing covers
// it. The plays run by auto play. Says which scene comes up and what each
// result screen shows; in a window it can save a picture of every screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayReport.h"
#include "app/RunOptions.h"
#include "app/UiScript.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace app {

class UiRoute {
 public:
  // Virtual seconds a tap may wait past its time for its button.
  static constexpr double kTapPatience = 180;
  // Virtual seconds after a tap before the next one looks for its button, so
  // it never lands on the screen the last tap is leaving.
  static constexpr double kTapSettle = 1;
  // Virtual seconds a button stays tappable before the player taps it.
  static constexpr double kReaction = 0.5;
  // Virtual seconds run after the last tap, for its scene change.
  static constexpr double kSettleSeconds = 5;

  // "scene: Home", "screen: ...", the result lines, "shot: FILE".
  std::function<void(const std::string&)> onLine;

  UiRoute(RunOptions options, UiScript script);
  ~UiRoute();
  UiRoute(const UiRoute&) = delete;
  UiRoute& operator=(const UiRoute&) = delete;

  // A window's hooks: pump its events before each frame (false: it closed),
  // and save a picture of the screen as it is now under that name.
  std::function<bool()> pump;
  std::function<void(const std::string& name)> shoot;
  // Boots the game on the home scene; false with a one-line error.
  bool Start(std::string& error);
  // Runs the route to its end; false with the line that could not be done.
  bool Run(std::string& error);

  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::vector<PlayReport>& results() const { return results_; }
  size_t tapsDone() const { return next_; }

  // The active object at the end of that path (see UiScript); none when absent.
  static engine::GameObject* FindTarget(const std::vector<std::string>& path);
  // The centre of its rectangle on the screen; none for an object without one.
  static std::optional<engine::Vector2> ScreenCentre(engine::GameObject* go);
  // Nothing covers the object at that point.
  static bool IsTappable(engine::GameObject* go, engine::Vector2 point);

 private:
  void Frame();
  void Observe();
  void Shoot(const std::string& what);

  RunOptions options_;
  UiScript script_;
  bool started_ = false;
  size_t next_ = 0;
  std::optional<engine::Vector2> pressedAt_;
  std::optional<double> tappableSince_;
  std::vector<std::string> scenes_;
  std::vector<PlayReport> results_;
  bool resultShown_ = false;
  int maxCombo_ = 0;
  int playFrames_ = 0;
  bool debugModeBefore_ = false;
  std::string playDifficulty_;
};

}  // namespace app
