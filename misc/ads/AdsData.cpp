/*
 * Loads the ad ids from an asset into one record per run, and fills such a record from pasted text
 * when authoring. At run time Id goes through GetInstance, which either loads the asset through
 * Read or lays the remote values over the record already there. ImportAdNetworkInput works on its
 * own record instead: it matches name lines against the mapping keys, copies the id below each,
 * then checks the results.
 */
#include "misc/ads/AdsData.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/Str.h"

namespace game {

namespace {

// Lives in the GameRun's parts, so the record belongs to the run. Empty means not loaded yet, or
// that the last try failed.
struct AdsDataOfRun {
  std::optional<AdsData> shared;
};

// Overwrites in place: if a remote value becomes empty later, the id keeps the last one applied,
// not the asset's.
void AdsDataOverride(std::string& id, const std::string& remote) {
  if (!remote.empty()) id = remote;
}

// Splitting at '\n' leaves the '\r' of Windows line ends, which would otherwise become part of the
// id.
std::string WithoutReturns(std::string line) {
  std::erase(line, '\r');
  return line;
}

// As the import matches: the lowered name line holds the key and not the
// excluded text. A key with nothing to look for matches nothing.
bool ImportKeyMatches(const MappingKey& k, const std::string& lowered) {
  // Only the line is lowered, so a key with capitals never matches. With key "banner" and notKey
  // "refresh", "Main Banner" matches and "Banner No Refresh" does not.
  if (k.key.empty() || lowered.find(k.key) == std::string::npos) return false;
  return k.notKey.empty() || lowered.find(k.notKey) == std::string::npos;
}

}  // namespace

std::optional<AdsData> AdsData::Read(std::string_view text) {
  const auto root = engine::Json::Parse(text);
  if (!root || !root->IsObject()) return std::nullopt;
  // Every member the record knows is of its kind: texts, and mapping keys
  // as objects of texts.
  for (const auto& [name, value] : root->AsObject()) {
    // Tests the prefix only, so names the record does not know are held to the same kinds: {"x":
    // 1} refuses the whole text.
    if (name.rfind("mapping_", 0) != 0) {
      if (!value.IsString()) return std::nullopt;
      continue;
    }
    if (!value.IsObject()) return std::nullopt;
    for (const auto& [part, text] : value.AsObject())
      if (!text.IsString()) return std::nullopt;
  }
  AdsData data;
  if (!engine::Json::FromJsonOverwrite(*root, data)) return std::nullopt;
  return data;
}

std::string AdsData::ToText() const { return engine::Json::ToJson(*this, true) + "\n"; }

const AdsData* AdsData::GetInstance() {
  std::optional<AdsData>& shared = engine::GameRun::Part<AdsDataOfRun>().shared;
  if (shared) {
    AdsDataOverride(shared->ad_network_banner_id, GameConfig::AD_NETWORK_BANNER_ID);
    AdsDataOverride(shared->ad_network_full_video_id, GameConfig::AD_NETWORK_FULL_ID);
    AdsDataOverride(shared->ad_network_reward_video_id, GameConfig::AD_NETWORK_REWARD_ID);
    AdsDataOverride(shared->ad_network_reward_full_id, GameConfig::AD_NETWORK_REWARD_FULL_ID);
    AdsDataOverride(shared->ad_network_app_open_ad_id, GameConfig::AD_NETWORK_OPEN_ADS_ID);
    // Points into the run's slot: later calls may change the strings behind it, so a caller that
    // needs a steady value should copy it, as Id does.
    return &*shared;
  }
  const std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(kResourcePath);
  if (!asset) {
    engine::Debug::LogError(std::string("The ad networks' ids are missing: no ") + kResourcePath);
    return nullptr;
  }
  shared = Read(asset->text);
  if (!shared) engine::Debug::LogError(std::string("The ad networks' ids do not read: ") + kResourcePath);
  return shared ? &*shared : nullptr;
}

std::string AdsData::Id(std::string AdsData::*field) {
  const AdsData* data = GetInstance();
  return data ? data->*field : std::string();
}

bool AdsData::ImportAdNetworkInput() {
  if (inputAdNetwork.empty()) {
    engine::Debug::LogError("The pasted ad network text is missing: paste it into inputAdNetwork first");
    return false;
  }
  const std::vector<std::string> lines = engine::Str::Split(inputAdNetwork, '\n');
  // Lines are read in pairs, name then id; an odd count would leave a name without its id.
  if (lines.size() % 2 != 0) {
    engine::Debug::LogError("So lượng dòng text cần phải là số chẵn");
    return false;
  }
  const std::pair<const MappingKey*, std::string*> targets[] = {
      {&mapping_ad_network_banner_id, &ad_network_banner_id},
      {&mapping_ad_network_full_video_id, &ad_network_full_video_id},
      {&mapping_ad_network_reward_video_id, &ad_network_reward_video_id},
      {&mapping_ad_network_reward_full_id, &ad_network_reward_full_id},
      {&mapping_ad_network_app_open_ad_id, &ad_network_app_open_ad_id},
      {&mapping_ad_network_banner_no_refresh_id, &ad_network_banner_no_refresh_id},
  };
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    engine::Debug::Log(lines[i]);
    const std::string lowered = engine::Str::ToLower(lines[i]);
    for (const auto& [key, id] : targets)
      if (ImportKeyMatches(*key, lowered)) *id = WithoutReturns(lines[i + 1]);
  }
  // The app id's pair always comes first.
  ad_network_id = WithoutReturns(lines[1]);
  if (ad_network_id.empty() || ad_network_id.find('~') == std::string::npos) {
    // Logged before the clear, so the message still shows the refused text.
    engine::Debug::LogError(
        "ad_network_id is missing or malformed; run the import again. The app id must always be the second line "
        "and contain \"~\": " +
        ad_network_id);
    ad_network_id.clear();
    return false;
  }
  // The no-refresh banner id is not in this list, so it is imported without a check.
  const std::pair<const char*, std::string*> units[] = {
      {"ad_network_banner_id", &ad_network_banner_id},
      {"ad_network_full_video_id", &ad_network_full_video_id},
      {"ad_network_reward_video_id", &ad_network_reward_video_id},
      {"ad_network_reward_full_id", &ad_network_reward_full_id},
      {"ad_network_app_open_ad_id", &ad_network_app_open_ad_id},
  };
  // Stops at the first id that is empty or has no '/': that one is emptied, those after it go
  // unchecked, and the ids already copied stay in the record although the result is false.
  for (const auto& [name, id] : units) {
    if (!id->empty() && id->find('/') != std::string::npos) continue;
    engine::Debug::LogError(std::string(name) + " is missing or malformed; run the import again: " + *id);
    id->clear();
    return false;
  }
  engine::Debug::Log("Success!!!! Import thanh cong!!!!!");
  return true;
}

}  // namespace game
