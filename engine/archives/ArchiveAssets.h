#pragma once
// Template data read out of an archive: a JSON description of an object tree
// the game builds from. Text and bytes entries load as TextAsset.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/objects/Object.h"

namespace engine {

class ArchiveTemplate : public Object {
 public:
  std::string TypeName() const override { return "ArchiveTemplate"; }
  std::string json;     // the text as stored
  nlohmann::json data;  // parsed once on load
};

}  // namespace engine
