#pragma once
// Stage characters described by the content tool's files
// ("characters/<name>/<name>.json"): a character object with its data, a
// child sprite renderer cut from the sheet, an animator built from the
// file's clips, states, parameters and transitions, and its icons.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/delivery/StageAssetHold.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"

namespace game {

class StageCharacterReader {
 public:
  // "characters/<name>/<name>", or empty (logged) when the name is not a safe file name.
  static std::string PathOf(const std::string& name);

  // Builds the character file at `path` (under the assets, no extension)
  // under `parent` (a template's part stays dormant). Loaded assets go to
  // `hold` when given, else to a hold on the new object. Nullptr, with an
  // error naming the file, when the path is unsafe or the file is missing or
  // does not read as a character.
  static engine::GameObject* Build(const std::string& path, engine::Transform* parent, StageAssetHold* hold = nullptr);

  // Fills an existing object from a parsed description; false (logged) when
  // the description is not an object. `file` names it in messages.
  static bool Fill(engine::GameObject& object, const engine::JsonNode& doc, const std::string& file,
                   StageAssetHold& hold);

  // A stage piece that is no character (a lamp, a speaker): the sprite, the
  // frames and the animator of a file in the character file's form, under
  // `parent`. Nullptr (logged) when the file is unsafe, missing or no object.
  static engine::GameObject* BuildProp(const std::string& path, engine::Transform* parent, StageAssetHold& hold);

  // The sprite child, its frames and the animator of an animated piece from
  // a description; the animator. The clips read go to `clips` when given.
  static engine::Animator* FillAnimatedSprite(engine::GameObject& object, const engine::JsonNode& doc,
                                              const std::string& file, StageAssetHold& hold,
                                              std::vector<std::shared_ptr<engine::AnimationClip>>* clips);

  // The parsed description file at `path`; none (error naming the file and
  // `kind`) when the path is unsafe, the file missing or not JSON.
  static std::optional<engine::JsonNode> ReadDescription(const std::string& path, const std::string& kind);

  // The named character as an inactive template the play copies; built on
  // first use and kept until the engine resets or it is destroyed.
  static engine::GameObject* LoadTemplate(const std::string& name);

  // Lets asset archives carry characters: a "template" entry whose JSON has
  // the type "character" and the fields of a character file, the sheet and
  // icons named as entries of the same archive. Only data is read.
  static void RegisterArchiveCharacters();
};

}  // namespace game
