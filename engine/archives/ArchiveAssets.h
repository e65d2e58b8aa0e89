#pragma once
// Plain data assets read out of an archive: text or raw bytes, and template
// data (a JSON description of an object tree the game builds from).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Object.h"

namespace engine {

class ArchiveText : public Object {
 public:
  std::string TypeName() const override { return "ArchiveText"; }
  std::vector<uint8_t> bytes;
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

class ArchiveTemplate : public Object {
 public:
  std::string TypeName() const override { return "ArchiveTemplate"; }
  std::string json;       // the text as stored
  nlohmann::json data;    // parsed once on load
};

}  // namespace engine
