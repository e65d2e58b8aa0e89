#pragma once
// One character icon and the song it comes from, so that the avatar picker
// can find icons by song, singer, week or mod. The song catalogue keeps one
// entry per icon name; the entry refers to the sprite and does not own it.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"

namespace game {

class CharacterIconEntry {
 public:
  std::shared_ptr<engine::Sprite> Icon;
  std::string IconName;
  std::string SongName;
  std::string Singer;
  std::string SongId;
  std::string WeekId;
  std::string ModId;

  // Appends the entry unless one with its icon name is there; false when skipped.
  static bool AddUnique(std::vector<CharacterIconEntry>& entries, CharacterIconEntry entry);
  // The entries, in list order, whose icon name, song id, song name, singer,
  // week id or mod id contains the search text, letter case aside.
  static std::vector<const CharacterIconEntry*> Search(const std::vector<CharacterIconEntry>& entries,
                                                       const std::string& searchText);
};

}  // namespace game
