// The banner and support services' answers as the game reads them: the
// banner delivery (and what the slots ask of it: its age, its kinds, the
// package a banner's address names) and the support desk's replies. A reply
// either fits its record or is refused.
#include <string>

#include "engine/json/Json.h"
#include "fuzz/FuzzEngine.h"
#include "misc/ads/BannerText.h"
#include "misc/ads/CloudAdsBannerCollection.h"
#include "online/clients/PromotionRecords.h"
#include "online/clients/ServiceClientBase.h"
#include "ui/home/CloudAdsBannerItemController.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto root = engine::Json::Parse(text);
  if (!root) return 0;
  using game::ServiceClientBase;
  if (auto delivery = ServiceClientBase::ReadRecord<game::CloudAdsBannerCollection>(*root)) {
    (void)delivery->Expired();
    size_t kinds = 0;
    for (const char* kind : {"home-banner", "home-fullscreen", "support"})
      kinds += delivery->BannersOfKind(kind, [](const std::string& id) { return id.size() % 2 == 0; }).size();
    RB_FUZZ_CHECK(kinds <= delivery->banners.size());
    for (const game::RawCloudAdsBanner& banner : delivery->banners) {
      const std::string target = game::CloudAdsBannerItemController::TargetPackageId(banner.url);
      RB_FUZZ_CHECK(target.size() <= banner.url.size());
      // Every escape is at least as long as the character it stands for.
      RB_FUZZ_CHECK(game::BannerText::Resolve(banner.text).size() <= banner.text.size());
    }
  }
  (void)ServiceClientBase::ReadRecord<game::UserInformation>(*root);
  (void)ServiceClientBase::ReadRecord<game::FollowUsResponse>(*root);
  (void)ServiceClientBase::ReadRecord<game::SendFeedbackResponse>(*root);
  (void)ServiceClientBase::ReadRecord<game::GeneralResponse>(*root);
  return 0;
}
