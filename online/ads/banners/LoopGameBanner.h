#pragma once
// One banner of the HTML5 game list: the game's caption and its picture;
// a tap hands the game to the list screen.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "online/ads/banners/Html5GameData.h"
#include "ui/toolkit/ImageLoader.h"

namespace game {

class LoopBannerListScreen;

class LoopGameBanner : public engine::CopyableComponent<LoopGameBanner, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "LoopGameBanner"; }
  static constexpr const char* kPictureFolder = "Html5GameBanners";

  Html5GameData html5GameData;
  Ref<LoopBannerListScreen> loopBannerListScreen;
  Ref<ImageLoader> imageLoader;
  Ref<engine::Text> text;

  void SetData(const Html5GameData& data);
  void OnClickBanner();
  // Where a picture address is kept: named by its digest, never by the list's words.
  static std::string PicturePath(const std::string& bannerUrl);

  void RemapRefs(const RefRemap& remap) override;
};

}  // namespace game
