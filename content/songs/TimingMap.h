#pragma once
// One stage switch of a level: from `time` (seconds of play) the map `mapId`
// (built-in resource "maps/" + mapId) is shown; `map` is its object, made
// hidden in advance.
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

struct TimingMap {
  float time = 0;
  std::string mapId;
  engine::Ref<engine::GameObject> map;
};

}  // namespace game
