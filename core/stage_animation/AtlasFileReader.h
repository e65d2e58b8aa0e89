#pragma once
// Reads atlas animation files and sprite-map files (outside data) into their
// records by exact key names, through the engine's JSON entry point and its
// nesting limit. Keys of the wrong kind keep their defaults; a text that is
// not JSON, or whose root is not an object, comes back as an error.
#include <string_view>

#include "core/stage_animation/AtlasAnimationData.h"
#include "engine/json/JsonNode.h"

namespace game {

class AtlasFileReader {
 public:
  static engine::JsonResult<ParsedAnimation> ReadAnimation(std::string_view text);
  static engine::JsonResult<ParsedSpriteMap> ReadSpriteMap(std::string_view text);
};

}  // namespace game
