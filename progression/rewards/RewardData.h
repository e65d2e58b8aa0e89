#pragma once
// One thing a player can receive (coins, items, an unlock), as an authored
// record. The reward system grants it through IReward; achievements hand
// their lists out unchanged.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/Object.h"
#include "engine/reflect/Fields.h"

namespace game {

enum class RewardKind : int {
  UNLOCK_SONG_FREE_PLAY = 0,
  UNLOCK_SONG_BOUNCEWAY = 1,
  UNLOCK_SONG_SHOOTING_GAME = 2,
  UNLOCK_SONG_TWO_DRUMMEL = 3,
  UNLOCK_SONG_CHARACTER_TEST = 4,
  UNLOCK_SONG_RANDOM_MODE = 5,
  UNLOCK_CHARACTER_HERO = 6,
  UNLOCK_CHARACTER_PARTNER = 7,
  UNLOCK_CHARACTER_OP = 8,
  UNLOCK_NOTE = 9,
  UNLOCK_BACKGROUND = 10,
  UNLOCK_MUSIC_SONG = 11,
  GET_COIN = 12,
  GET_ITEM = 13,
  UNLOCK_TOUCH_EFFECT = 14,
  UNLOCK_COMBO_TEXT = 15,
  UNLOCK_HEALTH_BAR = 16,
  UNLOCK_WEEK = 17,
};

class IReward {
 public:
  virtual ~IReward() = default;
  virtual const std::string& Id() const = 0;
  virtual RewardKind RewardType() const = 0;
  virtual int Num() const = 0;
  virtual const std::string& Title() const = 0;
  // In the player's language where the record has one.
  virtual std::string Description() const = 0;
  virtual const std::string& SpecialRewardId() const = 0;
  virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
};

class RewardData : public engine::Object, public IReward {
 public:
  std::string TypeName() const override { return "RewardData"; }

  RewardData() = default;
  RewardData(std::string rewardId, RewardKind kind, int amount)
      : id(std::move(rewardId)), rewardType(kind), num(amount) {}

  std::string id;
  RewardKind rewardType = RewardKind::UNLOCK_SONG_FREE_PLAY;
  int num = 0;
  std::string title;
  std::string description;
  std::vector<std::string> descriptions;
  std::string specialRewardId;
  std::shared_ptr<engine::Sprite> icon;
  // Where the icon was loaded from, so a waiting grant kept on disk shows it
  // after a restart; empty for a picture made in code.
  std::string iconPath;

  const std::string& Id() const override { return id; }
  RewardKind RewardType() const override { return rewardType; }
  int Num() const override { return num; }
  const std::string& Title() const override { return title; }
  std::string Description() const override;
  const std::string& SpecialRewardId() const override { return specialRewardId; }
  std::shared_ptr<engine::Sprite> Icon() const override { return icon; }

  // A record from its JSON object, the icon a picture path among the
  // resources; none for a node that is no object.
  static std::shared_ptr<RewardData> FromNode(const engine::JsonNode& node);
  // Every object of a JSON array, in order.
  static std::vector<std::shared_ptr<RewardData>> ListFromNode(const engine::JsonNode& node);

  // The icon is a picture path, read apart.
  static void DescribeFields(engine::FieldList<RewardData>& f) {
    f.Add("id", &RewardData::id);
    f.Add("rewardType", &RewardData::rewardType);
    f.Add("num", &RewardData::num);
    f.Add("title", &RewardData::title);
    f.Add("description", &RewardData::description);
    f.Add("descriptions", &RewardData::descriptions);
    f.Add("specialRewardId", &RewardData::specialRewardId);
  }
};

}  // namespace game
