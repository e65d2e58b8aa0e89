#pragma once
// Health bars shipped with the game that a player may choose in place of a
// stage's own. They are registered where the health bar holder looks for
// built-in bars, each under its id. A bar from the content host comes in an
// archive as a "health-bar" template: its two shares' colours.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class GameObject;
}

namespace game {

struct BuiltInHealthBars {
  static const std::vector<std::string>& Ids();
  static void Register();
  // A served bar's template: {"type": "health-bar", "player": [r, g, b],
  // "opponent": [r, g, b]}, each channel 0 to 255. False, with why, for any
  // other data.
  static bool BuildServed(engine::GameObject& root, const nlohmann::json& data, std::string& error);
};

}  // namespace game
