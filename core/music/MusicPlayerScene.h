#pragma once
// The song previews screen: the song list with a preview button per song
// that has a preview, and the sliding music player panel with its spectrum
// bars and a note that leaves echoes. Built as a scene of its own.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MusicPlayerScene {
 public:
  static constexpr const char* kSceneName = "MusicPlayer";
  // Registers the scene and lets the audio manager see whether the player
  // owns the music. `inside`, when given, makes the rectangle of the canvas
  // the screen is built in (above the advertising banner, say).
  static void Register(engine::Transform* (*inside)(engine::Transform* area) = nullptr);
  // Marks the panel's Hide for the back key, which slides the panel out
  // before it leaves the screen.
  static inline std::function<void(engine::GameObject* button)> markHideButton;
};

}  // namespace game
