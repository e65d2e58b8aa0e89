#pragma once
// The selection list of the downloaded count-in resources, shown in the
// character-selection view.
#include <memory>

#include "content/resources/SelectedCustomResources.h"
#include "ui/toolkit/BaseObjectListController.h"

namespace game {

class CountDownStartGameListController
    : public engine::CopyableComponent<
          CountDownStartGameListController,
          BaseObjectListController<CountDownStartGameCollection, CountDownStartGameResource>> {
 public:
  std::string TypeName() const override { return "CountDownStartGameListController"; }

 protected:
  std::shared_ptr<CountDownStartGameCollection> GetCollection() override;
  // Count-ins show their picture on the cell.
  std::shared_ptr<engine::Sprite> CellIcon(const CountDownStartGameResource& resource) const override {
    return resource.Icon();
  }
};

}  // namespace game
