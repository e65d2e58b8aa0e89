#include "ui/selection/ListNoteSelect.h"

#include "content/resources/SelectedCustomResources.h"

namespace game {
using namespace engine;

std::shared_ptr<ListNoteResourceCollection> ListNoteSelect::GetCollection() {
  return SelectedNoteResource::Instance().noteCollection;
}

void ListNoteSelect::OnPreviewCreated(GameObject* preview) {
  previewTheme = preview ? preview->GetComponent<NoteThemeData>() : nullptr;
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
