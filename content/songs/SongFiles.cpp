/*
 * Turns a folder and a file name into a path only when SafePath accepts the name; otherwise logs
 * the refusal and returns none.
 */
#include "content/songs/SongFiles.h"

#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"

namespace game {

std::optional<std::string> SongFiles::Join(const std::string& root, const std::string& name) {
  if (!engine::SafePath::IsSafeId(name)) {
    std::string shown;
    // Control bytes become '?' in the logged copy only, so a line break cannot split the message.
    for (char c : name) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    engine::Debug::LogError("Refused song file name \"" + shown + "\": the song counts as missing");
    return std::nullopt;
  }
  return engine::SafePath::Join(root, name);
}

}  // namespace game
