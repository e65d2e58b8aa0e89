// The banner and support services' answers as the game reads them: the
// banner delivery (and what the slots ask of it: its age, its kinds, the
// package a banner's address names) and the support desk's replies. A reply
// either fits its record or is refused.
#include <string>

#include "engine/json/Json.h"
#include "fuzz/FuzzEngine.h"
#include "misc/ads/BannerText.h"
#include "misc/ads/CloudAdsBannerCollection.h"
#include "online/ads/CloudAdsBanner.h"
#include "online/clients/PromotionRecords.h"
#include "online/clients/ServiceClientBase.h"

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
    const size_t kinds = game::BannersOfKind<game::HomeAdsBanner>(*delivery).size() +
                         game::BannersOfKind<game::FullscreenAdsBanner>(*delivery).size() +
                         game::BannersOfKind<game::SupportAdsBanner>(*delivery).size() +
                         game::BannersOfKind<game::ForceUpdateCloudBanner>(*delivery).size();
    RB_FUZZ_CHECK(kinds <= delivery->banners.size());
    const auto typed = game::AllBanners(*delivery);
    RB_FUZZ_CHECK(typed.size() == delivery->banners.size());
    for (size_t i = 0; i < typed.size(); ++i) {
      const game::RawCloudAdsBanner& raw = delivery->banners[i];
      RB_FUZZ_CHECK(typed[i] != nullptr);
      RB_FUZZ_CHECK(typed[i]->GetGamePackageId().size() <= typed[i]->GameUrl.size());
      // Every escape is at least as long as the character it stands for.
      RB_FUZZ_CHECK(game::BannerText::Resolve(raw.text).size() <= raw.text.size());
      if (auto update = std::dynamic_pointer_cast<game::ForceUpdateCloudBanner>(typed[i])) (void)update->NeedsUpdate();
    }
  }
  (void)ServiceClientBase::ReadRecord<game::UserInformation>(*root);
  (void)ServiceClientBase::ReadRecord<game::FollowUsResponse>(*root);
  (void)ServiceClientBase::ReadRecord<game::SendFeedbackResponse>(*root);
  (void)ServiceClientBase::ReadRecord<game::GeneralResponse>(*root);
  return 0;
}
