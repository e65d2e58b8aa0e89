#pragma once
// Health bars shipped with the game that a player may choose in place of a
// stage's own. They are registered where the health bar holder looks for
// built-in bars, each under its id.
#include <string>
#include <vector>

namespace game {

struct BuiltInHealthBars {
  static const std::vector<std::string>& Ids();
  static void Register();
};

}  // namespace game
