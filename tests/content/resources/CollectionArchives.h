#pragma once
// Collections and managers packed as archives the way a server brings them,
// and the small JSON texts the collection tests read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/archives/AssetArchiveWriter.h"

namespace collection_archive {

inline std::vector<uint8_t> Of(const std::string& assetName, const std::string& json) {
  engine::AssetArchiveWriter writer;
  writer.name = assetName;
  writer.Add("assets/" + assetName + ".json", "data", std::vector<uint8_t>(json.begin(), json.end()));
  return writer.ToBytes();
}

// A list of custom object records under "collection" ("listNotesThemeData" for note skins).
inline std::string List(const std::vector<std::string>& ids, const std::string& key = "collection",
                        const std::string& folder = "test-items", const std::string& url = "") {
  std::string records;
  for (const auto& id : ids)
    records += (records.empty() ? "" : ",") + std::string("{\"id\":\"") + id + "\",\"Name\":\"" + id +
               "\",\"prefabFolder\":\"" + folder + "\",\"cloudAssetUrl\":\"" + url + "\"}";
  return "{\"" + key + "\":[" + records + "]}";
}

inline std::string Roles(const std::vector<std::string>& ids) {
  std::string records;
  for (const auto& id : ids) records += (records.empty() ? "" : ",") + std::string("{\"id\":\"") + id + "\"}";
  return "{\"characterResources\":[" + records + "]}";
}

inline std::string Manager(const std::vector<std::string>& heroIds) { return "{\"heroes\":" + Roles(heroIds) + "}"; }

}  // namespace collection_archive
