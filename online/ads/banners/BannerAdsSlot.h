#pragma once
// The faces of the in-house banner slots the screens carry, and the wiring
// that gives the slots' list to the rest of the game.
#include <string>

#include "engine/objects/Transform.h"
#include "online/ads/banners/BannerAds.h"

namespace game {

class BannerAdsSlot {
 public:
  static constexpr const char* kHomeSlotName = "HomeBannerAds";
  static constexpr const char* kResultSlotName = "ResultBannerAds";

  // The home screen's full-screen banner over everything under `parent`:
  // hidden until it has a banner; its CLOSE hides it and gives the ad
  // network's banner back.
  static BannerAds* BuildFullScreen(engine::Transform* parent, const std::string& name, const std::string& id);
  // A strip above the bottom row of buttons of `parent`, hidden until it has a banner.
  static BannerAds* BuildStrip(engine::Transform* parent, const std::string& name, const std::string& id);
  // The result screen's slot under its panel (made on first use), given the
  // id; nothing when no result screen is up.
  static BannerAds* ShowOnResult(const std::string& id);
  // The week screen's and the level's week banners come from the slots' list.
  static void Install();
};

}  // namespace game
