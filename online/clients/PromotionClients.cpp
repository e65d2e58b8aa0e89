/*
 * Hands out the banner and support clients in a fixed order of preference: the filled slot, then
 * the host's real client, then a static client without a host.
 */
#include "online/clients/PromotionClients.h"

namespace game {

IAdsBannerClient& PromotionClients::AdsBanner() {
  if (adsBanner) return *adsBanner;
  PromotionClients* host = Instance();
  if (!host) {
    static AdsBannerClient hostless(nullptr);  // the game quits: a client that starts nothing
    return hostless;
  }
  // Built on first use and kept, so later calls return the same object.
  if (!host->realAdsBanner_) host->realAdsBanner_ = std::make_unique<AdsBannerClient>(host);
  return *host->realAdsBanner_;
}

ISupporterClient& PromotionClients::Supporter() {
  if (supporter) return *supporter;
  PromotionClients* host = Instance();
  if (!host) {
    static SupporterClient hostless(nullptr);
    return hostless;
  }
  if (!host->realSupporter_) host->realSupporter_ = std::make_unique<SupporterClient>(host);
  return *host->realSupporter_;
}

}  // namespace game
