/*
 * Shows the contact panel once the country lookup answers with a listed code, and writes the
 * version line at start.
 */
#include "ui/notices/ScreenNotices.h"

#include "base/config/GameConfig.h"
#include "engine/objects/GameObject.h"
#include "ui/home/HomeServices.h"

namespace game {

void NoticeContactAdmin::Start() {
  // The answer may come after this object is gone, so the callback holds a Ref and checks it.
  engine::Ref<NoticeContactAdmin> self(this);
  HomeServices::CountryLookup().GetCurrentGeoCountry([self](std::optional<std::string> code) {
    if (NoticeContactAdmin* s = self.get()) s->OnCountryReceived(code.has_value(), code.value_or(""));
  });
}

void NoticeContactAdmin::OnCountryReceived(bool success, const std::string& code) {
  if (!success) return;
  const std::string& list = GameConfig::COUNTRY_NEED_CONTACT_ADMIN;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    // For "AA,BB" this takes 2 characters from 0, then, with no comma left, everything from 3.
    const std::string entry = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (entry == code) {
      if (engine::GameObject* panel = bg.get()) panel->SetActive(true);
      return;
    }
    if (comma == std::string::npos) return;
    start = comma + 1;
  }
}

void GameVersionInfo::Start() {
  if (engine::Text* label = gameVersionText.get()) label->text = "version " + GameConfig::GAME_VERSION_STR;
}

}  // namespace game
