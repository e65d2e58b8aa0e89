/*
 * Registers a "touch-effect" builder that checks a tint and a duration, then adds a tinted hit
 * ring and its TouchEffect to the root. All checks come before the first AddComponent, so a
 * refused template adds nothing.
 */
#include "core/play/scene/ServedTouchEffects.h"

#include <nlohmann/json.hpp>

#include "core/play/scene/PlayPictures.h"
#include "core/taps/TouchEffect.h"
#include "engine/archives/AssetArchive.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
using namespace engine;

bool ServedTouchEffects::Build(GameObject& root, const nlohmann::json& data, std::string& error) {
  // Set up front so that each early return below carries the same reason; cleared once the last
  // check has passed.
  error = "a touch effect needs a \"tint\" of three channels 0 to 255 and a \"time\" above 0, at most 5 seconds";
  if (!data.is_object()) return false;
  const auto tint = data.find("tint");
  const auto time = data.find("time");
  if (tint == data.end() || !tint->is_array() || tint->size() != 3 || time == data.end() || !time->is_number())
    return false;
  float channels[3];
  for (size_t i = 0; i < 3; ++i) {
    const nlohmann::json& c = (*tint)[i];
    // Whole numbers only: 51 becomes 0.2 and 255 becomes 1.0, but 51.0 is refused because JSON
    // holds it as a float.
    if (!c.is_number_integer() || c.get<int64_t>() < 0 || c.get<int64_t>() > 255) return false;
    channels[i] = static_cast<float>(c.get<int64_t>()) / 255.0f;
  }
  const double seconds = time->get<double>();
  if (!(seconds > 0 && seconds <= 5)) return false;
  error.clear();
  auto* ring = root.AddComponent<SpriteRenderer>();
  ring->sprite = PlayPictures::HitRing();
  ring->color = Color(channels[0], channels[1], channels[2]);
  root.AddComponent<TouchEffect>()->time = static_cast<float>(seconds);
  return true;
}

void ServedTouchEffects::Register() {
  AssetArchive::RegisterTemplateBuilder("touch-effect", &ServedTouchEffects::Build);
}

}  // namespace game
