/*
 * Turns the food scene's JSON text into plates, dishes and clips, checking each value before it is
 * kept. Load fetches the asset and logs problems, while Read does the parsing and goes on past a
 * bad entry, so one mistake costs that entry and not the whole table. Text that doesn't parse, or
 * isn't an object, gives an empty scene.
 */
#include "modes/food/FoodSceneData.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {

using namespace engine;

namespace {

// An empty result stands for a missing, overlong or refused path, so callers need only test for
// empty.
std::string FoodScenePicture(const JsonNode& node) {
  if (!node.IsString()) return {};
  std::string path = node.Value();
  return !path.empty() && path.size() <= 200 && SafePath::IsSafeRelative(path) ? path : std::string();
}

// Both bounds are allowed. The range is checked on the double, before narrowing to float could
// round it.
std::optional<float> FoodSceneNumber(const JsonNode& node, double low, double high) {
  if (!node.IsNumber()) return std::nullopt;
  const double v = node.AsDouble();
  if (!std::isfinite(v) || v < low || v > high) return std::nullopt;
  return static_cast<float>(v);
}

// "#RRGGBB" to a colour; none for anything else.
std::optional<Color> FoodSceneColor(const JsonNode& node) {
  if (!node.IsString()) return std::nullopt;
  const std::string text = node.Value();
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  float parts[3];
  for (size_t i = 0; i < 3; ++i) {
    int value = 0;
    for (size_t k = 0; k < 2; ++k) {
      // Channel i has its two digits at 1 + 2i and 2 + 2i: in "#FF8000" green reads '8' and '0', 8
      // * 16 + 0 = 128, or about 0.5.
      const char c = text[1 + i * 2 + k];
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    parts[i] = static_cast<float>(value) / 255.0f;
  }
  return Color(parts[0], parts[1], parts[2], 1);
}

// The picture is written before the checks, so after a false return the clip may hold a new
// picture beside its old length.
bool FoodSceneReadClip(const JsonNode& node, FoodSceneData::Clip& clip) {
  if (!node.IsObject()) return false;
  clip.picture = FoodScenePicture(node["picture"]);
  const auto length = FoodSceneNumber(node["length"], 0, FoodSceneData::kMaxClipLength);
  if (clip.picture.empty() || !length) return false;
  clip.length = *length;
  return true;
}

}  // namespace

FoodSceneData FoodSceneData::Read(const std::string& text, std::string& error) {
  error.clear();
  FoodSceneData scene;
  auto doc = Json::Parse(text);
  if (!doc) {
    error = doc.error;
    return scene;
  }
  if (!(*doc).IsObject()) {
    error = "not an object";
    return scene;
  }
  std::string bad;
  scene.platePicture = FoodScenePicture((*doc)["plate"]);
  scene.lidPicture = FoodScenePicture((*doc)["lid"]);
  scene.tablePicture = FoodScenePicture((*doc)["table"]);
  scene.seatPicture = FoodScenePicture((*doc)["seat"]);
  const JsonNode plates = (*doc)["plates"];
  for (size_t i = 0; plates.IsArray() && i < plates.Count(); ++i) {
    const JsonNode p = plates.At(static_cast<long long>(i));
    const auto x = FoodSceneNumber(p["x"], -2000, 2000), y = FoodSceneNumber(p["y"], -2000, 2000);
    // Once kMaxPlates are kept, each further plate is reported as left out too. The number
    // reported is the place in the file, not in scene.plates, which closes up over skipped
    // entries.
    if (!x || !y || scene.plates.size() >= kMaxPlates) {
      bad += " plate #" + std::to_string(i);
      continue;
    }
    scene.plates.emplace_back(*x, *y);
  }
  const JsonNode dishes = (*doc)["dishes"];
  for (size_t i = 0; dishes.IsArray() && i < dishes.Count(); ++i) {
    const JsonNode d = dishes.At(static_cast<long long>(i));
    Dish dish;
    dish.id = d["id"].IsString() ? d["id"].Value() : "";
    dish.picture = FoodScenePicture(d["picture"]);
    const auto color = FoodSceneColor(d["color"]);
    // A dish without a weight gets 1, but a weight that is present and wrong, such as -1 or a
    // string, drops the dish.
    const auto weight = d["weight"].IsMissing() ? std::optional<float>(1.0f) : FoodSceneNumber(d["weight"], 0, 1000);
    if (dish.id.empty() || dish.id.size() > 64 || dish.picture.empty() || !color || !weight ||
        scene.dishes.size() >= kMaxDishes) {
      bad += " dish #" + std::to_string(i);
      continue;
    }
    dish.color = *color;
    dish.weight = *weight;
    scene.dishes.push_back(std::move(dish));
  }
  const JsonNode clips = (*doc)["clips"];
  if (!FoodSceneReadClip(clips["enter"], scene.enter)) bad += " clip enter";
  if (!FoodSceneReadClip(clips["eat"], scene.eat)) bad += " clip eat";
  if (!FoodSceneReadClip(clips["endGame"], scene.endGame)) bad += " clip endGame";
  // An error here doesn't mean an empty scene: everything that passed is still returned, which is
  // why Load only warns.
  if (!bad.empty()) error = "left out:" + bad;
  return scene;
}

FoodSceneData FoodSceneData::Load() {
  auto asset = Resources::Load<TextAsset>(kResourcePath);
  if (!asset) {
    Debug::LogError(std::string(kResourcePath) + ": missing");
    return {};
  }
  std::string error;
  FoodSceneData scene = Read(asset->text, error);
  if (!error.empty()) Debug::LogWarning(std::string(kResourcePath) + ": " + error);
  return scene;
}

}  // namespace game
