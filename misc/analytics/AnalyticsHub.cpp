/*
 * Builds the hub's four trackers once, in a function-local static, and hands callers the same
 * instance each time through interface-typed pointers.
 */
#include "misc/analytics/AnalyticsHub.h"

#include "misc/analytics/AnalyticsTrackers.h"

namespace game {

AnalyticsHub::AnalyticsHub()
    : CustomGameEvent(std::make_unique<CustomGameEventTracker>()),
      BannerAdsEvent(std::make_unique<BannerAdsEventTracker>()),
      ChallengeEvent(std::make_unique<ChallengeEventTracker>()),
      NavigationMenu(std::make_unique<NavigationMenuTracker>()) {}

AnalyticsHub& AnalyticsHub::Instance() {
  static AnalyticsHub hub;
  return hub;
}

}  // namespace game
