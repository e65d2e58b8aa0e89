#pragma once
// The stages of a level load as it passes them: the stage's name ("mapdata",
// "character", "all level", ...) and the seconds since the load began. Who
// follows a load (the headless player) listens here instead of reading the
// game's debug log, which keeps its own "Load time" lines.
#include <string>

#include "engine/objects/Event.h"

namespace game {

class PlayLoadStages {
 public:
  static inline engine::Event<const std::string&, float> onStage;
};

}  // namespace game
