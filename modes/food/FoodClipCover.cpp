/*
 * Sizes the picture from the sprite's shape and the room's rect on enabling and on each late
 * update, so a resized window is followed; missing or empty sizes leave it as it was.
 */
#include "modes/food/FoodClipCover.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"

namespace game {

using engine::Vector2;

void FoodClipCover::Fit() {
  engine::Image* image = picture.get();
  auto* room = dynamic_cast<engine::RectTransform*>(transform());
  if (!image || !room) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
  const auto sprite = image->activeSprite();
  if (!rect || !sprite) return;
  const Vector2 shape(sprite->rect().width, sprite->rect().height);
  const Vector2 size(room->rect().width, room->rect().height);
  if (shape.x <= 0 || shape.y <= 0 || size.x <= 0 || size.y <= 0) return;
  // A 100 by 50 sprite in a 300 by 100 room takes the larger ratio, 3: drawn 300 by 150, it grows
  // by (0, 50).
  const float k = std::max(size.x / shape.x, size.y / shape.y);
  // The picture is stretched over the room: its size past the room's is the overflow.
  const Vector2 grow(shape.x * k - size.x, shape.y * k - size.y);
  if (rect->sizeDelta != grow) rect->sizeDelta = grow;
}

}  // namespace game
