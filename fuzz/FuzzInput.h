#pragma once
// The input form of the harnesses whose reader fills a template from a JSON
// description: the bytes as a document, and the dormant root the reader
// fills, kept off as the game keeps its templates. A text that is no JSON
// never reaches those readers, so it has nothing to test.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "fuzz/FuzzEngine.h"

namespace fuzz {

struct JsonTemplateInput {
  engine::JsonNode doc;
  engine::GameObject* root = nullptr;
};

// None where the bytes do not parse; the root is made only for a document.
inline std::optional<JsonTemplateInput> JsonTemplate(const uint8_t* data, size_t size, const std::string& rootName) {
  auto doc = engine::Json::Parse(Text(data, size));
  if (!doc) return std::nullopt;
  engine::GameObject* root = engine::Templates::CreateDormant(rootName);
  root->SetActive(false);
  return JsonTemplateInput{std::move(*doc), root};
}

}  // namespace fuzz
