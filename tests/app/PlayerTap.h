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

// A player's wheel over a list, for tests: a notch a frame over the list's
// centre, down or up the page, until the object (named by its path) stands
// whole inside the list, as a player brings a row into view to tap it. False
// when it never does within `maxNotches`.
inline bool PlayerWheelInto(const std::string& path, const std::string& list, int maxNotches = 100) {
  const std::vector<std::string> parts = SplitPath(path), listParts = SplitPath(list);
  for (int notch = 0;; ++notch) {
    engine::GameObject* target = UiRoute::FindTarget(parts);
    engine::GameObject* view = UiRoute::FindTarget(listParts);
    if (!target || !view) return false;
    const std::optional<engine::Rect> box = UiRoute::ScreenBox(target), room = UiRoute::ScreenBox(view);
    if (!box.has_value() || !room.has_value()) return false;
    const engine::Rect row = *box, list = *room;
    constexpr float kRounding = 0.5f;
    const bool under = row.yMin()<list.yMin() - kRounding, over = row.yMax()> list.yMax() + kRounding;
    if (!under && !over) return true;
    if (notch == maxNotches || (under && over)) return false;
    engine::Input::Inject(engine::InputEvent::Scroll({0, under ? -1.0f : 1.0f}, list.center()));
    engine::EngineLoop::RunFrame();
  }
}

}  // namespace app
