#pragma once
// JSON entry points: parsing into the lenient node view, and reading and
// writing records described by a field table (engine/reflect/Fields.h).
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace engine {

class JsonViewDocument;  // engine/json/JsonView.h
class JsonView;

class Json {
 public:
  // Never throws: a parse failure comes back with a message that names the
  // line, column and byte offset.
  static JsonResult<JsonNode> Parse(std::string_view text);
  // The library's own document kinds, for readers that walk them directly.
  // Same depth limit and error texts as Parse; every reader of outside text
  // parses through one of these four.
  static JsonResult<nlohmann::json> ParseDocument(std::string_view text);
  static JsonResult<OrderedJson> ParseOrderedDocument(std::string_view text);
  // The fast read-only view (engine/json/JsonView.h), for large outside
  // texts. It takes and refuses exactly the texts the other entry points do,
  // with the same error texts.
  static JsonResult<JsonViewDocument> ParseView(std::string_view text);

  // A number in invariant form ("  -1.5e3 "); none for anything else.
  static std::optional<double> ParseNumber(std::string_view text);

  // Records over field tables (engine/reflect/Fields.h), defined in
  // engine/json/JsonRecords.h. A root of the wrong
  // kind is an error; members of the wrong kind keep their defaults. Objects
  // (which cannot be moved) read through FromJsonOverwrite.
  template <class T>
  static JsonResult<T> FromJson(std::string_view text);
  template <class T>
  static JsonResult<T> FromJson(const JsonNode& node);
  // Fills an existing value; false (value unchanged) on bad JSON or a root of
  // the wrong kind.
  template <class T>
  static bool FromJsonOverwrite(std::string_view text, T& value);
  template <class T>
  static bool FromJsonOverwrite(const JsonNode& node, T& value);
  // The same over the fast view, with the same outcome as over the
  // document parsed from the same text.
  template <class T>
  static bool FromJsonOverwrite(const JsonView& view, T& value);
  // Compact, or indented by four spaces when pretty.
  template <class T>
  static std::string ToJson(const T& value, bool pretty = false);
  template <class T>
  static JsonNode ToNode(const T& value);
};

}  // namespace engine
