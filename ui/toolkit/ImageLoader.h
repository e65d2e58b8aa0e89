#pragma once
// Shows a picture fetched from a web address in its object's picture
// displays, with an optional copy kept as a file and the download time kept
// per address. Hidden when there is nothing to show.
#include <memory>
#include <string>

#include "content/storage/LocalFileStore.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Image.h"

namespace game {
using namespace engine;

class ImageLoader : public Behaviour {
 public:
  std::string TypeName() const override { return "ImageLoader"; }
  static constexpr int kTimeoutSeconds = 20;
  // Larger answers are refused: banners and icons are small.
  static constexpr uint64_t kMaxPictureBytes = 8ull << 20;

  Ref<RawImage> rawImage;
  Ref<Image> image;
  IFileStore* fileStorage = nullptr;

  // Only http and https addresses are fetched; others hide the object. A
  // picture with none drawn yet is not drawn until its load is in.
  // The cache file path is taken under the data folder. A cache setting of
  // 1 or more lets a fresh stored copy be shown instead of a download.
  void LoadFromUrl(const std::string& url, const std::string& localFilePath, int cacheHours);
  void LoadFromUrlWithoutCache(const std::string& url);
  void SetBackgroundColor(Color color);

  // The picture in bytes as read from a server or a file; none when they
  // are no PNG or JPEG.
  static std::shared_ptr<Texture2D> DecodePicture(const std::vector<uint8_t>& bytes);

  void RemapRefs(const RefRemap& remap) override {
    remap(rawImage);
    remap(image);
  }

 private:
  void HideUntilLoaded();
  Routine DownloadImage(std::string imageUrl, std::string localFilePath);
  Routine LoadLocalImage(std::string localImageUrl, std::string imageUrl);
  void Show(const std::shared_ptr<Texture2D>& texture);
  static bool IsWebAddress(const std::string& url);
};

}  // namespace game
