#pragma once
// A player's tap in the running game, for tests: down on the object's
// centre, up a frame later, once the object (named by its path, as a
// journey names it) can be tapped.
#include <optional>
#include <string>
#include <vector>

#include "app/UiRoute.h"
#include "engine/input/Input.h"
#include "engine/time/EngineLoop.h"

namespace app {

inline std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(path.substr(start, slash - start));
  parts.push_back(path.substr(start));
  return parts;
}

// False when the object is not tappable within `maxFrames`. As a player
// does, it waits for the object to stand still (a banner shown meanwhile
// moves the screen's rows) before it presses.
inline bool PlayerTap(const std::string& path, int maxFrames = 2000) {
  const std::vector<std::string> parts = SplitPath(path);
  engine::GameObject* target = nullptr;
  std::optional<engine::Vector2> point, last;
  const bool ready = engine::EngineLoop::RunUntil(
      [&] {
        target = UiRoute::FindTarget(parts);
        last = point;
        point = target ? UiRoute::ScreenCentre(target) : std::nullopt;
        return point && last && last->x == point->x && last->y == point->y && UiRoute::IsTappable(target, *point);
      },
      maxFrames);
  if (!ready) return false;
  engine::Input::Inject(engine::InputEvent::TouchDown(0, *point));
  engine::EngineLoop::RunFrame();
  engine::Input::Inject(engine::InputEvent::TouchUp(0, *point));
  engine::EngineLoop::RunFrame();
  return true;
}

}  // namespace app
