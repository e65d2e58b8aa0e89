/*
 * Tests the named settings in turn and stops at the first that decides; when none does, as with an
 * empty list, AND answers true and OR false.
 */
#include "core/play/config/ObjectEnableByMultiGameConfig.h"

#include "base/config/GameConfig.h"

namespace game {

bool ObjectEnableByMultiGameConfig::IsEnabled() const {
  switch (conditionMode) {
    case ConditionMode::AND:
      for (const auto& name : gameConfigVariableName)
        if (auto v = GameConfig::GetInt(name); v && *v < 1) return false;
      return true;
    case ConditionMode::OR:
      for (const auto& name : gameConfigVariableName)
        if (auto v = GameConfig::GetInt(name); v && *v > 0) return true;
      return false;
  }
  return true;
}

}  // namespace game
