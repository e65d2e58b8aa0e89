#include "core/play/ui/CountDownStartGameListController.h"

namespace game {
using namespace engine;

std::shared_ptr<CountDownStartGameCollection> CountDownStartGameListController::GetCollection() {
  return SelectedCountDownStartGameResource::Instance().countDownStartGameCollection;
}

int CountDownStartGameListController::GetItemCount() {
  return objectCollection ? static_cast<int>(objectCollection->collection.size()) : 0;
}

float CountDownStartGameListController::GetCellViewSize(RecycledList*, int) { return CellSize; }

RecycledCellView* CountDownStartGameListController::GetCellView(RecycledList* list, int dataIndex, int) {
  if (!list) return nullptr;
  auto* cell = dynamic_cast<CharacterSelectCell*>(list->GetCellView(cellView.get()));
  const CountDownStartGameResource* resource = ResourceAt(dataIndex);
  if (!cell || !resource) return cell;
  cell->Show(SelectableResource{resource->Id(), resource->Name, resource->Icon()});
  UpdateStateCell(cell);
  if (resource->Id() == previewId) lastCellSelected = cell;
  return cell;
}

}  // namespace game
