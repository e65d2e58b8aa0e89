#pragma once
// Data records authored as JSON files under assets/ and read through their
// field table. The asset's name is its file name.
#include <memory>
#include <string>
#include <vector>

#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace engine {

class DataAsset : public Object {
 public:
  std::string TypeName() const override { return "DataAsset"; }
};

// A new instance with the type's defaults (records made at run time).
template <class T>
std::shared_ptr<T> CreateInstance() {
  static_assert(std::is_base_of_v<Object, T>, "data assets derive from Object");
  return std::make_shared<T>();
}

// Lets Resources::Load<T> read files of T from JSON. A file that does not
// read as a T gives none with an error in the log.
template <class T>
void RegisterDataAsset(std::vector<std::string> extensions = {".asset", ".json"}) {
  Resources::RegisterLoader<T>(std::move(extensions), [](const std::string& file) -> std::shared_ptr<T> {
    auto text = File::ReadAllText(file);
    if (!text) return nullptr;
    auto asset = CreateInstance<T>();
    auto doc = Json::Parse(*text);
    if (!doc || !Json::FromJsonOverwrite(*doc, *asset)) {
      Debug::LogError("Data asset \"" + file + "\" does not read as " + OpsOf<T>().typeName +
                      (doc ? std::string() : ": " + doc.error));
      return nullptr;
    }
    asset->name = Path::GetFileNameWithoutExtension(file);
    return asset;
  });
}

}  // namespace engine
