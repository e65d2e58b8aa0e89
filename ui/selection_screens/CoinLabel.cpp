/*
 * Writes the coin balance into its label, and gives the song lists one call to refresh the balance
 * on screen.
 */
#include "ui/selection_screens/CoinLabel.h"

#include "base/store/PlayerDataStore.h"
#include "engine/objects/Instantiate.h"
#include "ui/selection_screens/SongListServices.h"

namespace game {

void CoinLabel::Refresh() {
  if (engine::Text* t = text.get()) t->text = std::to_string(PlayerDataStore::GetPlayerCoin());
}

void SongListServices::UpdatePlayerCoin() {
  // A display that has been set takes the whole update; the labels are searched for only without
  // one.
  if (coinDisplay) {
    coinDisplay->UpdatePlayerCoin();
    return;
  }
  for (CoinLabel* label : engine::Object::FindObjectsOfType<CoinLabel>()) label->Refresh();
}

}  // namespace game
