#pragma once
// A rule that the enabling components ask whether their objects may show.
// Conditions keep nothing between calls: every evaluation asks afresh.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {

class BaseObjectEnableCondition : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BaseObjectEnableCondition"; }
  virtual bool IsEnabled() const = 0;
};

}  // namespace game
