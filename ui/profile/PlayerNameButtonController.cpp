/*
 * Fills the name and avatar of the profile's name button and opens the two popups that change
 * them. Start reads both from the profile storage, then listens to the name popup, whose event
 * carries each saved name to the label. The popup and image references must be set before Start,
 * since it subscribes and asks for the avatar just once.
 */
#include "ui/profile/PlayerNameButtonController.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/input/Screen.h"
#include "ui/profile/PlayerInfoController.h"

namespace game {

void PlayerNameButtonController::Start() {
  IProfileStorage& profile = ApplicationStorageRegistry::Instance().PlayerData();
  UpdatePlayerNameText(profile.GetPlayerName());
  if (PlayerNamePopup* popup = playerNamePopup.get())
    popup->ChangePlayerNameEvent.AddListener(this, &PlayerNameButtonController::UpdatePlayerNameText);
  if (!playerAvatarImg) return;
  // An uploaded avatar may arrive after this button is destroyed; the callback then finds the
  // reference empty and does nothing.
  engine::Ref<PlayerNameButtonController> self(this);
  if (PlayerInfoController* controller = PlayerInfoController::Instance())
    controller->GetAvatarIcon(profile.GetPlayerAvatarId(), [self](std::shared_ptr<engine::Sprite> sprite) {
      if (PlayerNameButtonController* b = self.get()) b->SetAvatarSprite(std::move(sprite));
    });
}

void PlayerNameButtonController::OnPlayerNameEdittingButtonClicked() {
  if (PlayerNamePopup* popup = playerNamePopup.get()) popup->Show();
}

void PlayerNameButtonController::OpenSelectPlayerAvatarPopup() {
  const engine::ScreenOrientation o = engine::Screen::orientation();
  if (o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight) return;
  if (SelectPlayerAvatarPopup* popup = selectPlayerAvatarPopup.get()) popup->Open();
}

void PlayerNameButtonController::UpdatePlayerNameText(const std::string& name) {
  // No name yet reads in the player's language; a chosen one stays as typed.
  const bool none = name == kNoName;
  if (engine::Text* t = playerName.get()) t->text = none ? SceneFlowServices::TranslateContent(kNoName) : name;
}

void PlayerNameButtonController::SetAvatarSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (engine::Image* img = playerAvatarImg.get()) {
    img->sprite = std::move(sprite);
    // Tests the image's own sprite, since the parameter has been moved from. A null picture hides
    // the image instead of drawing a blank box.
    img->set_enabled(img->sprite != nullptr);
  }
}

}  // namespace game
