#pragma once
// Skeletal stage characters described by the content tool's files: a
// character file ("form": "skeleton") naming its skeleton and atlas files
// and holding its animator (states, parameters, transitions, each state
// playing the skeleton animation of its clip's name), beside the fields of
// every stage character (tags, icons, colours, dance beats).
#include <string>

#include "content/delivery/StageAssetHold.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/GameObject.h"

namespace game {

class SkeletonCharacterReader {
 public:
  static bool IsSkeleton(const engine::JsonNode& doc);
  // Fills `object` from the description; false (logged against `file`) when
  // the skeleton or the atlas is missing or does not read.
  static bool Fill(engine::GameObject& object, const engine::JsonNode& doc, const std::string& file,
                   StageAssetHold& hold);
};

}  // namespace game
