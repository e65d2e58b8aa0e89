#include "ui/selection/CharacterSelect.h"

#include "content/resources/SelectionStore.h"
#include "engine/settings/Settings.h"
#include "progression/economy/PlayerDataStore.h"

namespace game {
using namespace engine;

std::string CharacterSelect::InUseId() const {
  return Settings::GetString(InUseKey(), listSpriteDefault.empty() ? std::string() : listSpriteDefault.front());
}

bool CharacterSelect::IsUnlocked(const std::string& id) const {
  return PlayerDataStore::IsResourceUnlocked(selectId, id);
}

void CharacterSelect::UnlockDefaults() const {
  for (const auto& id : listSpriteDefault) PlayerDataStore::SetResourceUnlocked(selectId, id, 1);
}

void CharacterSelect::Open() {
  if (gameObject() && !gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (!isLoaded) LoadList();
}

void CharacterSelect::LoadList() {
  isLoaded = true;
  UnlockDefaults();
  UpdateState();
  if (selectedCell) OnCellClick(selectedCell.get());
}

void CharacterSelect::OnCellClick(CharacterSelectCell* cell) {
  if (!cell) return;
  selectedCell = cell;
  lastCellSelected = cell;
  SelectCellRoutine(cell);
  UpdateState();
}

void CharacterSelect::UpdateState() {
  Transform* parent = tParentIcon.get();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    GameObject* child = parent->GetChild(i)->gameObject();
    auto* cell = child->GetComponent<CharacterSelectCell>();
    if (cell && child->activeSelf()) UpdateStateCell(cell);
  }
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const bool selected = selectedCell && selectedCell->characterModel == cell->characterModel;
  cell->UpdateStatus(!IsUnlocked(cell->characterModel), selected, InUseId() == cell->characterModel);
}

void CharacterSelect::UseCell(CharacterSelectCell* cell) {
  if (!cell) return;
  if (useRoutine.IsSet()) StopCoroutine(useRoutine);
  useRoutine = StartCoroutine(UseCellRoutine(cell));
}

Routine CharacterSelect::UseCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> target(cell);
  if (!target) co_return;
  SelectionStore::Get().SetValue(InUseKey(), target->characterModel);
  lastCellSelected = target;
  UpdateState();
}

void CharacterSelect::Reset() {
  SelectionStore::Get().DeleteValue(InUseKey());
  UpdateState();
}

void CharacterSelect::UnlockPreviewed() {
  PlayerDataStore::SetResourceUnlocked(selectId, previewId, 1);
  if (selectedCell) UseCell(selectedCell.get());
  UpdateState();
}

float CharacterSelect::GetCellViewSize(RecycledList*, int) { return 0; }

RecycledCellView* CharacterSelect::GetCellView(RecycledList*, int, int) { return nullptr; }

}  // namespace game
