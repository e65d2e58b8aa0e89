#include "engine/json/Json.h"

namespace engine {

JsonResult<JsonNode> Json::Parse(std::string_view text) {
  try {
    return JsonResult<JsonNode>::Ok(JsonNode(OrderedJson::parse(text.begin(), text.end())));
  } catch (const OrderedJson::parse_error& e) {
    size_t byte = e.byte;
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
    std::string what = e.what();
    size_t colon = what.find(": ", what.find("column"));
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return JsonResult<JsonNode>::Fail("JSON parse error at line " + std::to_string(line) + ", column " +
                                          std::to_string(column) + " (byte " + std::to_string(byte) + "): " + reason,
                                      byte);
  } catch (const std::exception& e) {
    return JsonResult<JsonNode>::Fail(std::string("JSON parse error: ") + e.what());
  }
}

}  // namespace engine
