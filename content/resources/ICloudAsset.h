#pragma once
// A resource that can come as a downloaded asset archive: its id and the
// address of its archive.
#include <string>

namespace game {

class ICloudAsset {
 public:
  virtual ~ICloudAsset() = default;
  virtual std::string Id() const = 0;
  virtual std::string CloudAssetUrl() const = 0;
  virtual void SetCloudAssetUrl(const std::string& url) = 0;
};

}  // namespace game
