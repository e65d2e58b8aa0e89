#include "online/clients/PromotionClients.h"

#include "engine/objects/EngineStatics.h"

namespace game {

namespace {
[[maybe_unused]] const int kPromotionClientsReset = engine::EngineStatics::OnReset([] { PromotionClients::Reset(); });
}  // namespace

IAdsBannerClient& PromotionClients::AdsBanner() {
  if (!adsBanner) adsBanner = std::make_shared<AdsBannerClient>(Instance());
  return *adsBanner;
}

ISupporterClient& PromotionClients::Supporter() {
  if (!supporter) supporter = std::make_shared<SupporterClient>(Instance());
  return *supporter;
}

void PromotionClients::Reset() {
  adsBanner.reset();
  supporter.reset();
}

}  // namespace game
