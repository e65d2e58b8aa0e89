#include "core/play/scene/ButtonFaceLayout.h"

#include <algorithm>

#include "core/play/scene/PanelLooks.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

void ButtonFaceLayout::LateUpdate() {
  if (Text* t = label.get(); t && t->text != laidText_) Lay();
}

void ButtonFaceLayout::Lay() {
  const float w = size.x, h = size.y;
  const bool round = shape == Shape::Round, tile = shape == Shape::Tile;
  const float iconSize = h * (round ? 0.5f : tile ? 0.42f : 0.46f);
  Text* text = label.get();
  Image* picture = icon.get();
  // Bold letters run wider than the even advance; the fonts' own measure needs only a margin.
  const float textWidth = text ? text->preferredWidth() * (TextLabel::MeasuresFonts() ? 1.1f : 1.4f) : 0;
  const float gap = picture && text ? h * 0.14f : 0;
  const float group = (picture ? iconSize : 0) + gap + textWidth;
  const float left = std::max(12.0f, (w - group) / 2);
  if (picture) {
    GameObject* go = picture->gameObject();
    if (round) PlaceCentred(go, {0, 1}, {iconSize, iconSize});
    else if (tile) PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -h * 0.12f}, {iconSize, iconSize});
    else PlaceRect(go, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {left, 2}, {iconSize, iconSize});
  }
  if (!text) return;
  laidText_ = text->text;
  const float height = static_cast<float>(fontSize) * 1.35f;
  if (tile) {
    PlaceRect(text->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, h * 0.08f}, {-8, height});
  } else {
    // Nudged up off the face's lip.
    const float x = picture ? left + iconSize + gap + textWidth / 2 - w / 2.0f : 0;
    PlaceRect(text->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 3},
              {std::max(textWidth, 10.0f), height});
  }
}

}  // namespace game
