#pragma once
// A screen of its own opened from a menu (the mod list, the music player,
// the character list, the credits): the trip remembers where the player
// left from, the scene and the hub's open sub-screen, and the screen's BACK
// button goes back there. Trips nest (the GIF builder from the character
// list); with none remembered, BACK goes home. An engine reset forgets them.
#include <string>

#include "engine/objects/GameObject.h"

namespace game {

class ScreenTrip {
 public:
  // Leaves the active scene for `scene`.
  static void Go(const std::string& scene);
  // Back where the last Go left from.
  static void Back();
  // The BACK button ("btnBack") at the top left of a screen's area (or its bottom left).
  enum class Corner { TopLeft, BottomLeft };
  static engine::GameObject* AddBackButton(engine::Transform* area, Corner corner = Corner::TopLeft);
};

}  // namespace game
