#pragma once
// An anonymous id for this install: made once, kept in the data folder, and
// never logged (it is personal data).
#include <string>

namespace platform {

class PlayerIdentity {
 public:
  static constexpr const char* kFileName = "player_id";
  // Reads the stored id; makes and stores a new one when it is missing or malformed.
  static std::string LocalPlayerId(const std::string& dataFolder);
  // A random version-4 GUID in lower-case text (8-4-4-4-12).
  static std::string NewGuid();
  static bool IsGuid(const std::string& text);
};

}  // namespace platform
