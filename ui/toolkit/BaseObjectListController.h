#pragma once
// A selection list over a collection of downloadable resources (T with a
// `collection` list of U, each with an `Id`). The collection is asked for
// once, at start; none stands for a collection not downloaded yet and shows
// an empty list.
#include <memory>
#include <string>

#include "ui/selection/CharacterSelect.h"

namespace game {

namespace list_records {
// Collections hold their records by value or shared; records give their id as a field or a property.
template <class X>
const X* Get(const X& record) {
  return &record;
}
template <class X>
const X* Get(const std::shared_ptr<X>& record) {
  return record.get();
}
template <class X>
std::string IdOf(const X& record) {
  if constexpr (requires { record.Id(); })
    return record.Id();
  else
    return record.Id;
}
}  // namespace list_records

template <class T, class U>
class BaseObjectListController : public CharacterSelect {
 public:
  std::shared_ptr<T> objectCollection;

  void Start() override {
    objectCollection = GetCollection();
    engine::RecycledList* list = scroller.get();
    if (!list) return;
    list->set_Delegate(this);
    list->ReloadData();
    list->JumpToDataIndex(JumpIndex());
  }

  // Back on screen after the first load: straight to the selected entry.
  void OnEnable() override {
    if (!isLoaded || !scroller) return;
    scroller->JumpToDataIndex(JumpIndex());
  }

  void UpdateState() override {
    if (scroller) scroller->RefreshActiveCellViews();
  }

  void UpdateStateCell(CharacterSelectCell* cell) override {
    if (!cell) return;
    const std::string& id = cell->characterModel;
    cell->UpdateStatus(!IsUnlocked(id), id == previewId, id == InUseId());
  }

  // The entry at a list index; none outside the collection.
  const U* ResourceAt(int index) const {
    if (!objectCollection || index < 0 || index >= static_cast<int>(objectCollection->collection.size()))
      return nullptr;
    return list_records::Get(objectCollection->collection[static_cast<size_t>(index)]);
  }

  // The index of the selected entry; 0 when nothing or an unknown id is selected.
  int JumpIndex() const {
    if (previewId.empty() || !objectCollection) return 0;
    const auto& items = objectCollection->collection;
    for (size_t i = 0; i < items.size(); ++i)
      if (const auto* record = list_records::Get(items[i]); record && list_records::IdOf(*record) == previewId)
        return static_cast<int>(i);
    return 0;
  }

 protected:
  virtual std::shared_ptr<T> GetCollection() = 0;

  void LoadList() override {
    isLoaded = true;
    UnlockDefaults();
    previewId = InUseId();
  }

  void SelectCellRoutine(CharacterSelectCell* cell) override { previewId = cell->characterModel; }
};

}  // namespace game
