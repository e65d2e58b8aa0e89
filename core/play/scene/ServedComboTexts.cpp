/*
 * Builds a combo pop-up from archive data by dressing the object with the default hit text and
 * then swapping in the archive's digits. Register ties Build to the "combo-text" type, through
 * which the archive code reaches it.
 */
#include "core/play/scene/ServedComboTexts.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "core/play/scene/PlayTemplates.h"
#include "core/play/scene/ServedLookAssets.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/archives/AssetArchive.h"
#include "engine/image/Sprite.h"

namespace game {
using namespace engine;

bool ServedComboTexts::Build(GameObject& root, const nlohmann::json& data, AssetArchive& archive, std::string& error) {
  float scale = 0;
  if (!data.is_object()) {
    error = "a combo text is an object";
    return false;
  }
  if (!ServedLookAssets::ReadScale(data, scale, error)) return false;
  const auto it = data.find("digits");
  if (it == data.end() || !it->is_array() || it->size() != 10) {
    error = "a combo text needs \"digits\": ten pictures, 0 to 9";
    return false;
  }
  // All ten pictures are loaded before root is touched, so a failed one leaves it undressed. The
  // array's order is kept, since the index is the digit.
  std::vector<std::shared_ptr<Sprite>> digits;
  for (const nlohmann::json& name : *it) {
    auto sprite = ServedLookAssets::Picture(archive, name, scale, error);
    if (!sprite) return false;
    digits.push_back(std::move(sprite));
  }
  DressHitText(root);
  auto* text = root.GetComponent<TextScoreBonusEffect>();
  // Replaces the white digits DressHitText has just set.
  text->numSpritesSource = std::move(digits);
  // The play pools its pop-ups by this id: the look's own.
  text->id = root.name;
  return true;
}

void ServedComboTexts::Register() { AssetArchive::RegisterArchiveTemplateBuilder("combo-text", &Build); }

}  // namespace game
