#pragma once
// Song and week ids from the catalogue and from stored settings become file
// names only here: a name that could leave its folder (a separator, "..",
// an absolute path) is refused with a logged error and the file counts as
// missing.
#include <optional>
#include <string>

namespace game {

struct SongFiles {
  // root + "/" + name, or none (error logged) for an unsafe name.
  static std::optional<std::string> Join(const std::string& root, const std::string& name);
};

}  // namespace game
