/*
 * Reads one asset's stretch of a pack file, checking it against the file's size before allocating
 * or reading anything.
 */
#include "ui/helpers/SceneAssetRequest.h"

#include <filesystem>
#include <fstream>

#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace game {

std::optional<std::vector<uint8_t>> SceneAssetRequest::ReadPackBytes() const {
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(packFilePath, ec);
  // Signs are checked before the casts, and subtracting the offset avoids a sum that could
  // overflow: in a 100-byte file, offset 90 allows 10 bytes, not 11.
  const bool inside = !ec && byteOffset >= 0 && byteCount >= 0 &&
                      static_cast<uint64_t>(byteCount) <= engine::AssetArchive::kMaxEntrySize &&
                      static_cast<uint64_t>(byteOffset) <= size &&
                      static_cast<uint64_t>(byteCount) <= size - static_cast<uint64_t>(byteOffset);
  if (!inside) {
    engine::Debug::LogWarning(
        engine::Format("Pack file {0} has no {1} bytes at {2}", packFilePath, byteCount, byteOffset));
    return std::nullopt;
  }
  std::ifstream in(packFilePath, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(byteCount));
  // A zero byteCount gives an empty vector, distinct from nullopt.
  if (!in.seekg(byteOffset) || !in.read(reinterpret_cast<char*>(bytes.data()), byteCount)) {
    engine::Debug::LogWarning("Pack file " + packFilePath + " could not be read");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace game
