#include "ui/selection/CharacterSelectCell.h"

#include "ui/selection/CharacterSelect.h"

namespace game {
using namespace engine;

namespace {
void ShowMark(const Ref<GameObject>& mark, bool on) {
  if (mark) mark->SetActive(on);
}
void PutIcon(Image* image, const std::shared_ptr<Sprite>& sprite) {
  if (!image || !sprite) return;
  image->sprite = sprite;
  image->preserveAspect = true;
}
}  // namespace

CharacterSelect* CharacterSelectCell::Owner() {
  // A recycled copy may be asked to redraw before its first frame.
  if (!BGSelect) BGSelect = GetComponentInParent<CharacterSelect>(true);
  return BGSelect.get();
}

void CharacterSelectCell::Start() {
  PutIcon(image.get(), sprite);
  Owner();
}

void CharacterSelectCell::RefreshCellView() {
  if (auto* list = Owner()) list->UpdateStateCell(this);
}

void CharacterSelectCell::UpdateStatus(bool locked, bool selected, bool inUse) {
  ShowMark(gLock, locked);
  ShowMark(gSelect, selected);
  ShowMark(gInUse, inUse);
  isLock = locked;
  isSelect = selected;
  isInUse = inUse;
}

void CharacterSelectCell::Show(const SelectableResource& resource) {
  sprite = resource.Icon;
  characterModel = resource.Id;
  resource_ = resource;
  PutIcon(image.get(), sprite);
  if (txtName) txtName->text = resource.Name;
}

void CharacterSelectCell::OnClick() {
  if (auto* list = Owner()) list->OnCellClick(this);
}

}  // namespace game
