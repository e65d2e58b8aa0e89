#pragma once
// The backend's answer to a restore: the entries kept under a backup id.
// Read member by member from outside data: an answer of another shape, an
// entry without its three members or a list longer than a backup can hold
// reads as nothing.
#include <cstddef>
#include <string>
#include <vector>

#include "base/store/BackupData.h"
#include "engine/json/JsonNode.h"

namespace game {

class RestoreDataResponse {
 public:
  std::vector<BackupData> backupDatas;

  static constexpr size_t kMaxEntries = 20000;

  // False with the reason when the answer does not fit; a missing
  // "backupDatas" is an empty list.
  static bool Read(const engine::JsonNode& root, RestoreDataResponse& out, std::string* why = nullptr);
  // Every entry restorable (BackupData::CheckRestorable); false names the first that is not.
  bool CheckRestorable(std::string* why = nullptr) const;
};

}  // namespace game
