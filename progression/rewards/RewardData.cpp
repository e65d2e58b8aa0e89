/*
 * Turns authored JSON objects into reward records and picks the description for the player's
 * language; ListFromNode hands each element of an array to FromNode and keeps the records that
 * come back.
 */
#include "progression/rewards/RewardData.h"

#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "engine/json/Json.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Resources.h"

namespace game {

std::string RewardData::Description() const {
  if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return description;
  const int language = StoredSettings::CurrentLanguage();
  // A language without an entry, such as 3 where two descriptions exist, gets the single
  // description.
  if (language >= 0 && static_cast<size_t>(language) < descriptions.size())
    return descriptions[static_cast<size_t>(language)];
  return description;
}

std::shared_ptr<RewardData> RewardData::FromNode(const engine::JsonNode& node) {
  if (!node.IsObject()) return nullptr;
  auto reward = engine::CreateInstance<RewardData>();
  engine::Json::FromJsonOverwrite(node, *reward);
  reward->name = reward->id;
  // DescribeFields leaves the icon out, so it is read here; without a path, icon and iconPath stay
  // empty.
  if (node["icon"].IsString()) {
    reward->iconPath = node["icon"].Value();
    reward->icon = engine::Resources::Load<engine::Sprite>(reward->iconPath);
  }
  return reward;
}

std::vector<std::shared_ptr<RewardData>> RewardData::ListFromNode(const engine::JsonNode& node) {
  std::vector<std::shared_ptr<RewardData>> out;
  for (const engine::JsonNode& r : node)
    if (auto reward = FromNode(r)) out.push_back(std::move(reward));
  return out;
}

}  // namespace game
