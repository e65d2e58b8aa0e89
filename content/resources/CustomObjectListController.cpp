#include "content/resources/CustomObjectListController.h"

#include "engine/log/Debug.h"

namespace game {
using namespace engine;

std::shared_ptr<CustomObjectCollection> CustomObjectListController::GetCollection() {
  Debug::LogError("CustomObjectListController shows no collection of its own: use a list of one kind");
  return nullptr;
}

int CustomObjectListController::GetItemCount() {
  return objectCollection ? static_cast<int>(objectCollection->collection.size()) : 0;
}

float CustomObjectListController::GetCellViewSize(RecycledList*, int) { return CellSize; }

RecycledCellView* CustomObjectListController::GetCellView(RecycledList* list, int dataIndex, int) {
  if (!list) return nullptr;
  auto* cell = dynamic_cast<CharacterSelectCell*>(list->GetCellView(cellView.get()));
  const CustomObjectResource* resource = ResourceAt(dataIndex);
  if (!cell || !resource) return cell;
  cell->Show(SelectableResource{resource->Id(), resource->Name, nullptr});
  UpdateStateCell(cell);
  if (resource->Id() == previewId) lastCellSelected = cell;
  return cell;
}

}  // namespace game
