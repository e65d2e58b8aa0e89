/*
 * Turns the backend's restore answer into typed entries and checks whether they can be restored.
 * Read judges the shape alone and takes all entries or none; CheckRestorable then asks the entries
 * in turn and stops at the first refusal.
 */
#include "online/backup/RestoreDataResponse.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace game {

bool RestoreDataResponse::Read(const engine::JsonNode& root, RestoreDataResponse& out, std::string* why) {
  auto refuse = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  // Cleared before any check and filled from a local list only at the end, so a refusal at the
  // last entry leaves no half-read list behind.
  out.backupDatas.clear();
  if (!root.IsObject()) return refuse("the answer is not an object");
  const engine::JsonNode list = root["backupDatas"];
  if (list.IsMissing()) return true;
  if (!list.IsArray()) return refuse("backupDatas is not a list");
  if (list.Count() > kMaxEntries) return refuse("backupDatas holds too many entries");
  std::vector<BackupData> entries;
  entries.reserve(list.Count());
  for (const engine::JsonNode& item : list.AsArray()) {
    if (!item.IsObject()) return refuse("an entry is not an object");
    const engine::JsonNode data = item["data"], key = item["key"], code = item["typeCode"];
    if (!data.IsString() || !key.IsString()) return refuse("an entry lacks its data or key text");
    const engine::OrderedJson* raw = code.raw();
    if (!raw || !raw->is_number_integer()) return refuse("an entry's typeCode is not a whole number");
    const int64_t number = raw->get<int64_t>();
    // The range is checked at 64 bits before narrowing: 4294967300 cast straight to a 32-bit int
    // would come out as 4.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
      return refuse("an entry's typeCode is out of range");
    entries.emplace_back(key.Value(), data.Value(), static_cast<int>(number));
  }
  out.backupDatas = std::move(entries);
  return true;
}

bool RestoreDataResponse::CheckRestorable(std::string* why) const {
  for (const BackupData& entry : backupDatas)
    if (!entry.CheckRestorable(why)) return false;
  return true;
}

}  // namespace game
