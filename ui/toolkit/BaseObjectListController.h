#pragma once
// A selection list over a collection of downloadable resources (T with a
// `Collection()` list of U, each with an `Id`). The collection is asked for
// once, at start; none stands for a collection not downloaded yet and shows
// an empty list. A locked entry can be previewed by its avatar picture
// instead of its loaded object. Each entry shows on one select cell of the
// list's cell template, by its id and name; a cell of a resource record
// loads that record for its preview and may be unlocked by an
// advertisement unless the record says otherwise.
#include <memory>
#include <string>
#include <type_traits>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/CharacterResource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/toolkit/ShowAnimation.h"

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
// The record as a loadable resource; none for records of other kinds.
template <class X>
std::shared_ptr<CharacterResource> Loadable(const X&) {
  return nullptr;
}
template <class X>
std::shared_ptr<CharacterResource> Loadable(const std::shared_ptr<X>& record) {
  if constexpr (std::is_base_of_v<CharacterResource, X>) return record;
  else return nullptr;
}
// A resource record's list icon; none for records of other kinds.
template <class X>
std::shared_ptr<engine::Sprite> IconOf(const X& record) {
  if constexpr (std::is_base_of_v<CharacterResource, X>) return record.Icon();
  else return nullptr;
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

  int GetItemCount() override { return objectCollection ? static_cast<int>(objectCollection->Collection().size()) : 0; }
  float GetCellViewSize(engine::RecycledList*, int) override { return CellSize; }
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int) override {
    if (!list) return nullptr;
    auto* cell = dynamic_cast<CharacterSelectCell*>(list->GetCellView(cellView.get()));
    const U* resource = ResourceAt(dataIndex);
    if (!cell || !resource) return cell;
    cell->Show(SelectableResource{resource->Id(), resource->Name, CellIcon(*resource)});
    // Named by its entry, so a player's script can find it.
    if (cellView) cell->gameObject()->name = cellView->gameObject()->name + ":" + resource->Id();
    // A reused view carries the record it showed before: set it afresh.
    cell->character = list_records::Loadable(objectCollection->Collection()[static_cast<size_t>(dataIndex)]);
    cell->canUnlockByAds = !cell->character || cell->character->CanUnlockByAds();
    cell->ShowDownloadState();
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
    CharacterSelect::Start();
  }

  // Back on screen after the first load: straight to the selected entry.
  void OnEnable() override {
    ClearGuide();
    if (!isLoaded || !scroller) return;
    scroller->JumpToDataIndex(JumpIndex());
  }

  void OnDisable() override {
    CharacterSelect::OnDisable();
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
        // The first refresh that meets the entry in use selects it and puts it in use.
        autoUsePending = false;
        engine::Ref<CharacterSelectCell> shown(cell);
        OnCellClick(cell);
        if (shown) UseCell(shown.get());
      }
    }
  }

  // Lets go of the loaded assets nothing holds any more (the earlier previews).
  void ClearCollection() { engine::Resources::UnloadUnusedAssets(); }

  // The entry at a list index; none outside the collection.
  const U* ResourceAt(int index) const {
    if (!objectCollection || index < 0 || index >= static_cast<int>(objectCollection->Collection().size()))
      return nullptr;
    return list_records::Get(objectCollection->Collection()[static_cast<size_t>(index)]);
  }

  // The index of the selected entry; 0 when nothing or an unknown id is selected.
  int JumpIndex() const {
    if (previewId.empty() || !objectCollection) return 0;
    const auto& items = objectCollection->Collection();
    for (size_t i = 0; i < items.size(); ++i)
      if (const auto* record = list_records::Get(items[i]); record && list_records::IdOf(*record) == previewId)
        return static_cast<int>(i);
    return 0;
  }

  // A locked cell shows its avatar picture when avatars are wanted and it
  // has one; every other one the preview area, for its loaded object. True:
  // the avatar.
  bool ShowAvatarOrArea(CharacterSelectCell* cell) {
    if (!cell) return false;
    // An entry without a picture has no avatar to show: its object instead.
    const bool avatar = cell->isLock && isShowAvatarWhenLocked && cell->sprite;
    if (engine::Transform* area = tCharacterShow.get()) area->gameObject()->SetActive(!avatar);
    engine::Image* picture = imgCharacterAvatar.get();
    if (picture) picture->gameObject()->SetActive(avatar);
    if (avatar && picture) {
      picture->sprite = cell->sprite;
      picture->preserveAspect = true;
    }
    return avatar;
  }

 protected:
  virtual std::shared_ptr<T> GetCollection() = 0;
  // The picture on an entry's cell: a resource record's icon, else none.
  virtual std::shared_ptr<engine::Sprite> CellIcon(const U& resource) const { return list_records::IconOf(resource); }

  void LoadList() override {
    isLoaded = true;
    UnlockDefaults();
    previewId = InUseId();
  }

  engine::Routine SelectCellRoutine(CharacterSelectCell* cell) override {
    engine::Ref<CharacterSelectCell> row(cell);
    previewId = cell->characterModel;
    // Before the preview, which may play on (a touch effect repeats).
    if (engine::Text* guide = guideText.get())
      guide->text = cell->canUnlockByAds ? std::string() : SceneFlowServices::TranslateContent(kEventOnlyGuide);
    engine::Routine details = CharacterSelect::SelectCellRoutine(row.get());
    co_await std::move(details);
  }

  // The preview's load step: the avatar, or the record's object on the
  // preview area without its show animation. An object of a loaded scene
  // moves there keeping its place and size; a template is copied there.
  engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell) override {
    engine::Ref<CharacterSelectCell> row(cell);
    stagedObject = nullptr;
    loadedObject = nullptr;  // the entry shown now has loaded nothing yet
    if (!row || ShowAvatarOrArea(row.get())) co_return;
    LoadRoutine load = row->Resource()->LoadCharacter(this);
    while (load.MoveNext()) {
      if (!load.HasValue()) {
        engine::Wait step = load.Current();
        co_await step;
        if (!row) co_return;
        continue;
      }
      const LoadValue value = load.Value();
      if (IsFailure(value)) co_return;
      const LoadSuccessResult* success = AsSuccess(value);
      engine::GameObject* object = success ? success->TemplateObject() : nullptr;
      if (!object) continue;
      loadedObject = object;
      if (engine::Transform* area = tCharacterShow.get()) stagedObject = PlaceOnPreviewArea(object, area);
      co_return;
    }
  }

 private:
  engine::GameObject* PlaceOnPreviewArea(engine::GameObject* object, engine::Transform* area) {
    engine::GameObject* shown = object;
    if (object->scene().isLoaded()) {
      const engine::Vector3 scale = object->transform()->localScale;
      object->transform()->SetParent(area, true);
      object->transform()->localScale = scale;
    } else {
      const engine::Vector3 at = isResetPosition ? engine::Vector3(0, 0, 0) : object->transform()->localPosition;
      shown = engine::Object::Instantiate(object, at, engine::Quaternion::identity(), area);
    }
    if (auto* entry = shown->GetComponent<ShowAnimation>()) engine::Object::DestroyImmediate(entry);
    shown->SetActive(true);
    return shown;
  }

  void ClearGuide() {
    if (engine::Text* guide = guideText.get()) guide->text.clear();
  }
};

}  // namespace game
