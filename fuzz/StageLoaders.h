#pragma once
// The resource loaders stage files need (pictures, sounds), as the game's
// start-up registers them.
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageResources.h"

namespace fuzz {

inline void RegisterStageLoaders() {
  engine::RegisterImageLoaders();
  engine::AudioClip::RegisterResourceLoader();
}

}  // namespace fuzz
