#pragma once
// A resource that can come as a downloaded asset archive: its id, the
// address of its archive and the further files that belong to it.
#include <string>
#include <vector>

#include "content/resources/CloudAssetItem.h"

namespace game {

class ICloudAsset {
 public:
  virtual ~ICloudAsset() = default;
  virtual std::string Id() const = 0;
  virtual std::string CloudAssetUrl() const = 0;
  virtual void SetCloudAssetUrl(const std::string& url) = 0;
  // Resources without further files keep none.
  virtual std::vector<CloudAssetItem> CloudAssetItems() const { return {}; }
  virtual void SetCloudAssetItems(std::vector<CloudAssetItem> items) { (void)items; }
};

}  // namespace game
