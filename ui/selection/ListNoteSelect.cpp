#include "ui/selection/ListNoteSelect.h"

#include <algorithm>
#include <string>

#include "content/resources/SelectedCustomResources.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "engine/objects/Transform.h"
#include "ui/selection/NotePreviewFit.h"

namespace game {
using namespace engine;

std::shared_ptr<ListNoteResourceCollection> ListNoteSelect::GetCollection() {
  return SelectedNoteResource::Instance().noteCollection;
}

void ListNoteSelect::OnPreviewCreated(GameObject* preview) {
  previewTheme = preview ? preview->GetComponent<NoteThemeData>() : nullptr;
  // In play a lane's strip rises from below the screen to the stage; over
  // the preview's targets stand the tabs and under them the details card, so
  // here each strip is a short band about its target, clear of both.
  GameObject* area = previewTheme ? previewTheme->tapArea.get() : nullptr;
  if (!area) return;
  Transform* row = area->transform();
  int lane = 0;
  for (int i = 0; i < row->childCount(); ++i) {
    Transform* strip = row->GetChild(i);
    if (strip->gameObject()->name != kLaneStripName) continue;
    // Named by lane, left to right, so each can be found on the screen.
    strip->gameObject()->name = std::string(kLaneStripName) + ":" + std::to_string(lane++);
    const Vector3 at = strip->localPosition, size = strip->localScale;
    const float foot = std::max(at.y - size.y / 2, -kPreviewLaneRise),
                top = std::min(at.y + size.y / 2, kPreviewLaneRise);
    if (top <= foot) continue;
    strip->localScale = Vector3(size.x, top - foot, size.z);
    strip->localPosition = Vector3(at.x, (foot + top) / 2, at.z);
  }
  // The outer strips reach past the outer notes: kept inside the window.
  auto* fit = preview->AddComponent<NotePreviewFit>();
  fit->row = row;
  fit->fullScale = preview->transform()->localScale;
  fit->LateUpdate();
}

Routine ListNoteSelect::SelectCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  previewId = row->characterModel;
  {
    Routine base = BaseObjectListController::SelectCellRoutine(row.get());
    co_await std::move(base);
  }
  if (!row) co_return;
  if (Text* guide = guideText.get())
    guide->text = row->canUnlockByAds ? std::string() : SceneFlowServices::TranslateContent(kEventOnlyNoteGuide);
  GameObject* picker = colorPicker ? colorPicker->gameObject() : nullptr;
  if (!selectedCell || selectedCell->characterModel != kDefaultNoteId) {
    if (picker) picker->SetActive(true);
    OpenColorPicker();
  } else {
    if (tCharacterShow) tCharacterShow->gameObject()->SetActive(true);
    if (picker) picker->SetActive(false);
  }
}

void ListNoteSelect::OpenColorPicker() {
  if (!previewTheme || !colorPicker) return;
  if (tCharacterShow) tCharacterShow->gameObject()->SetActive(false);
  colorPicker->OpenCustomNoteColorDetail(previewTheme.get(), previewId);
}

void ListNoteSelect::CloseColorPicker() {
  if (tCharacterShow) tCharacterShow->gameObject()->SetActive(true);
  if (colorPicker) colorPicker->CloseCustomNoteColorDetail();
}

}  // namespace game
