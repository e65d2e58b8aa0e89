/*
 * Copies parts of a parsed character description into an animator controller and a Character. The
 * helpers keep no state of their own: the caller passes the JSON node together with the layer,
 * clips or character it concerns. A layer must have its states before its transitions are read,
 * because each destination is looked up there.
 */
#include "content/characters/CharacterDescription.h"

#include "content/util/TextUtility.h"
#include "core/stage/Character.h"
#include "engine/log/Debug.h"

namespace game {

using namespace engine;

namespace {

AnimatorControllerParameterType ParameterType(const std::string& text) {
  if (text == "Float") return AnimatorControllerParameterType::Float;
  if (text == "Int") return AnimatorControllerParameterType::Int;
  if (text == "Bool") return AnimatorControllerParameterType::Bool;
  // Any other text, a missing type included, makes a trigger.
  return AnimatorControllerParameterType::Trigger;
}

}  // namespace

void CharacterDescription::ReadParameters(const JsonNode& doc, AnimatorController& controller) {
  for (const JsonNode& p : doc["parameters"]) {
    AnimatorControllerParameter param;
    param.name = p["name"].Value();
    param.type = ParameterType(p["type"].Value());
    // The one "default" member fills all three fields, whatever the parameter's type.
    param.defaultFloat = p["default"].AsFloat();
    param.defaultInt = p["default"].AsInt();
    param.defaultBool = p["default"].AsBool();
    controller.parameters.push_back(std::move(param));
  }
}

std::optional<AnimatorTransition> CharacterDescription::ReadTransition(const JsonNode& entry, const std::string& file,
                                                                       const AnimatorControllerLayer& layer) {
  AnimatorTransition tr;
  tr.destination = entry["to"].Value();
  if (!layer.FindState(tr.destination)) {
    Debug::LogWarning(file + ": transition to a missing state \"" + tr.destination + "\"");
    return std::nullopt;
  }
  // Without a trigger name the transition gets no condition.
  if (!entry["trigger"].Value().empty())
    tr.conditions.push_back({AnimatorConditionMode::If, entry["trigger"].Value(), 0});
  // The key's presence decides, so an exitTime of 0 still counts as an exit time.
  if (entry.HasKey("exitTime")) {
    tr.hasExitTime = true;
    tr.exitTime = entry["exitTime"].AsFloat();
  }
  return tr;
}

std::shared_ptr<AnimationClip> CharacterDescription::ClipNamed(const std::vector<std::shared_ptr<AnimationClip>>& clips,
                                                               const std::string& name) {
  for (const auto& c : clips)
    if (c->name == name) return c;
  return nullptr;
}

void CharacterDescription::TakePoseClips(const std::vector<std::shared_ptr<AnimationClip>>& clips,
                                         Character& character) {
  character.idleClip = ClipNamed(clips, "idle");
  character.singLongClip.clear();
  // The index is the direction. A clip that is not found is pushed as null, so "Sing2" stays at
  // index 2 even when "Sing1" is missing.
  for (int d = 0; d < 4; ++d) character.singLongClip.push_back(ClipNamed(clips, "Sing" + std::to_string(d)));
}

void CharacterDescription::ReadSettings(const JsonNode& doc, Character& character) {
  if (doc["isHeroPrefab"].IsBool()) character.isHeroPrefab = doc["isHeroPrefab"].AsBool();
  if (doc["characterSelectionScale"].IsNumber())
    character.characterSelectionScale = doc["characterSelectionScale"].AsFloat();
  if (doc["danceEveryNumBeats"].IsNumber()) character.danceEveryNumBeats = doc["danceEveryNumBeats"].AsInt();
  // Runs even when the field is absent, so beatsPerIdle always ends up equal to
  // danceEveryNumBeats, read or kept.
  character.beatsPerIdle = character.danceEveryNumBeats;
  if (doc["animComboName"].IsString()) character.animComboName = doc["animComboName"].Value();
  if (doc["isCustomHealthBarColor"].IsBool()) character.isCustomHealthBarColor = doc["isCustomHealthBarColor"].AsBool();
  if (doc["healthBarColor"].IsString()) {
    std::string hex = doc["healthBarColor"].Value();
    // The colour parser gets the digits alone: "#FF8800" is passed on as "FF8800".
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    character.healthBarColor = TextUtility::ParseHexColor(hex);
  }
}

}  // namespace game
