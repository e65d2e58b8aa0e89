/*
 * Fills a reusable ranking row from one board entry and opens the pressed player's songs. SetInfo
 * keeps the player's id, name and owning controller, and OnClick reads them back to reach the
 * per-song screen.
 */
#include "ui/leaderboards/PlayerPPRankingItemUI.h"

#include <cstdio>
#include <string_view>

#include "ui/leaderboards/LeaderboardItemController.h"
#include "ui/leaderboards/PlayerPPRankingController.h"
#include "ui/leaderboards/SongPPRankingController.h"

namespace game {

std::string PlayerPPRankingItemUI::FormatPoints(float value) {
  // The shortest plain text that reads back as the same float.
  for (int digits = 1; digits <= 9; ++digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    float back = 0;
    // Text with an exponent is passed over even when it reads back equal: for 1200, two digits
    // give "1.2e+03" and four give the accepted "1200".
    if (std::string_view(text).find('e') == std::string_view::npos && std::sscanf(text, "%f", &back) == 1 &&
        back == value)
      return text;
  }
  char text[64];
  // Nine digits identify any float, so this is reached by values that stay in exponent form, such
  // as 2e9, and by NaN, which never equals itself.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

void PlayerPPRankingItemUI::SetInfo(const LeaderboardPlayerPP& entry, int rank, PlayerPPRankingController* owner) {
  shownPlayerId = entry.PlayerId();
  shownPlayerName = entry.Name();
  playerPPRankingController = owner;
  if (engine::Text* t = rankingIndexTxt.get()) t->text = std::to_string(rank);
  if (engine::Text* t = playerNameTxt.get()) t->text = entry.Name();
  if (engine::Text* t = ppTxt.get()) t->text = FormatPoints(entry.score);
  if (LeaderboardItemController::avatarLookup) {
    engine::Ref<PlayerPPRankingItemUI> self(this);
    LeaderboardItemController::avatarLookup(entry.AvatarId(), [self](std::shared_ptr<engine::Sprite> picture) {
      if (PlayerPPRankingItemUI* row = self.get()) row->OnAvatarIconLoaded(std::move(picture));
    });
  }
  if (engine::Image* a = avatarImg.get()) a->preserveAspect = true;
  const bool own = entry.IsMainPlayer();
  if (engine::Image* c = containerImg.get()) c->color = own ? kOwnRow : kOtherRow;
  if (engine::GameObject* h = highlightObj.get()) h->SetActive(own);
}

void PlayerPPRankingItemUI::OnClick() {
  if (!shownPlayerId || shownPlayerId->empty()) return;
  PlayerPPRankingController* owner = playerPPRankingController.get();
  SongPPRankingController* songs = owner ? owner->songPPRankingController.get() : nullptr;
  if (!songs) return;
  // A row without a picture still opens the screen, with a null sprite.
  engine::Image* a = avatarImg.get();
  songs->Open(*shownPlayerId, shownPlayerName, a ? a->sprite : nullptr);
}

void PlayerPPRankingItemUI::OnAvatarIconLoaded(std::shared_ptr<engine::Sprite> picture) {
  if (engine::Image* a = avatarImg.get()) {
    // A null picture turns the image off, and the next one that arrives turns it on again.
    a->sprite = std::move(picture);
    a->set_enabled(a->sprite != nullptr);
  }
}

}  // namespace game
