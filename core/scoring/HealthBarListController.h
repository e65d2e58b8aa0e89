#pragma once
// The selection list of the health bars: the collection the selected health
// bar holder keeps.
#include "content/resources/CustomObjectListController.h"

namespace game {

class HealthBarListController : public engine::CopyableComponent<HealthBarListController, CustomObjectListController> {
 public:
  std::string TypeName() const override { return "HealthBarListController"; }

 protected:
  std::shared_ptr<CustomObjectCollection> GetCollection() override;
  // The previewed bar carries the faces a play puts on it: the hero in use
  // and the opponent's, not the template's blank discs.
  void OnPreviewCreated(engine::GameObject* preview) override;
};

}  // namespace game
