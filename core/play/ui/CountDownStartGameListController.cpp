#include "core/play/ui/CountDownStartGameListController.h"

namespace game {
using namespace engine;

std::shared_ptr<CountDownStartGameCollection> CountDownStartGameListController::GetCollection() {
  // The store keeps the collection for the whole run: the list only looks at it.
  return std::shared_ptr<CountDownStartGameCollection>(
      std::shared_ptr<void>(), &SelectedCountDownStartGameResource::Instance().countDownStartGameCollection);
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
  cell->Show(*resource);
  UpdateStateCell(cell);
  if (resource->Id == previewId) lastCellSelected = cell;
  return cell;
}

}  // namespace game
