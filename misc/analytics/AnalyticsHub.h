#pragma once
// The one place the game's own analytics events go through: pick the family,
// call one operation. The hub lives for the whole run.
#include <memory>

#include "misc/analytics/AnalyticsEvents.h"

namespace game {

class AnalyticsHub {
 public:
  // Made on first use; safe against a concurrent first use.
  static AnalyticsHub& Instance();

  std::unique_ptr<ICustomGameEvent> CustomGameEvent;
  std::unique_ptr<IBannerAdsEvent> BannerAdsEvent;
  std::unique_ptr<IChallengeEvent> ChallengeEvent;
  std::unique_ptr<INavigationMenu> NavigationMenu;

 private:
  AnalyticsHub();
};

}  // namespace game
