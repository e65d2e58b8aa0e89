#pragma once
// The mod list on a screen of its own: the catalogue's mods as rows that
// open into their weeks, with the song search above them. The menus that
// open the panel over the week selection are not built yet; the executable
// shows it alone (--screen mod-list) for modders checking a catalogue.
namespace game {

class ModListScene {
 public:
  static constexpr const char* kSceneName = "ModList";
  static void Register();
};

}  // namespace game
