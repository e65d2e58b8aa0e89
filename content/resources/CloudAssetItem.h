#pragma once
// A further downloadable file of a cloud resource: which property of the
// resource it serves, where it is downloaded from and where it lies.
#include <string>

namespace game {

struct CloudAssetItem {
  static inline const std::string Main_AssetFile = "Main_AssetFile";
  static inline const std::string MainMeta_AssetFile = "MainMeta_AssetFile";

  std::string propertyName;
  std::string downloadUrl;
  std::string assetFilePath;

  bool operator==(const CloudAssetItem&) const = default;
};

}  // namespace game
