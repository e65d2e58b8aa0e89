#include "core/play/scene/ButtonFaceLayout.h"

#include <algorithm>

#include "core/play/scene/PanelLooks.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace game {

using namespace engine;

bool ButtonFaceLayout::BadgeShown() const {
  GameObject* b = badge.get();
  return b && b->activeSelf();
}

void ButtonFaceLayout::LateUpdate() {
  Text* t = label.get();
  if ((t && (t->text != laidText_ || t->font != laidFont_)) || BadgeShown() != laidBadge_) Lay();
}

bool ButtonFaceLayout::WrapInTwo(Text& text, float room, float height, float widen) {
  const std::string whole = text.text;
  const int designed = text.fontSize;
  text.fontSize = fontSize;
  const float widest = WidestWord(text, whole, widen);
  const int byWidth = widest > 0 ? static_cast<int>(static_cast<float>(fontSize) * room / widest) : fontSize;
  const int byHeight = static_cast<int>((height - 8) / 2.7f);
  const int size = std::min({fontSize, byWidth, byHeight});
  // Too small on two lines as well: one line it stays.
  if (size < 14) {
    text.fontSize = designed;
    return false;
  }
  text.fontSize = size;
  text.horizontalOverflow = HorizontalWrapMode::Wrap;
  return true;
}

void ButtonFaceLayout::Lay() {
  const float w = size.x, h = size.y;
  const bool round = shape == Shape::Round, tile = shape == Shape::Tile;
  const float iconSize = h * (round ? 0.5f : tile ? 0.42f : 0.46f);
  Text* text = label.get();
  Image* picture = icon.get();
  laidBadge_ = BadgeShown();
  const float reserved = laidBadge_ ? badgeWidth : 0;
  // Bold letters run wider than the even advance; the fonts' own measure needs only a margin.
  const float widen = TextLabel::MeasuresFonts() ? 1 + fontSlack : 1.4f;
  const float gap = picture && text ? h * 0.14f : 0;
  const float margin = round ? 4.0f : sideMargin;
  const float room = w - reserved - 2 * margin - (picture && !round && !tile ? iconSize + gap : 0);
  float textWidth = 0;
  bool twoLines = false;
  if (text) {
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    // Smaller until it fits, not below a size still read at a glance.
    ShrinkToWidth(*text, room, fontSize, std::max(16, fontSize * 2 / 3), widen);
    textWidth = text->preferredWidth() * widen;
    // Still too long: words on two lines, as large as the widest word allows,
    // else one line smaller still.
    if (textWidth > room && text->text.find(' ') != std::string::npos && text->text.find('\n') == std::string::npos)
      twoLines = WrapInTwo(*text, room, h, widen);
    if (twoLines) {
      textWidth = room;
    } else if (textWidth > room) {
      ShrinkToWidth(*text, room, text->fontSize, 12, widen);
      textWidth = text->preferredWidth() * widen;
    }
  }
  const float group = (picture ? iconSize : 0) + gap + textWidth;
  const float left = std::max(margin, (w - reserved - group) / 2);
  if (picture) {
    GameObject* go = picture->gameObject();
    if (round) PlaceCentred(go, {0, 1}, {iconSize, iconSize});
    else if (tile) PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -h * 0.12f}, {iconSize, iconSize});
    else PlaceRect(go, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {left, 2}, {iconSize, iconSize});
  }
  if (!text) return;
  laidText_ = text->text;
  laidFont_ = text->font;
  const float height = static_cast<float>(twoLines ? text->fontSize * 2 : fontSize) * 1.35f;
  if (tile) {
    PlaceRect(text->gameObject(), {0, 0}, {1, 0}, {0.5f, 0}, {0, h * 0.08f}, {-8, height});
  } else {
    // Nudged up off the face's lip.
    const float x = picture ? left + iconSize + gap + textWidth / 2 - w / 2.0f : -reserved / 2;
    PlaceRect(text->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 3},
              {std::max(textWidth, 10.0f), height});
  }
}

}  // namespace game
