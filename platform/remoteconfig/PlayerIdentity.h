#pragma once
// An anonymous id for this install: made once, kept in the data folder, and
// never logged (it is personal data).
#include <string>

namespace platform {

class PlayerIdentity {
 public:
  static constexpr const char* kFileName = "player_id";
  static constexpr const char* kDeviceFileName = "device_id";
  // Reads the stored id; makes and stores a new one when it is missing or malformed.
  static std::string LocalPlayerId(const std::string& dataFolder) { return StoredGuid(dataFolder, kFileName); }
  // The desktop's stand-in for a device id: a stored GUID as 32 hex digits.
  static std::string LocalDeviceId(const std::string& dataFolder);
  static std::string StoredGuid(const std::string& dataFolder, const std::string& fileName);
  // A random version-4 GUID in lower-case text (8-4-4-4-12).
  static std::string NewGuid();
  static bool IsGuid(const std::string& text);
};

}  // namespace platform
