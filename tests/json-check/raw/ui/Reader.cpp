// Fixture of the JSON check: three raw parses it must report, and a parse
// through engine/json it must let pass.
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

void Read(const std::string& text) {
  auto a = nlohmann::json::parse(text);
  auto b = nlohmann::ordered_json::parse(text, nullptr, false);
  auto c = R"({"x": 1})"_json;
  auto d = engine::Json::ParseDocument(text);
}
