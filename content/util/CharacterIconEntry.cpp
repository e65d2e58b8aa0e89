/*
 * Keeps a list of icon entries free of repeated icon names and searches it by text. Both
 * operations work on a vector the caller owns and scan it from the front.
 */
#include "content/util/CharacterIconEntry.h"

#include <algorithm>

#include "engine/text/Str.h"

namespace game {

// Names are compared exactly, letter case included, and the first entry wins: a later one with the
// same name is dropped, even if its song differs.
bool CharacterIconEntry::AddUnique(std::vector<CharacterIconEntry>& entries, CharacterIconEntry entry) {
  const bool known = std::any_of(entries.begin(), entries.end(),
                                 [&](const CharacterIconEntry& e) { return e.IconName == entry.IconName; });
  if (known) return false;
  entries.push_back(std::move(entry));
  return true;
}

// The pointers lead into the caller's vector, so they go stale when it is destroyed or
// reallocates, for instance after AddUnique. An empty search text is found in every field and so
// returns all entries.
std::vector<const CharacterIconEntry*> CharacterIconEntry::Search(const std::vector<CharacterIconEntry>& entries,
                                                                  const std::string& searchText) {
  const std::string key = engine::Str::ToLower(searchText);
  std::vector<const CharacterIconEntry*> found;
  for (const CharacterIconEntry& e : entries) {
    for (const std::string* field : {&e.IconName, &e.SongId, &e.SongName, &e.Singer, &e.WeekId, &e.ModId}) {
      if (engine::Str::ToLower(*field).find(key) == std::string::npos) continue;
      found.push_back(&e);
      // Stops at the first matching field, so an entry that matches in several is listed once.
      break;
    }
  }
  return found;
}

}  // namespace game
