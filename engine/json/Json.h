#pragma once
// JSON entry points: parsing into the lenient node view, and reading and
// writing records described by a field table (engine/reflect/Fields.h).
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace engine {

class Json {
 public:
  // Never throws: a parse failure comes back with a message that names the
  // line, column and byte offset.
  static JsonResult<JsonNode> Parse(std::string_view text);

  // A number in invariant form ("  -1.5e3 "); none for anything else.
  static std::optional<double> ParseNumber(std::string_view text);

  // Records: see JsonRecords.h for FromJson / ToJson.
};

}  // namespace engine
