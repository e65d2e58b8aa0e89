#pragma once
// Shows its object only while named int settings of the game configuration
// are on (above 0): all of them (AND) or any one (OR). Scene data names the
// settings, so the names are looked up at run time.
#include <string>
#include <vector>

#include "core/play/config/ConditionMode.h"
#include "ui/toolkit/BaseObjectEnableCondition.h"

namespace game {

class ObjectEnableByMultiGameConfig : public BaseObjectEnableCondition {
 public:
  std::string TypeName() const override { return "ObjectEnableByMultiGameConfig"; }
  std::vector<std::string> gameConfigVariableName;
  ConditionMode conditionMode = ConditionMode::AND;

  // Unknown names are passed over; a name of a setting that is not an int
  // is a data error and throws GameConfigKindError to the caller.
  bool IsEnabled() const override;
};

}  // namespace game
