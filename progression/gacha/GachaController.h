#pragma once
// The gacha's way in on a screen: finds the active gachas as the screen
// starts, shows or hides the gacha button, opens the first gacha by itself
// once per gacha on the mode hub when the player can afford a draw, and
// keeps one popup per gacha, reopened each time.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "progression/gacha/GachaMasterCollection.h"
#include "progression/gacha/GachaPopup.h"

namespace game {

class GachaController : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "GachaController"; }
  static constexpr const char* kPopupTemplate = "gacha/GachaPopup";

  std::shared_ptr<GachaMasterCollection> listGachasCollection;
  engine::Ref<engine::GameObject> gachaButton;

  std::vector<engine::Ref<GachaPopup>> listOpenedPopups;
  std::vector<std::shared_ptr<GachaMaster>> listActiveGachas;

  void Start() override;
  void OnClickGachaButton();
  void AutoOpenGachaIfReady();
  // The gacha's popup, made from its template on the first open; none when
  // the template is missing.
  GachaPopup* OpenGachaPopup(const std::shared_ptr<GachaMaster>& gacha);

  // The template a gacha's popup is copied from.
  static std::string TemplateOf(const GachaMaster& gacha);
  // Active gachas whose wheel can show every prize; the others are logged.
  static std::vector<std::shared_ptr<GachaMaster>> OfferedAmong(
      const std::vector<std::shared_ptr<GachaMaster>>& active);
};

}  // namespace game
