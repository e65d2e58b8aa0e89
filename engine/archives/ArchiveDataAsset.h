#pragma once
// Lets AssetArchive::LoadAsset<T> read data records of T (JSON through the
// type's field table), the archive side of RegisterDataAsset.
#include <string>
#include <vector>

#include "engine/archives/AssetArchive.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/resources/DataAsset.h"

namespace engine {

template <class T>
void RegisterArchiveDataAsset() {
  AssetArchive::RegisterTypeLoader<T>(
      [](const std::string&, const std::vector<uint8_t>& bytes, std::string& error) -> std::shared_ptr<T> {
        auto asset = CreateInstance<T>();
        auto doc = Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!doc || !Json::FromJsonOverwrite(*doc, *asset)) {
          error = "does not read as " + OpsOf<T>().typeName + (doc ? std::string() : ": " + doc.error);
          return nullptr;
        }
        return asset;
      });
}

}  // namespace engine
