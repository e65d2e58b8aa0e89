#pragma once
// The character preview scene: the stage characters named below stand side
// by side, each driven by a bench of its own with its own beat (so all of
// them take the same keys), four tap pads under them flash with the keys
// (a sing or hold plays a pad's frames, a miss its "press" frames), and the
// confetti sheet plays its frames in a corner.
#include <string>
#include <vector>

#include "engine/objects/Transform.h"

namespace game {

class CharacterBenchScene {
 public:
  static constexpr const char* kSceneName = "CharacterBench";
  static constexpr int kBpm = 100;
  // The characters the scene shows; set before loading it.
  static inline std::vector<std::string> characters{"hero", "reed"};
  // The ids the scene can show, sorted: the assets' characters with a stage
  // description or a GIF description of their own.
  static std::vector<std::string> Available();
  // `inside`, when given, makes the rectangle of the canvas BACK stands in
  // (above the advertising banner, say).
  static void Register(engine::Transform* (*inside)(engine::Transform* area) = nullptr);
};

}  // namespace game
