#pragma once
// The kept host of the banner and support clients: their exchanges outlive
// the screen that started them, and the real clients live with the host.
// A test may put a double in either slot (and put back what it found).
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

 private:
  std::unique_ptr<AdsBannerClient> realAdsBanner_;
  std::unique_ptr<SupporterClient> realSupporter_;
};

}  // namespace game
