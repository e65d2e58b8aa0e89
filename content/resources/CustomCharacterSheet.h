#pragma once
// The sheet of custom characters their creators publish: JSON whose member
// "data" holds the entries, as an array or as an object whose member values
// are the entries. Each entry's "Data" is a GIF character description in
// text; "ID" overrides its id, "PARTNER Only" = "1" keeps it to the partner
// role, "Name" and "Creator" make its shown name.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/resources/CharacterResource.h"

namespace game {

class CustomCharacterSheet {
 public:
  // The sheet's characters in sheet order; none for text that is not a
  // JSON object (a sheet without "data" gives an empty list). An entry that is not an object, whose "Data" does not
  // read as a description, or whose id is empty or not a plain name, is left
  // out (unsafe ids with a warning).
  static std::optional<std::vector<std::shared_ptr<CharacterResource>>> Read(const std::string& text);
};

}  // namespace game
