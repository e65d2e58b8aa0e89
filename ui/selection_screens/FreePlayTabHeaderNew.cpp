#include "ui/selection_screens/FreePlayTabHeaderNew.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "ui/helpers/UIUtility.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"

namespace game {

void FreePlayTabHeaderNew::SetInfo(FreePlayTabHeaderControllerNew* controller,
                                   std::shared_ptr<FreePlayTabHeaderData> entry) {
  ownerController = controller;
  data = std::move(entry);
  // The name first: on two lines it takes room from the face, whose height then follows its width.
  if (engine::Text* name = caption.get()) LayCaption(*name);
  if (engine::Image* image = icon.get()) {
    // Without a picture of its own the cell keeps the one it has.
    if (data && data->icon) image->sprite = data->icon;
    // A mod whose picture is missing shows its name alone, not a blank square.
    image->set_enabled(image->sprite != nullptr);
    UIUtility::FitHeightToSprite(image);
  }
  SetTabEnable(data && data->active);
}

namespace {

// The text with its space nearest the middle made a line break; none: as it is.
std::string AtMiddleSpace(const std::string& text) {
  size_t best = std::string::npos;
  const double middle = text.size() / 2.0;
  for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
    if (best == std::string::npos || std::abs(at - middle) < std::abs(best - middle)) best = at;
  if (best == std::string::npos) return text;
  std::string broken = text;
  broken[best] = '\n';
  return broken;
}

}  // namespace

void FreePlayTabHeaderNew::LayCaption(engine::Text& name) {
  name.text = data ? data->text : "";
  auto* rect = dynamic_cast<engine::RectTransform*>(name.transform());
  auto* face = icon ? dynamic_cast<engine::RectTransform*>(icon->transform()) : nullptr;
  if (captionSize_ <= 0) {
    captionSize_ = name.fontSize;
    if (rect) captionAt_ = rect->anchoredPosition, captionBox_ = rect->sizeDelta;
    if (face) iconAt_ = face->anchoredPosition, iconBox_ = face->sizeDelta, iconPivot_ = face->pivot;
  }
  if (!rect) return;
  rect->anchoredPosition = captionAt_;
  rect->sizeDelta = captionBox_;
  if (face) face->anchoredPosition = iconAt_, face->sizeDelta = iconBox_, face->pivot = iconPivot_;
  name.fontSize = captionSize_;
  // With the window's rounding to spare.
  const float widen = engine::TextLabel::MeasuresFonts() ? 1.05f : 1.1f;
  const float room = rect->rect().width;
  // A name of several words too wide for one line in the tabs' type goes on
  // two, in that type when they fit; a name still too wide is set smaller.
  if (twoLines && name.preferredWidth() * widen > room) {
    const std::string broken = AtMiddleSpace(name.text);
    if (broken != name.text) {
      name.text = broken;
      rect->anchoredPosition = twoLines->captionAt;
      rect->sizeDelta = twoLines->captionSize;
      if (face) {
        face->pivot = engine::Vector2(0.5f, 0);
        face->anchoredPosition = twoLines->iconAt;
        // Square until its picture gives it its aspect.
        face->sizeDelta = engine::Vector2(twoLines->iconWidth, twoLines->iconWidth);
      }
    }
  }
  engine::ShrinkToWidth(name, rect->rect().width, captionSize_, std::min(kSmallestCaption, captionSize_), widen);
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
