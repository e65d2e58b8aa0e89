#pragma once
// What the sprite and the skeletal forms of a stage character description
// read alike: the animator's parameters and transitions, the clips a
// character poses with, and its plain settings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/render/AnimatorController.h"

namespace game {

class Character;

class CharacterDescription {
 public:
  static void ReadParameters(const engine::JsonNode& doc, engine::AnimatorController& controller);
  // One entry of "transitions"; none (logged) when it goes to no state of
  // the layer. Where it starts is the caller's: the forms place it apart.
  static std::optional<engine::AnimatorTransition> ReadTransition(const engine::JsonNode& entry,
                                                                  const std::string& file,
                                                                  const engine::AnimatorControllerLayer& layer);
  static std::shared_ptr<engine::AnimationClip> ClipNamed(
      const std::vector<std::shared_ptr<engine::AnimationClip>>& clips, const std::string& name);
  // The idle clip and the four long-note clips, by their names.
  static void TakePoseClips(const std::vector<std::shared_ptr<engine::AnimationClip>>& clips, Character& character);
  // Scale, dance beats, combo name and health bar colour; absent fields keep
  // the character's own.
  static void ReadSettings(const engine::JsonNode& doc, Character& character);
};

}  // namespace game
