/*
 * Adds one spare cell to the character selection for an in-use character that no icon carries.
 * UpdateState fills that cell from the "heroes" collection and makes it the selected one;
 * LoadPreviewRoutine then recognises it and stages its character through the resource's own
 * loader. Other cells keep the base class's path for both steps.
 */
#include "ui/selection/HeroCardSelect.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "content/loading/LoadResults.h"
#include "content/resources/CharacterResource.h"
#include "content/resources/SelectedCharacterResource.h"
#include "core/stage/Character.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"

namespace game {
using namespace engine;

// Looks at the direct children of the icon parent and compares their characterModel; with no
// parent, no icon counts as showing the id.
bool HeroCardSelect::IconShows(const std::string& id) const {
  Transform* parent = tParentIcon.get();
  if (!parent) return false;
  for (int i = 0; i < parent->childCount(); ++i)
    if (auto* cell = parent->GetChild(i)->gameObject()->GetComponent<CharacterSelectCell>())
      if (cell->characterModel == id) return true;
  return false;
}

std::shared_ptr<CharacterResource> HeroCardSelect::InUseResource() const {
  auto collection = SelectedCharacterResource::Instance().GetCollection("heroes");
  if (!collection) return nullptr;
  const std::string id = InUseId();
  for (const auto& r : collection->Resources())
    if (r && r->Id() == id) return r;
  return nullptr;
}

void HeroCardSelect::UpdateState() {
  CharacterSelect::UpdateState();
  CharacterSelectCell* spare = spareCell.get();
  // The base has run by now, so a selectedCell it set wins. The id check also keeps the spare cell
  // out when an icon does carry the character but is not selected yet.
  if (!spare || selectedCell || IconShows(InUseId())) return;
  std::shared_ptr<CharacterResource> resource = InUseResource();
  if (!resource) return;
  spare->character = resource;
  spare->characterModel = resource->Id();
  spare->sprite = resource->Icon();
  spare->coin = 0;
  spare->canUnlockByAds = resource->CanUnlockByAds();
  spare->eventId.clear();
  // A served character says of itself what its record says.
  spare->characterDescription =
      resource->description.empty() ? "" : SceneFlowServices::TranslateContent(resource->description);
  // Unlocked, selected and in use: the cell is filled only with the character already in use.
  spare->UpdateStatus(false, true, true);
  selectedCell = spare;
}

Routine HeroCardSelect::LoadPreviewRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  // A spare cell not yet filled has no resource to load from, so it takes the base path too.
  if (!row || row.get() != spareCell.get() || !row->character) {
    Routine builtIn = CharacterSelect::LoadPreviewRoutine(cell);
    co_await std::move(builtIn);
    co_return;
  }
  // Cleared first, so a load that fails or yields no character leaves nothing staged.
  stagedObject = nullptr;
  std::shared_ptr<CharacterResource> resource = row->character;
  LoadRoutine load = resource->LoadCharacter(this);
  while (load.MoveNext()) {
    // A step without a value is a wait of the loader's; it is passed on to this coroutine before
    // the loader is stepped again.
    if (!load.HasValue()) {
      Wait step = load.Current();
      co_await step;
      continue;
    }
    const LoadValue value = load.Value();
    if (IsFailure(value)) co_return;
    const LoadSuccessResult* success = AsSuccess(value);
    Character* loaded = success ? success->As<Character>() : nullptr;
    // A value that is no character does not end the load; a later one may be.
    if (!loaded || !tCharacterShow) continue;
    // The stage gets a copy of its own, so the loaded object is not moved or renamed.
    GameObject* copy =
        Object::Instantiate(loaded->gameObject(), Vector3(0, 0, 0), Quaternion::identity(), tCharacterShow.get());
    copy->name = "Preview:" + resource->Id();
    copy->SetActive(true);
    Routine pictures = copy->GetComponent<Character>()->LoadCharacterResource();
    co_await std::move(pictures);
    if (copy) stagedObject = copy;
    co_return;
  }
}

}  // namespace game
