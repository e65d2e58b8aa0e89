/*
 * Holds the plain value types that a song catalogue's JSON is read into; they carry data and no
 * logic of their own. A record that comes from JSON pairs each key with a member pointer in
 * DescribeFields, and the JSON reader fills the members from that list, so the key strings are
 * part of the file format. Sprite members are not in those lists and have to be set by other code.
 * WeekInfo has no list at all, as it does not come from JSON.
 */
#pragma once
// Plain records carried inside the song catalogue, and the week descriptor
// the level controller builds from it.
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "content/util/CharacterIconEntry.h"
#include "engine/image/Sprite.h"
#include "engine/reflect/Fields.h"

namespace game {

struct WeekRelationship {
  std::string weekId;
  std::vector<std::string> nextWeeksId;
  std::vector<std::string> previousWeeksId;
  std::vector<std::string> nextWeeksIdCanUnlock;

  static void DescribeFields(engine::FieldList<WeekRelationship>& f) {
    f.Add("weekId", &WeekRelationship::weekId);
    f.Add("nextWeeksId", &WeekRelationship::nextWeeksId);
    f.Add("previousWeeksId", &WeekRelationship::previousWeeksId);
    f.Add("nextWeeksIdCanUnlock", &WeekRelationship::nextWeeksIdCanUnlock);
  }
};

struct ModInfo {
  std::string modId;
  std::string modName;
  std::shared_ptr<engine::Sprite> icon;
  std::vector<std::string> tags;
  std::vector<std::string> listWeekId;

  // icon has no entry here, so reading a ModInfo from JSON leaves it null until other code sets
  // it.
  static void DescribeFields(engine::FieldList<ModInfo>& f) {
    f.Add("modId", &ModInfo::modId);
    f.Add("modName", &ModInfo::modName);
    f.Add("tags", &ModInfo::tags);
    f.Add("listWeekId", &ModInfo::listWeekId);
  }
};

struct EventWeekSetting {
  int index = 0;
  std::string weekName;
  Difficulty hardMode = Difficulty::easy;

  static void DescribeFields(engine::FieldList<EventWeekSetting>& f) {
    f.Add("index", &EventWeekSetting::index);
    f.Add("weekName", &EventWeekSetting::weekName);
    f.Add("hardMode", &EventWeekSetting::hardMode);
  }
};

enum class EventRewardType : int { MyCharacter = 0, Partner = 1, OpponentCharacter = 2, ArrowTheme = 3 };
// The enumerators are repeated by hand, so a new reward type has to be added on both lines.
RB_ENUM(EventRewardType, MyCharacter, Partner, OpponentCharacter, ArrowTheme)

struct EventReward {
  int weekIndex = 0;
  EventRewardType rewardType = EventRewardType::MyCharacter;
  std::string rewardId;
  std::string rewardName;
  std::shared_ptr<engine::Sprite> rewardIcon;
  int number = 1;

  // rewardIcon is not listed. ReadEventRewardIcons in SongData.cpp sets it afterwards, matching
  // rewards to the JSON list by position, so listEventReward must not be reordered between the two
  // steps.
  static void DescribeFields(engine::FieldList<EventReward>& f) {
    f.Add("weekIndex", &EventReward::weekIndex);
    f.Add("rewardType", &EventReward::rewardType);
    f.Add("rewardId", &EventReward::rewardId);
    f.Add("rewardName", &EventReward::rewardName);
    f.Add("number", &EventReward::number);
  }
};

struct EventData {
  std::string eventId;
  std::string eventName;
  std::vector<EventReward> listEventReward;
  std::vector<EventWeekSetting> listWeekSetting;

  // The two lists hold records with their own DescribeFields, so renaming a key in EventReward or
  // EventWeekSetting also changes what an event accepts.
  static void DescribeFields(engine::FieldList<EventData>& f) {
    f.Add("eventId", &EventData::eventId);
    f.Add("eventName", &EventData::eventName);
    f.Add("listEventReward", &EventData::listEventReward);
    f.Add("listWeekSetting", &EventData::listWeekSetting);
  }
};

struct RawCloudAdsBanner {
  // These members share one declaration, yet each needs its own line in DescribeFields to be read.
  std::string id, adsId, text, url, bgUrl, imageUrl;
  std::vector<std::string> gamePackageIds;
  std::string gameVersion, screenId, screenName;
  int screenType = 0;  // the mode selection screen's sub-screen number
  std::string description;

  static void DescribeFields(engine::FieldList<RawCloudAdsBanner>& f) {
    f.Add("id", &RawCloudAdsBanner::id);
    f.Add("adsId", &RawCloudAdsBanner::adsId);
    f.Add("text", &RawCloudAdsBanner::text);
    f.Add("url", &RawCloudAdsBanner::url);
    f.Add("bgUrl", &RawCloudAdsBanner::bgUrl);
    f.Add("imageUrl", &RawCloudAdsBanner::imageUrl);
    f.Add("gamePackageIds", &RawCloudAdsBanner::gamePackageIds);
    f.Add("gameVersion", &RawCloudAdsBanner::gameVersion);
    f.Add("screenId", &RawCloudAdsBanner::screenId);
    f.Add("screenName", &RawCloudAdsBanner::screenName);
    f.Add("screenType", &RawCloudAdsBanner::screenType);
    f.Add("description", &RawCloudAdsBanner::description);
  }
};

struct EventWeekData {
  std::string weekId;
  std::string weekName;
  Difficulty gameDifficultMode = Difficulty::easy;
  // Ids of the reward system's records, granted when the week is claimed.
  std::vector<std::string> rewards;

  static void DescribeFields(engine::FieldList<EventWeekData>& f) {
    f.Add("weekId", &EventWeekData::weekId);
    f.Add("weekName", &EventWeekData::weekName);
    f.Add("gameDifficultMode", &EventWeekData::gameDifficultMode);
    f.Add("rewards", &EventWeekData::rewards);
  }
};

// SongData keeps these behind shared pointers, one per element of "eventDataMasters". An element
// that does not read as a record is left out of the list and does not fail the catalogue.
struct EventDataMaster {
  enum class EventType : int { REGULAR = 0 };

  std::string eventId;
  std::string eventName;
  std::string eventDescription;
  EventType eventType = EventType::REGULAR;
  std::vector<EventWeekData> eventWeeksData;
  // Both times stay as the text found in the JSON. Nothing here parses or compares them, so a
  // reversed pair is not noticed at this level.
  std::string startTime;
  std::string endTime;

  static void DescribeFields(engine::FieldList<EventDataMaster>& f) {
    f.Add("eventId", &EventDataMaster::eventId);
    f.Add("eventName", &EventDataMaster::eventName);
    f.Add("eventDescription", &EventDataMaster::eventDescription);
    f.Add("eventType", &EventDataMaster::eventType);
    f.Add("eventWeeksData", &EventDataMaster::eventWeeksData);
    f.Add("startTime", &EventDataMaster::startTime);
    f.Add("endTime", &EventDataMaster::endTime);
  }
};

// One week or mod row, built at run time.
struct WeekInfo {
  // Whatever the code that builds the row leaves alone keeps the default given here.
  int week = 0;
  std::string weekId;
  std::string weekName;
  std::string modId;
  std::string modName;
  std::shared_ptr<engine::Sprite> iconMyPlayer;
  std::shared_ptr<engine::Sprite> iconOP;
  bool canExpand = true;
  bool isExpand = false;
  bool isMainWeek = false;
};

struct CharacterSongData {
  std::string songId;
  std::vector<int> instOffsets;

  static void DescribeFields(engine::FieldList<CharacterSongData>& f) {
    f.Add("songId", &CharacterSongData::songId);
    f.Add("instOffsets", &CharacterSongData::instOffsets);
  }
};

// One entry of the catalogue's icon index: the icon and the song it was first found on.
using CharacterIconData = CharacterIconEntry;

}  // namespace game
