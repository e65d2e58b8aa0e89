#pragma once
// Brings the banner service's banners to the screen that carries the slots,
// once per screen, after remote configuration and the song data are in:
// sends the stored counters at most once a day, takes the cached delivery or
// fetches a new one when it is stale, and hands each slot its kind's
// banners, recording which were put on view.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "misc/ads/CloudAdsBannerCollection.h"
#include "ui/home/CloudAdsBannerItemController.h"

namespace game {

class CloudAdsBannerController : public engine::CopyableComponent<CloudAdsBannerController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CloudAdsBannerController"; }

  Ref<CloudAdsBannerItemController> fullScreenAdsBanner;
  Ref<CloudAdsBannerItemController> homeAdsBanner;
  Ref<CloudAdsBannerItemController> supportAdsBanner;
  // Gets every force-update banner; it shows only those for a newer build of this app.
  Ref<CloudAdsBannerItemController> forceUpdateBanner;

  bool isChecked = false;
  bool isDestroyed = false;

  void Update() override;
  void OnDestroy() override { isDestroyed = true; }
  void OnBannersFetched(const CloudAdsBannerCollection& banners);
  void OnBannersFetchFailed();
  void ShowBanners(const CloudAdsBannerCollection& banners);

  void RemapRefs(const RefRemap& remap) override {
    remap(fullScreenAdsBanner);
    remap(homeAdsBanner);
    remap(supportAdsBanner);
    remap(forceUpdateBanner);
  }

 private:
  static bool SwitchedOff();
  static void SubmitCounters();
};

}  // namespace game
