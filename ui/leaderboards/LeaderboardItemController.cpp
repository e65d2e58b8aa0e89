/*
 * Fills a leaderboard row from one player's entry, skipping any widget that is not set, and hands
 * the avatar to a lookup whose callback sets the picture.
 */
#include "ui/leaderboards/LeaderboardItemController.h"

#include <cmath>

#include "core/play/ui/GameUI.h"

namespace game {

void LeaderboardItemController::Show(const LeaderboardPlayer& player, int order) {
  if (engine::Text* t = txtOrder.get()) t->text = std::to_string(order);
  if (engine::Text* t = txtPlayerName.get()) t->text = player.Name();
  if (engine::Image* b = background.get()) b->color = player.IsMainPlayer() ? kOwnRow : kOtherRow;
  if (engine::GameObject* mark = ownMark.get()) mark->SetActive(player.IsMainPlayer());
  // Rounds to the nearest whole point, halves away from zero: 1234.5 is formatted as 1235.
  if (engine::Text* t = textPlayerScore.get())
    t->text = GameUI::FormatScore(static_cast<int>(std::lround(player.Score())));
  if (avatarLookup) {
    // The callback holds a Ref, not this, so an answer that comes after the row is gone does
    // nothing.
    engine::Ref<LeaderboardItemController> self(this);
    avatarLookup(player.AvatarId(), [self](std::shared_ptr<engine::Sprite> picture) {
      if (LeaderboardItemController* row = self.get()) row->OnAvatarIconLoaded(std::move(picture));
    });
  }
  if (engine::Image* a = avatar.get()) a->preserveAspect = true;
}

void LeaderboardItemController::OnAvatarIconLoaded(std::shared_ptr<engine::Sprite> picture) {
  if (engine::Image* a = avatar.get()) {
    a->sprite = std::move(picture);
    // Tests the stored sprite because picture was moved from; a null picture hides the image.
    a->set_enabled(a->sprite != nullptr);
  }
}

}  // namespace game
