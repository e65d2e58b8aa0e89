#pragma once
// A cell of the health-bar list.
#include "content/resources/CustomObjectListController.h"

namespace game {

class HealthBarSelectCell : public engine::CopyableComponent<HealthBarSelectCell, CustomObjectSelectCell> {
 public:
  std::string TypeName() const override { return "HealthBarSelectCell"; }
};

}  // namespace game
