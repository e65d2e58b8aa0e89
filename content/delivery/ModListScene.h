#pragma once
// The mod list on a screen of its own: the catalogue's mods as rows that
// open into their weeks, with the song search above them. The menus that
// open the panel over the week selection are not built yet; the executable
// shows it alone (--screen mod-list) for modders checking a catalogue.
namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ModListScene {
 public:
  static constexpr const char* kSceneName = "ModList";
  // `inside`, when given, makes the rectangle of the canvas the list is built
  // in (above the advertising banner, say).
  static void Register(engine::Transform* (*inside)(engine::Transform* area) = nullptr);
};

}  // namespace game
