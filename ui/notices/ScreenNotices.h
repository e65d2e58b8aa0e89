#pragma once
// Two small notices a screen can carry: the contact-the-makers panel shown
// to players of the listed countries, and the game's version line.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class NoticeContactAdmin : public engine::CopyableComponent<NoticeContactAdmin, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "NoticeContactAdmin"; }
  engine::Ref<engine::GameObject> bg;

  void Start() override;
  // Shows the panel when the lookup succeeded with one of the comma-separated
  // codes of COUNTRY_NEED_CONTACT_ADMIN (whole entries, untrimmed).
  void OnCountryReceived(bool success, const std::string& code);
};

class GameVersionInfo : public engine::CopyableComponent<GameVersionInfo, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "GameVersionInfo"; }
  engine::Ref<engine::Text> gameVersionText;
  void Start() override;
};

}  // namespace game
