#pragma once
// Note themes from the content host: each comes in an archive as a
// "note-theme" template naming its own pictures there, a lane's note head
// and tap target each, drawn on the shipped theme's tap area and notes.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AssetArchive;
class GameObject;
}  // namespace engine

namespace game {

struct ServedNoteThemes {
  // Puts the shipped theme's NoteThemeData (tap area, short and long note) on a root.
  using ShippedTheme = std::function<void(engine::GameObject& root)>;
  // {"type": "note-theme", "pixelsPerUnit": n, "heads": [4 names],
  //  "targets": [4 names]}, lanes left, down, up, right; each name an entry
  // of the archive. False, with why, for any other data.
  static bool Build(engine::GameObject& root, const nlohmann::json& data, engine::AssetArchive& archive,
                    const ShippedTheme& shipped, std::string& error);
  static void Register(ShippedTheme shipped);
};

}  // namespace game
