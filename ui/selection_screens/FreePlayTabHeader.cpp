#include "ui/selection_screens/FreePlayTabHeader.h"

#include "ui/helpers/UIUtility.h"

namespace game {

void FreePlayTabHeader::SetIcon(std::shared_ptr<Sprite> picture) {
  Image* image = icon.get();
  if (!image) return;
  if (picture) image->sprite = std::move(picture);
  UIUtility::FitHeightToSprite(image);
}

}  // namespace game
