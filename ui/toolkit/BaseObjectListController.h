#pragma once
// A selection list over a collection of downloadable resources (T with a
// `collection` list of U, each with an `Id`). The collection is asked for
// once, at start; none stands for a collection not downloaded yet and shows
// an empty list. A locked entry can be previewed by its avatar picture
// instead of its loaded object. Each entry shows on one select cell of the
// list's cell template, by its id and name.
#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/sceneflow/SceneFlowServices.h"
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
  if constexpr (requires { record.Id(); }) return record.Id();
  else return record.Id;
}
}  // namespace list_records

template <class T, class U>
class BaseObjectListController : public CharacterSelect {
 public:
  engine::Ref<engine::Image> imgCharacterAvatar;
  bool isShowAvatarWhenLocked = true;
  std::shared_ptr<T> objectCollection;

  static inline const std::string kEventOnlyGuide = "This item is received from event only!";
  static constexpr float CellSize = 280;

  int GetItemCount() override { return objectCollection ? static_cast<int>(objectCollection->collection.size()) : 0; }
  float GetCellViewSize(engine::RecycledList*, int) override { return CellSize; }
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int) override {
    if (!list) return nullptr;
    auto* cell = dynamic_cast<CharacterSelectCell*>(list->GetCellView(cellView.get()));
    const U* resource = ResourceAt(dataIndex);
    if (!cell || !resource) return cell;
    cell->Show(SelectableResource{resource->Id(), resource->Name, CellIcon(*resource)});
    UpdateStateCell(cell);
    if (resource->Id() == previewId) lastCellSelected = cell;
    return cell;
  }

  void Start() override {
    objectCollection = GetCollection();
    engine::RecycledList* list = scroller.get();
    if (list) {
      list->set_Delegate(this);
      if (list->scrollRect && list->scrollRect->content) tParentIcon = list->scrollRect->content.get();
      list->ReloadData();
      list->JumpToDataIndex(JumpIndex());
    }
    ClearGuide();
  }

  // Back on screen after the first load: straight to the selected entry.
  void OnEnable() override {
    ClearGuide();
    if (!isLoaded || !scroller) return;
    scroller->JumpToDataIndex(JumpIndex());
  }

  void OnDisable() override {
    if (engine::Image* avatar = imgCharacterAvatar.get()) avatar->gameObject()->SetActive(false);
  }

  void UpdateState() override {
    if (scroller) scroller->RefreshActiveCellViews();
    else CharacterSelect::UpdateState();
  }

  void UpdateStateCell(CharacterSelectCell* cell) override {
    if (!cell) return;
    const std::string& id = cell->characterModel;
    const bool inUse = id == InUseId();
    cell->UpdateStatus(!IsUnlocked(id), id == previewId, inUse);
    if (inUse && !selectedCell) {
      selectedCell = cell;
      if (autoUsePending) {
        autoUsePending = false;
        OnCellClick(cell);
      }
    }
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

  // Shows a cell's preview: its avatar picture when it is locked and avatars
  // are wanted, else the preview area for the loaded object.
  engine::Routine ShowPreviewRoutine(CharacterSelectCell* cell) override {
    ShowPreview(cell);
    co_return;
  }
  void ShowPreview(CharacterSelectCell* cell) {
    if (!cell) return;
    const bool avatar = cell->isLock && isShowAvatarWhenLocked;
    if (engine::Transform* area = tCharacterShow.get()) area->gameObject()->SetActive(!avatar);
    engine::Image* picture = imgCharacterAvatar.get();
    if (picture) picture->gameObject()->SetActive(avatar);
    if (!avatar || !picture) return;
    picture->sprite = cell->sprite;
    picture->preserveAspect = true;
  }

 protected:
  virtual std::shared_ptr<T> GetCollection() = 0;
  // The picture on an entry's cell; none unless the kind has one.
  virtual std::shared_ptr<engine::Sprite> CellIcon(const U&) const { return nullptr; }

  void LoadList() override {
    isLoaded = true;
    UnlockDefaults();
    previewId = InUseId();
  }

  engine::Routine SelectCellRoutine(CharacterSelectCell* cell) override {
    selectedCell = cell;
    lastCellSelected = cell;
    previewId = cell->characterModel;
    ShowPreview(cell);
    if (engine::Text* guide = guideText.get())
      guide->text = cell->canUnlockByAds ? std::string() : SceneFlowServices::TranslateContent(kEventOnlyGuide);
    UpdateState();
    co_return;
  }

 private:
  void ClearGuide() {
    if (engine::Text* guide = guideText.get()) guide->text.clear();
  }
};

}  // namespace game
