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

  static constexpr float CellSize = 280;

  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;
  int GetItemCount() override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;

 protected:
  std::shared_ptr<CountDownStartGameCollection> GetCollection() override;
};

}  // namespace game
