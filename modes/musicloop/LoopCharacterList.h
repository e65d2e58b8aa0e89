#pragma once
// The toy's cast as the content tool writes it ("musicloop/LoopCharacters"):
// each character's picture, icons, loop clips and its counterpart on the
// other stage, plus the placeholder pair that stands in empty slots.
#include <string>
#include <vector>

namespace game {

struct LoopCharacterEntry {
  std::string id;
  std::string twin;  // the counterpart of the other theme; empty: none
  bool horror = false;
  bool turnOnHorror = false;
  bool turnOffHorror = false;
  std::string picture, icon, iconOff;
  std::vector<std::string> loops;  // resource paths of the clips, played in turn
};

struct LoopCharacterList {
  static constexpr const char* kResourcePath = "musicloop/LoopCharacters";
  std::vector<LoopCharacterEntry> characters;
  std::string placeholder;  // the normal stage's empty-slot character

  // Entries with a bad id or path are left out and named in `error`.
  static LoopCharacterList Read(const std::string& text, std::string& error);
  const LoopCharacterEntry* Find(const std::string& id) const;
};

}  // namespace game
