/*
 * Fills one tile of the ring; the id stored by SetInfo is what the popup compares with the drawn
 * reward to choose a landing tile, and absent widgets are skipped.
 */
#include "progression/gacha/GachaRewardItemUI.h"

namespace game {

void GachaRewardItemUI::SetInfo(const std::string& id, const std::shared_ptr<engine::Sprite>& picture, int num) {
  rewardId = id;
  if (engine::Image* i = icon.get()) i->sprite = picture;
  if (engine::Text* t = numText.get()) t->text = num >= 1 ? "x" + std::to_string(num) : std::string();
}

void GachaRewardItemUI::SetBackground(const std::shared_ptr<engine::Sprite>& sprite, const engine::Color& colour) {
  engine::Image* bg = backgroundImg.get();
  if (!bg) return;
  if (sprite) bg->sprite = sprite;
  bg->color = colour;
}

}  // namespace game
