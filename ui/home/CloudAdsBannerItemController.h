#pragma once
// One slot of the operators' cross-promotion banners: shows a banner's
// caption, icon and background, pages through the slot's list, and on a tap
// opens the banner's web or store address. The full-screen, home and support
// slots send a banner of this very game to its own songs instead.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "online/ads/CloudAdsBanner.h"
#include "ui/home/MatchedGameEventModel.h"
#include "ui/toolkit/ImageLoader.h"

namespace game {

class CloudAdsBannerItemController : public Behaviour {
 public:
  std::string TypeName() const override { return "CloudAdsBannerItemController"; }
  static constexpr const char* kCacheImageFolder = "CloudBannerImage";

  Ref<ImageLoader> iconLoader;
  Ref<engine::Text> content;
  Ref<ImageLoader> backgroundLoader;
  Ref<GameObject> btnNext;
  Ref<GameObject> btnPrev;
  MatchedGameClickedEvent onMatchedGameClicked;

  std::vector<std::shared_ptr<CloudAdsBanner>> banners;
  int currentIndex = 0;

  void Show(const std::vector<std::shared_ptr<CloudAdsBanner>>& list);
  virtual void Show(const std::shared_ptr<CloudAdsBanner>& banner);
  virtual void OnClick();
  void OnNextButtonClicked();
  void OnPrevButtonClicked();
  std::shared_ptr<CloudAdsBanner> CurrentBanner() const;

  void RemapRefs(const RefRemap& remap) override;
  // A banner's picture into its loader, kept a while under the banner's id.
  static void LoadPicture(ImageLoader* loader, const std::string& url, const std::string& id, const char* part);
  // Steps 1 and 2 of a tap: the log line and the banner's own click. The
  // hub's own strip presses its link banners through these too.
  static void NoteClick(CloudAdsBanner& banner);
  static void LogClick(const CloudAdsBanner& banner);
  // The analytics report of a tap.
  static void ReportClick(const CloudAdsBanner& banner);

 protected:
  // Marks, then raises the matched-game event for this game's own banner
  // (when someone listens) or opens the address.
  void MatchedGameClick();

 private:
  void Page(int index);
  int current_ = -1;
};

class FullscreenAdsBannerItemController
    : public engine::CopyableComponent<FullscreenAdsBannerItemController, CloudAdsBannerItemController> {
 public:
  std::string TypeName() const override { return "FullscreenAdsBannerItemController"; }
  void OnClick() override { MatchedGameClick(); }
};

class HomeAdsBannerItemController
    : public engine::CopyableComponent<HomeAdsBannerItemController, CloudAdsBannerItemController> {
 public:
  std::string TypeName() const override { return "HomeAdsBannerItemController"; }
  void OnClick() override { MatchedGameClick(); }
};

class SupportAdsBannerItemController
    : public engine::CopyableComponent<SupportAdsBannerItemController, CloudAdsBannerItemController> {
 public:
  std::string TypeName() const override { return "SupportAdsBannerItemController"; }
  void OnClick() override { MatchedGameClick(); }
};

}  // namespace game
