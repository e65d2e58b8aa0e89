// An event's own rewards: which belong to a week, the week's grant into the
// stored unlocks under the record's own received key, and the week event
// item that shows and claims them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/events/EventDataRewards.h"
#include "progression/events/EventRewardGrant.h"
#include "progression/events/WeekEventItem.h"

namespace game {
namespace {
using namespace engine;

// Other members of the record are left untouched, so the tests can only rely on week, kind and id.
EventReward EventRewardOf(int week, EventRewardType type, const std::string& id) {
  EventReward r;
  r.weekIndex = week;
  r.rewardType = type;
  r.rewardId = id;
  return r;
}

// Gives each test one event, "spring", whose five records cover a shared week, a single-reward
// week, a kind outside the named ones and a negative week number.
class EventRewardsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The base set-up runs first, then the controller is created. The row tests below set its
    // current week and event id before they fill a row.
    level = GameObject::Create("LevelController")->AddComponent<LevelController>();
    data.eventId = "spring";
    // The two records of week 2 stand at positions 0 and 2 with week 1 between them, so a lookup
    // that stops at the first match or expects sorted weeks would fail.
    data.listEventReward = {EventRewardOf(2, EventRewardType::OpponentCharacter, "rival"),
                            EventRewardOf(1, EventRewardType::Partner, "pal"),
                            EventRewardOf(2, EventRewardType::ArrowTheme, "neon"),
                            EventRewardOf(3, static_cast<EventRewardType>(7), "odd"),
                            EventRewardOf(-1, EventRewardType::MyCharacter, "hero")};
  }
  LevelController* level = nullptr;
  EventData data;
};

TEST_F(EventRewardsTest, AWeeksGrantUnlocksEachItemOnceUnderItsKindsKey) {
  EXPECT_TRUE(EventDataRewards::GetWeekRewards(data, 9).empty());
  // A week without records returns false and writes no mark, so rewards added to it later can
  // still be granted.
  EXPECT_FALSE(EventDataRewards::GrantWeekRewards(data, 9));
  EXPECT_FALSE(Settings::HasKey("spring_reward_9")) << "a week without rewards stays unclaimed";

  ASSERT_EQ(EventDataRewards::GetWeekRewards(data, 2).size(), 2u);
  EXPECT_TRUE(EventDataRewards::GrantWeekRewards(data, 2));
  // The mark's key is the event id, "_reward_" and the week number: "spring" and 2 give
  // "spring_reward_2".
  EXPECT_EQ(Settings::GetInt("spring_reward_2"), 1);
  // An item's key is a prefix chosen by its kind, followed by the reward id: opponent "rival" is
  // stored under "OP-UnlockCharacterrival".
  EXPECT_EQ(Settings::GetInt("OP-UnlockCharacterrival"), 1);
  EXPECT_EQ(Settings::GetInt("NOTE-UnlockCharacterneon"), 1);
  EXPECT_FALSE(Settings::HasKey("PT-UnlockCharacterpal"));
  EXPECT_FALSE(Settings::HasKey(EventRewardGrant::Mark("spring", "2")))
      << "the scene's week claims keep their own mark";
  // Removing the unlock but keeping the mark shows which of the two decides: the second grant
  // stops at the mark and does not restore the item.
  Settings::DeleteKey("OP-UnlockCharacterrival");
  EXPECT_FALSE(EventDataRewards::GrantWeekRewards(data, 2)) << "a claimed week grants nothing";
  EXPECT_FALSE(Settings::HasKey("OP-UnlockCharacterrival"));

  EXPECT_TRUE(EventDataRewards::GrantWeekRewards(data, 3));
  EXPECT_EQ(Settings::GetInt("UnlockCharacterodd"), 1) << "an unknown kind unlocks a hero";
  // A negative week is handled like any other, and its sign goes into the key.
  EXPECT_TRUE(EventDataRewards::GrantWeekRewards(data, -1));
  EXPECT_EQ(Settings::GetInt("spring_reward_-1"), 1);
}

TEST_F(EventRewardsTest, OneRewardsGrantMarksItsWeekAndUnlocksItsItem) {
  // Index 1 is "pal", the only record of week 1, so this single grant covers the whole week.
  EventDataRewards::GrantReward(data, data.listEventReward[1]);
  EXPECT_EQ(Settings::GetInt("spring_reward_1"), 1);
  EXPECT_EQ(Settings::GetInt("PT-UnlockCharacterpal"), 1);
  EXPECT_FALSE(Settings::HasKey("spring_reward_2")) << "the other weeks stay as they were";
  EXPECT_TRUE(EventDataRewards::IsReceived(data.listEventReward[1], "spring"));
  EXPECT_FALSE(EventDataRewards::GrantWeekRewards(data, 1)) << "its week counts as granted";
}

TEST_F(EventRewardsTest, ReceivedReadsTheCallersIdAndOnlyAValueAboveZero) {
  const EventReward week1 = EventRewardOf(1, EventRewardType::Partner, "pal");
  EXPECT_FALSE(EventDataRewards::IsReceived(week1, "spring")) << "never stored";
  // Here the key exists, so these values prove that the stored number is tested and not merely the
  // key's presence.
  for (int stored : {0, -3}) {
    Settings::SetInt("spring_reward_1", stored);
    EXPECT_FALSE(EventDataRewards::IsReceived(week1, "spring")) << stored;
  }
  Settings::SetInt("spring_reward_1", 1);
  EXPECT_FALSE(EventDataRewards::IsReceived(week1, "autumn")) << "the caller's id counts";
  EXPECT_TRUE(EventDataRewards::IsReceived(week1, "spring"));
  // The mark was written straight to the settings with no grant before it, and that alone blocks
  // the week.
  EXPECT_FALSE(EventDataRewards::GrantWeekRewards(data, 1));
}

TEST_F(EventRewardsTest, AWeekWhoseRewardsAreUnknownIsNotMarked) {
  EventWeekData week;
  week.weekId = "w1";
  // A week's data names its rewards by id, so each must be looked up, unlike the full records used
  // above.
  week.rewards = {"no-such-reward"};
  // The capture has to exist before the grant, or the warning would be missed.
  LogCapture log;
  EXPECT_FALSE(EventRewardGrant::GrantWeek("spring", week));
  EXPECT_FALSE(Settings::HasKey(EventRewardGrant::Mark("spring", "w1"))) << "a later build may know them";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No reward record no-such-reward"));
}

class WeekEventItemTest : public EventRewardsTest {
 protected:
  // Wires by hand every object a row refers to, which must be done before SetData fills it.
  WeekEventItem* Row(WeekEventItem::RowType type) {
    GameObject* go = GameObject::CreateUI("row");
    auto* row = go->AddComponent<WeekEventItem>();
    row->type = type;
    for (const char* mark : {"glow", "finished", "next"}) GameObject::CreateUI(mark, go->transform());
    row->gGlow = go->transform()->Find("glow")->gameObject();
    row->gFinished = go->transform()->Find("finished")->gameObject();
    row->gNext = go->transform()->Find("next")->gameObject();
    row->txtHardMode = GameObject::CreateUI("mode", go->transform())->AddComponent<Text>();
    row->tRewardHolder = GameObject::CreateUI("holder", go->transform())->transform();
    // The template hangs under the row and not under the holder, so Captions never counts its
    // text.
    GameObject* prefab = GameObject::CreateUI("item", go->transform());
    GameObject::CreateUI("caption", prefab->transform())->AddComponent<Text>();
    prefab->SetActive(false);
    row->gPrefabRewardItem = prefab;
    return row;
  }
  static std::vector<std::string> Captions(WeekEventItem* row) {
    std::vector<std::string> out;
    for (Text* t : row->tRewardHolder->gameObject()->GetComponentsInChildren<Text>()) out.push_back(t->text);
    return out;
  }
};

TEST_F(WeekEventItemTest, TheRewardFormIsClaimableOnlyForAClearedUnclaimedWeek) {
  level->currentWeek = 2;
  level->eventId = "spring";
  struct Case {
    int week;
    bool received, button, glow, finished;
  };
  for (const Case& c :
       {Case{1, false, true, true, false}, Case{1, true, false, false, true}, Case{2, false, false, false, false}}) {
    // Clears the mark left by the previous case.
    Settings::DeleteAll();
    if (c.received) Settings::SetInt("spring_reward_1", 1);
    WeekEventItem* row = Row(WeekEventItem::RowType::reward);
    // Only the first record carries the case's week. The others are in week 5, past the current
    // week 2, yet the first case is still claimable.
    row->SetData({EventRewardOf(c.week, EventRewardType::MyCharacter, "hero"),
                  EventRewardOf(5, EventRewardType::Partner, "pal"),
                  EventRewardOf(5, EventRewardType::OpponentCharacter, "rival"),
                  EventRewardOf(5, EventRewardType::ArrowTheme, "neon"),
                  EventRewardOf(5, static_cast<EventRewardType>(7), "odd")});
    // Row adds no button, so finding one means SetData made the row claimable.
    EXPECT_EQ(row->GetComponent<Button>() != nullptr, c.button) << c.week << c.received;
    EXPECT_EQ(row->gGlow->activeSelf(), c.glow) << c.week << c.received;
    EXPECT_EQ(row->gFinished->activeSelf(), c.finished) << c.week << c.received;
    EXPECT_EQ(Captions(row), (std::vector<std::string>{"HERO", "PARTNER", "OPPONENT", "ARROW", "HERO"}));
  }
  WeekEventItem* empty = Row(WeekEventItem::RowType::reward);
  empty->SetData(std::vector<EventReward>{});
  EXPECT_EQ(empty->GetComponent<Button>(), nullptr);
  EXPECT_TRUE(Captions(empty).empty());
}

TEST_F(WeekEventItemTest, TheRewardCaptionsReadInThePlayersLanguage) {
  // "HERO" is left out of the table on purpose of the check below: a caption without an entry
  // shows its own key.
  ASSERT_TRUE(TextTranslator::Instance()->LoadTable(R"({
    "PARTNER": {"en": "PARTNER", "fr": "PARTENAIRE"},
    "OPPONENT": {"en": "OPPONENT", "fr": "ADVERSAIRE"}, "ARROW": {"en": "ARROW", "fr": "FLÈCHES"}})"));
  // The language is stored before the row is filled, because the captions are read right after
  // SetData.
  LanguageChoice::Store(LanguageChoice::IndexOf("fr"));
  WeekEventItem* row = Row(WeekEventItem::RowType::reward);
  row->SetData({EventRewardOf(1, EventRewardType::MyCharacter, "hero"),
                EventRewardOf(1, EventRewardType::Partner, "pal"),
                EventRewardOf(1, EventRewardType::OpponentCharacter, "rival"),
                EventRewardOf(1, EventRewardType::ArrowTheme, "neon")});
  EXPECT_EQ(Captions(row), (std::vector<std::string>{"HERO", "PARTENAIRE", "ADVERSAIRE", "FLÈCHES"}));
  // Puts English back, as the fixture has no tear-down of its own that would do it.
  LanguageChoice::Store(LanguageChoice::IndexOf("en"));
}

TEST_F(WeekEventItemTest, TheWeekFormNamesTheDifficultyAndMarksTheWeek) {
  level->currentWeek = 1;
  WeekEventItem* row = Row(WeekEventItem::RowType::reward);
  EventWeekSetting setting;
  // Index 0 lies below the current week 1, and the row is expected to be finished without a glow.
  setting.index = 0;
  setting.weekName = "First";
  setting.hardMode = Difficulty::hell;
  row->SetData(setting);
  EXPECT_EQ(row->txtHardMode->text, "HELL");
  EXPECT_TRUE(row->gFinished->activeSelf());
  EXPECT_FALSE(row->gGlow->activeSelf());
  // A difficulty without a name is shown as its number.
  EXPECT_EQ(WeekEventItem::HardModeText(static_cast<Difficulty>(5)), "5");
  WeekEventItem* weekRow = Row(WeekEventItem::RowType::week);
  weekRow->SetData(setting);
  EXPECT_TRUE(weekRow->gNext->activeSelf()) << "a week row always shows its next mark";
}

}  // namespace
}  // namespace game
