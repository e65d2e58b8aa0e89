#include "engine/json/Json.h"

namespace engine {

namespace {

// Writing and copying a document recurse once per level, so a hostile
// document nested deep enough would overflow the stack later on.
constexpr size_t kMaxDepth = 512;

// Byte offset (from 1) of the first bracket past the depth limit, or 0.
size_t TooDeepAt(std::string_view text) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return 0;
}

std::string LineColumn(std::string_view text, size_t byte) {
  // Line and column of the offending byte (byte counts from 1).
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " + std::to_string(byte) +
         ")";
}

template <class Doc>
JsonResult<Doc> ParseAs(std::string_view text) {
  if (size_t at = TooDeepAt(text)) {
    return JsonResult<Doc>::Fail(
        "JSON parse error at " + LineColumn(text, at) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels",
        at);
  }
  try {
    return JsonResult<Doc>::Ok(Doc::parse(text.begin(), text.end()));
  } catch (const typename Doc::parse_error& e) {
    std::string what = e.what();
    size_t colon = what.find(": ", what.find("column"));
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return JsonResult<Doc>::Fail("JSON parse error at " + LineColumn(text, e.byte) + ": " + reason, e.byte);
  } catch (const std::exception& e) {
    return JsonResult<Doc>::Fail(std::string("JSON parse error: ") + e.what());
  }
}

}  // namespace

JsonResult<JsonNode> Json::Parse(std::string_view text) {
  auto doc = ParseAs<OrderedJson>(text);
  if (!doc) return JsonResult<JsonNode>::Fail(std::move(doc.error), doc.position);
  return JsonResult<JsonNode>::Ok(JsonNode(std::move(*doc.value)));
}

JsonResult<nlohmann::json> Json::ParseDocument(std::string_view text) { return ParseAs<nlohmann::json>(text); }

JsonResult<OrderedJson> Json::ParseOrderedDocument(std::string_view text) { return ParseAs<OrderedJson>(text); }

}  // namespace engine
