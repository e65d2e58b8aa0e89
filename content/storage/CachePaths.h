#pragma once
// Where downloaded and cached files may go: inside the persistent data
// folder only. Paths built from outside input (addresses, ids, relative
// names from servers) are checked here before anything is read, written or
// deleted.
#include <optional>
#include <string>

namespace game {

class CachePaths {
 public:
  // True for a path strictly inside the data folder once "." and ".."
  // parts are resolved on the text.
  static bool IsInsideDataFolder(const std::string& absolutePath);
  // data folder + "/" + relative (one leading "/" allowed); none (logged)
  // for empty parts, "." or "..", or a path that would leave the folder.
  static std::optional<std::string> UnderDataFolder(const std::string& relative);
};

}  // namespace game
