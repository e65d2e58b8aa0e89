#pragma once
// One sprite the loading scene loads before the game goes on, and where its
// bytes come from: a loaded asset archive (by `assetName`), else a stretch of
// a pack file, else the file `assetName` in the streaming assets folder.
// `assetName` is also the key the sprite is registered under.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/archives/AssetArchive.h"

namespace game {

class SceneAssetRequest {
 public:
  SceneAssetRequest(std::string assetName, std::string packFilePath, std::shared_ptr<engine::AssetArchive> assetBundle,
                    int64_t byteCount, int64_t byteOffset)
      : assetName(std::move(assetName)),
        packFilePath(std::move(packFilePath)),
        assetBundle(std::move(assetBundle)),
        byteCount(byteCount),
        byteOffset(byteOffset) {}

  const std::string assetName;
  const std::string packFilePath;  // empty: none
  const std::shared_ptr<engine::AssetArchive> assetBundle;
  const int64_t byteCount;
  const int64_t byteOffset;

  bool FromBundle() const { return assetBundle != nullptr; }
  bool FromPackFile() const { return !FromBundle() && !packFilePath.empty(); }
  bool FromStreamingAssets() const { return !FromBundle() && !FromPackFile(); }

  // The asset's bytes out of the pack file; none (logged) when the stretch is
  // not inside the file, or is larger than any asset may be.
  std::optional<std::vector<uint8_t>> ReadPackBytes() const;
};

}  // namespace game
