/*
 * Fills one banner from a list entry and passes its tap back to the list screen. SetData keeps a
 * copy of the entry, which OnClickBanner later hands over, so SetData has to run first.
 */
#include "online/ads/banners/LoopGameBanner.h"

#include "base/config/GameConfig.h"
#include "content/delivery/SongArchiveCheck.h"
#include "online/ads/banners/LoopBannerListScreen.h"

namespace game {

std::string LoopGameBanner::PicturePath(const std::string& bannerUrl) {
  const std::vector<uint8_t> bytes(bannerUrl.begin(), bannerUrl.end());
  // The first 32 characters of the digest name the file, so one address maps to the same file on
  // each run.
  return std::string(kPictureFolder) + "/" + SongArchiveCheck::Sha256Of(bytes).substr(0, 32) + ".picture";
}

void LoopGameBanner::SetData(const Html5GameData& data) {
  html5GameData = data;
  if (engine::Text* caption = text.get()) caption->text = data.bannerText;
  ImageLoader* loader = imageLoader.get();
  if (!loader) return;
  // Without a picture address the loader's object is switched off and just the caption is left.
  if (data.bannerUrl.empty()) {
    loader->gameObject()->SetActive(false);
    return;
  }
  loader->gameObject()->SetActive(true);  // the loader hides it again when no picture comes
  loader->LoadFromUrl(data.bannerUrl, PicturePath(data.bannerUrl), GameConfig::NUM_HOUR_EXPIRE_SONGDATA);
}

void LoopGameBanner::OnClickBanner() {
  if (LoopBannerListScreen* screen = loopBannerListScreen.get()) screen->OnClickBanner(html5GameData);
}

void LoopGameBanner::RemapRefs(const RefRemap& remap) {
  remap(loopBannerListScreen);
  remap(imageLoader);
  remap(text);
}

}  // namespace game
