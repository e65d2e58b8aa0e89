#pragma once
// The two note-delay panels of the settings: built into the settings screen
// (hidden until its entries open them) and each alone in a scene of its own
// for testers: the panel, its widgets, the practice song's player and the
// catalogue. Space presses the touch button.
#include <functional>

#include "engine/objects/GameObject.h"

namespace game {

class DelayScreenScenes {
 public:
  static constexpr const char* kMusicDelayScene = "SettingMusicDelay";
  static constexpr const char* kLatencyScene = "SettingAdjustLatencyAudio";
  // `inside`, when given, makes the rectangle of each scene's area its panel
  // stands in (above the advertising banner, say).
  static void Register(engine::Transform* (*inside)(engine::Transform* area) = nullptr);
  // The panel's controller on `panel`, its widgets under `area`.
  static void BuildMusicDelayPanel(engine::GameObject& panel, engine::Transform* area);
  static void BuildLatencyPanel(engine::GameObject& panel, engine::Transform* area);
  // A panel under `parent` on a canvas of its own sorted at `sortingOrder`,
  // named after its scene; `inside`, when given, makes the rectangle of the
  // canvas's area its widgets stand in (above the advertising banner, say).
  // Marks the listen test's Done, its one way back, for the back key.
  static inline std::function<void(engine::GameObject* button)> markBackButton;
  static engine::GameObject* BuildOver(engine::Transform* parent, bool latency, int sortingOrder,
                                       engine::Transform* (*inside)(engine::Transform* area) = nullptr);
};

}  // namespace game
