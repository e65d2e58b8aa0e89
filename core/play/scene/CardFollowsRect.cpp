#include "core/play/scene/CardFollowsRect.h"

#include <cmath>

#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace game {

void CardFollowsRect::Follow() {
  const auto* rect = dynamic_cast<const RectTransform*>(transform());
  auto* image = GetComponent<Image>();
  if (!rect || !image) return;
  const Rect r = rect->rect();
  const int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
  const int fine = PanelPictures::Fineness();  // a window grown past its pixels draws it again finer
  if (w <= 0 || h <= 0 || (w == width_ && h == height_ && fine == fine_)) return;
  width_ = w;
  height_ = h;
  fine_ = fine;
  image->sprite = PanelPictures::Card(w, h, radius, fill, rim);
}

void CardFollowsRect::AddTo(GameObject* card, int radius) {
  if (!card || card->GetComponent<CardFollowsRect>()) return;
  auto* follow = card->AddComponent<CardFollowsRect>();
  follow->radius = radius;
  follow->fill = PanelColors::cardFill;
  follow->rim = PanelColors::cardRim;
  // Shown already, it was drawn in the default colours as it was added.
  follow->width_ = follow->height_ = 0;
  if (follow->isActiveAndEnabled()) follow->Follow();
}

}  // namespace game
