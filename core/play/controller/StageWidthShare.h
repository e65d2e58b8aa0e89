#pragma once
#include <algorithm>

#include "engine/objects/Transform.h"

namespace game {

// What of the main camera's fit ratio the play's stage takes at a window's
// aspect: all of it at 9:16 and wider; narrower, the share that keeps the
// stage's width in the window, where the height scale would leave the
// singers at its sides past the edges.
inline float StageWidthShare(float aspect) { return aspect > 0 ? std::min(1.0f, aspect / 0.5625f) : 1.0f; }

// The stage keeping its width leaves the view taller than the stage's
// picture: the picture grows about its middle by the share's inverse, so it
// spans the same part of the view's height as at 9:16.
inline void GrowStagePicture(engine::Transform* map, float shareStep) {
  engine::Transform* picture = map && shareStep > 0 ? map->Find("background") : nullptr;
  if (picture) picture->localScale = picture->localScale * (1.0f / shareStep);
}

}  // namespace game
