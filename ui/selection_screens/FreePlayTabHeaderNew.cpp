#include "ui/selection_screens/FreePlayTabHeaderNew.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "ui/helpers/UIUtility.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"

namespace game {

void FreePlayTabHeaderNew::SetInfo(FreePlayTabHeaderControllerNew* controller,
                                   std::shared_ptr<FreePlayTabHeaderData> entry) {
  ownerController = controller;
  data = std::move(entry);
  if (engine::Image* image = icon.get()) {
    // Without a picture of its own the cell keeps the one it has.
    if (data && data->icon) image->sprite = data->icon;
    UIUtility::FitHeightToSprite(image);
  }
  if (engine::Text* name = caption.get()) {
    name->text = data ? data->text : "";
    // A recycled cell starts each name from the designed type, a long one shrunk to the cell.
    if (captionSize_ <= 0) captionSize_ = name->fontSize;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(name->transform()))
      // With the window's rounding to spare.
      engine::ShrinkToWidth(*name, rect->rect().width, captionSize_, std::min(kSmallestCaption, captionSize_),
                            engine::TextLabel::MeasuresFonts() ? 1.05f : 1.1f);
  }
  SetTabEnable(data && data->active);
}

void FreePlayTabHeaderNew::RefreshCellView() {
  RecycledCellView::RefreshCellView();
  SetTabEnable(data && data->active);
}

void FreePlayTabHeaderNew::SetTabEnable(bool on) {
  for (const auto& o : listObjectsEnable)
    if (engine::GameObject* g = o.get()) g->SetActive(on);
  for (const auto& o : listObjectsDisable)
    if (engine::GameObject* g = o.get()) g->SetActive(!on);
}

void FreePlayTabHeaderNew::OnClickTabHeader() {
  if (FreePlayTabHeaderControllerNew* owner = ownerController.get()) owner->OnClickTabHeader(this);
}

void FreePlayTabHeaderSearch::OnSearchValueChanged() {
  FreePlayTabHeaderControllerNew* owner = ownerController.get();
  IFreePlayTabScreen* screen = owner ? owner->freePlayController.get() : nullptr;
  IFreePlaySongList* list = screen ? screen->SongList() : nullptr;
  if (list && searchInputField) list->OnSearchSong(searchInputField->text());
}

}  // namespace game
