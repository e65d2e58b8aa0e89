#include "core/taps/TouchEffectListController.h"

#include "content/resources/SelectedCustomResources.h"

namespace game {
using namespace engine;

std::shared_ptr<TouchEffectCollection> TouchEffectListController::GetCollection() {
  return SelectedTouchEffectResource::Instance().touchEffectCollection;
}

int TouchEffectListController::GetItemCount() {
  return objectCollection ? static_cast<int>(objectCollection->collection.size()) : 0;
}

float TouchEffectListController::GetCellViewSize(RecycledList*, int) { return CellSize; }

RecycledCellView* TouchEffectListController::GetCellView(RecycledList* list, int dataIndex, int) {
  if (!list) return nullptr;
  auto* cell = dynamic_cast<CharacterSelectCell*>(list->GetCellView(cellView.get()));
  const TouchEffectResource* resource = ResourceAt(dataIndex);
  if (!cell || !resource) return cell;
  cell->Show(SelectableResource{resource->Id(), resource->Name, nullptr});
  UpdateStateCell(cell);
  if (resource->Id() == previewId) lastCellSelected = cell;
  return cell;
}

}  // namespace game
