#pragma once
// Touch effects from the content host: each comes in an archive as a
// "touch-effect" template, the hit ring in its tint for its time.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace game {

struct ServedTouchEffects {
  // {"type": "touch-effect", "tint": [r, g, b] (0 to 255), "time": seconds
  // (above 0, at most 5)}. False, with why, for any other data.
  static bool Build(engine::GameObject& root, const nlohmann::json& data, std::string& error);
  static void Register();
};

}  // namespace game
