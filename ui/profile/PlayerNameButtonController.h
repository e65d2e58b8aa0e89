#pragma once
// The name button: shows the player's name and avatar, opens the name popup
// and, held upright, the avatar popup.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/profile/PlayerNamePopup.h"
#include "ui/profile/SelectPlayerAvatarPopup.h"

namespace game {

class PlayerNameButtonController : public engine::CopyableComponent<PlayerNameButtonController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PlayerNameButtonController"; }
  // The name the profile keeps for a player who has chosen none.
  static constexpr const char* kNoName = "Anonymous";

  engine::Ref<PlayerNamePopup> playerNamePopup;
  engine::Ref<engine::Text> playerName;
  engine::Ref<SelectPlayerAvatarPopup> selectPlayerAvatarPopup;
  engine::Ref<engine::Image> playerAvatarImg;  // optional

  // Reads the name and the avatar once, when it first shows.
  void Start() override;
  void OnPlayerNameEdittingButtonClicked();
  void OpenSelectPlayerAvatarPopup();

 private:
  void UpdatePlayerNameText(const std::string& name);
  void SetAvatarSprite(std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace game
