/*
 * Builds a count-in from archive data: four hidden picture objects under the root and an IntroData
 * component that refers to them and to four sounds. Build checks the data, loads every asset and
 * only then creates objects, so a failure leaves the root as it was. Register makes it the builder
 * for the "count-in" type.
 */
#include "core/play/scene/ServedCountIns.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/play/countin/IntroData.h"
#include "core/play/scene/ServedLookAssets.h"
#include "engine/archives/AssetArchive.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
using namespace engine;

namespace {

// Checks only that there are four entries; whether each names a usable asset shows when it is
// loaded.
bool FourNames(const nlohmann::json& data, const char* key, std::string& error) {
  const auto it = data.find(key);
  if (it != data.end() && it->is_array() && it->size() == 4) return true;
  error = std::string("a count-in needs \"") + key + "\": four, for three, two, one and go";
  return false;
}

}  // namespace

bool ServedCountIns::Build(GameObject& root, const nlohmann::json& data, AssetArchive& archive, std::string& error) {
  float scale = 0;
  if (!data.is_object()) {
    error = "a count-in is an object";
    return false;
  }
  if (!ServedLookAssets::ReadScale(data, scale, error) || !FourNames(data, "pictures", error) ||
      !FourNames(data, "sounds", error))
    return false;
  std::array<std::shared_ptr<Sprite>, 4> pictures;
  std::array<std::shared_ptr<AudioClip>, 4> sounds;
  // Both keys are known to hold four entries by now, which the indexing relies on: looking up an
  // absent key in const JSON is undefined.
  for (size_t i = 0; i < 4; ++i) {
    pictures[i] = ServedLookAssets::Picture(archive, data["pictures"][i], scale, error);
    if (!pictures[i]) return false;
    sounds[i] = ServedLookAssets::Sound(archive, data["sounds"][i], error);
    if (!sounds[i]) return false;
  }
  // The parts as the shipped count-in names them, each hidden till its beat.
  static const char* const kParts[4] = {"firstSprite", "readySprite", "setSprite", "goSprite"};
  std::array<Ref<GameObject>, 4> parts;
  for (size_t i = 0; i < 4; ++i) {
    GameObject* part = GameObject::Create(kParts[i], root.transform());
    part->AddComponent<SpriteRenderer>()->sprite = pictures[i];
    part->SetActive(false);
    parts[i] = part;
  }
  auto* intro = root.AddComponent<IntroData>();
  intro->firstSprite = parts[0];
  intro->readySprite = parts[1];
  intro->setSprite = parts[2];
  intro->goSprite = parts[3];
  // The clips are numbered by the count and the arrays by order of play, so index 0, "three", goes
  // to intro3Clip and index 2, "one", to intro1Clip.
  intro->intro3Clip = sounds[0];
  intro->intro2Clip = sounds[1];
  intro->intro1Clip = sounds[2];
  intro->introGoClip = sounds[3];
  return true;
}

void ServedCountIns::Register() { AssetArchive::RegisterArchiveTemplateBuilder("count-in", &Build); }

}  // namespace game
