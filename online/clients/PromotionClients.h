#pragma once
// The kept host of the banner and support clients: their exchanges outlive
// the screen that started them. A test may put a double in either slot.
#include <memory>

#include "online/clients/AdsBannerClient.h"
#include "online/clients/SupporterClient.h"
#include "ui/toolkit/Singleton.h"

namespace game {

class PromotionClients : public Singleton<PromotionClients> {
 public:
  std::string TypeName() const override { return "PromotionClients"; }

  static inline std::shared_ptr<IAdsBannerClient> adsBanner;
  static inline std::shared_ptr<ISupporterClient> supporter;

  // The slot's client, or the real one on the kept host.
  static IAdsBannerClient& AdsBanner();
  static ISupporterClient& Supporter();
  static void Reset();
};

}  // namespace game
