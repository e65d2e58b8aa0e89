/*
 * Checks the game's settings, which live as static variables and can also be reached by name
 * through a registry. Much of it writes on one side and reads on the other, or pins default values
 * that play depends on. The settings are shared by the whole process, so the fixture puts them
 * back after each test and a test can count on starting from the defaults. The last tests cover
 * two users of such data: a condition that looks up switches by name, and a record of events to
 * skip that is read from JSON.
 */
#include "base/config/GameConfig.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/app/Application.h"

using namespace game;

class GameConfigTest : public ::testing::Test {
 protected:
  // Runs even when an assertion has ended the test early, so tests may overwrite settings without
  // undoing it themselves.
  void TearDown() override { GameConfig::ResetToDefaults(); }
};

TEST_F(GameConfigTest, RegistryReachesTheStaticValuesBothWays) {
  // Writing the variable directly and reading it by name shows that the registry refers to the
  // variable and holds no copy that could go stale.
  GameConfig::MAX_HEALTH = 44;
  EXPECT_EQ(GameConfig::GetInt("MAX_HEALTH"), 44);
  ASSERT_TRUE(GameConfig::SetFloat("DEFAULT_BOX_SPEED", 9.5f));
  EXPECT_FLOAT_EQ(GameConfig::DEFAULT_BOX_SPEED, 9.5f);
  ASSERT_TRUE(GameConfig::SetString("LIST_MOD_ID_SORTED", "b,a"));
  EXPECT_EQ(GameConfig::LIST_MOD_ID_SORTED, "b,a");
  ASSERT_TRUE(GameConfig::SetBool("AUTO_PLAY", true));
  EXPECT_TRUE(GameConfig::AUTO_PLAY);
  ASSERT_TRUE(GameConfig::SetColor("mainColor", Color(0.1f, 0.2f, 0.3f, 0.4f)));
  EXPECT_FLOAT_EQ(GameConfig::mainColor.b, 0.3f);
  ASSERT_TRUE(GameConfig::SetFloatList("LIST_COIN_BOOST_RATE_BY_ADS", {1.5f}));
  EXPECT_EQ(GameConfig::LIST_COIN_BOOST_RATE_BY_ADS.size(), 1u);
  // Names are exact, odd spellings included.
  EXPECT_TRUE(GameConfig::Has("NODE_UP_MODE_UNLOCK_WEEk"));
  // The registered name ends in a small k. Lookup respects case, so tidying the spelling would
  // break whoever asks for the old name.
  EXPECT_FALSE(GameConfig::Has("NODE_UP_MODE_UNLOCK_WEEK"));
  EXPECT_TRUE(GameConfig::Has("request_time_out"));
}

TEST_F(GameConfigTest, UnknownNameIsAbsentAndKindMismatchThrowsWithoutWriting) {
  // The two failures differ on purpose in how they show: an unknown name gives an empty result or
  // false, while a known name asked for as the wrong kind throws.
  EXPECT_FALSE(GameConfig::GetInt("NO_SUCH_SETTING").has_value());
  EXPECT_FALSE(GameConfig::SetInt("NO_SUCH_SETTING", 1));
  EXPECT_THROW(GameConfig::GetInt("DEFAULT_BOX_SPEED"), GameConfigKindError);
  EXPECT_THROW(GameConfig::SetString("MAX_HEALTH", "5"), GameConfigKindError);
  // Still the default, so the refused string was neither converted nor stored.
  EXPECT_EQ(GameConfig::MAX_HEALTH, 30);
  EXPECT_THROW(GameConfig::GetInt("AUTO_PLAY"), GameConfigKindError);  // a bool is not an int
  try {
    GameConfig::SetInt("IS_GDPR_ENABLE", 1);  // a float, however switch-like its name
    // Reached only if nothing was thrown; it then records the failure and leaves the test.
    FAIL();
  } catch (const GameConfigKindError& e) {
    EXPECT_EQ(e.name, "IS_GDPR_ENABLE");
    EXPECT_EQ(e.actual, GameConfigKind::Float);
    EXPECT_EQ(e.asked, GameConfigKind::Int);
  }
}

TEST_F(GameConfigTest, EveryNameIsRegisteredOnceAtItsOwnAddress) {
  std::set<std::string_view> names;
  std::set<void*> addresses;
  for (const auto& f : GameConfig::Fields()) {
    // A second insert of the same name or address reports false. Two names on one address would
    // let a write to one setting change another.
    EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_TRUE(addresses.insert(f.address).second) << f.name;
    // Compares addresses, not contents: Find has to return the very entry that Fields lists.
    EXPECT_EQ(GameConfig::Find(f.name), &f);
  }
}

TEST_F(GameConfigTest, DefaultsThatShapePlay) {
  struct IntCase {
    const char* name;
    int value;
  };
  // GetInt returns an optional, so a name missing from the registry fails its comparison here
  // instead of stopping the rest of the table.
  for (auto c : std::vector<IntCase>{{"MAX_HEALTH", 30},
                                     {"DEFAULT_GAME_DIFFICULT_MODE", 1},
                                     {"MAX_WEEK_SHOW_IN_GAME", 100000},
                                     {"CHARACTER_TEST_MODE_UNLOCK_WEEK", -1},
                                     {"NUM_SONG_BEFORE_SONG_MUST_UNLOCK_BY_COIN", 5},
                                     {"NUM_COIN_UNLOCK_EACH_SONG", 120},
                                     {"MAX_COIN_NEED_TO_UNLOCK_SONG", 300},
                                     {"MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK", 3},
                                     {"NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE", -1},
                                     {"request_time_out", 15000},
                                     {"SONG_DATA_WEEK_SORT", 123456789}})
    EXPECT_EQ(GameConfig::GetInt(c.name), c.value) << c.name;
  EXPECT_FLOAT_EQ(GameConfig::DEFAULT_BOX_SPEED, 6.25f);
  EXPECT_FLOAT_EQ(GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME, 400.0f);
  EXPECT_EQ(GameConfig::MAIN_GAME_SCENE, "ShottingGame");
  // Searching backwards from position 0 can match only at the start, so this asks whether the list
  // begins with "hero,".
  EXPECT_EQ(GameConfig::UNLOCK_CHARACTER_ID_DEFAULT.rfind("hero,", 0), 0u);
  EXPECT_EQ(GameConfig::NUMBER_ADS_TO_UNLOCK_SONG_BY_SEGMENT, (GameConfig::IntGrid{{1, 1}, {1, 2}, {99999, 3}}));
  // A fatal check, since the two language lists have to stay the same length to be read side by
  // side.
  ASSERT_EQ(GameConfig::LANGUAGES_CODE.size(), GameConfig::LANGUAGES_NAME.size());
  EXPECT_EQ(GameConfig::LANGUAGES_CODE.back(), "zh-CN");
  EXPECT_EQ(GameConfig::LIST_COIN_BOOST_RATE_BY_ADS.size(), 13u);
  // Built-in secrets ship empty.
  EXPECT_TRUE(GameConfig::LIST_KEYS.empty());
  EXPECT_TRUE(GameConfig::LIST_SECRETS.empty());
  // Nor does the build name a host to fetch from: the operators' configuration gives the addresses.
  for (const std::string* address :
       {&GameConfig::NOTE_CLOUD_URL, &GameConfig::HEALTHBAR_CLOUD_URL, &GameConfig::TOUCH_EFFECT_CLOUD_URL,
        &GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL, &GameConfig::COUNT_DOWN_START_GAME_CLOUD_URL,
        &GameConfig::CUSTOM_CHARACTER_CLOUD_URL, &GameConfig::SONG_DATA_ADS_URL, &GameConfig::CHARACTER_CLOUD_URL})
    EXPECT_EQ(*address, "");
}

TEST_F(GameConfigTest, DerivedColoursAreMainPlusAndMinusTheOffsetUnclamped) {
  // The main colour is 160, 221, 255 and the offset 140, 70, 110. Brighter blue is therefore 365 /
  // 255, about 1.43, and stays above 1; darker green is 151 / 255, about 0.59.
  EXPECT_NEAR(GameConfig::brighterColor.r, (160 + 140) / 255.0f, 1e-6);
  EXPECT_NEAR(GameConfig::brighterColor.b, (255 + 110) / 255.0f, 1e-6);
  EXPECT_GT(GameConfig::brighterColor.b, 1.0f);
  EXPECT_NEAR(GameConfig::darkerColor.g, (221 - 70) / 255.0f, 1e-6);
  EXPECT_NEAR(GameConfig::darkerColor.b, (255 - 110) / 255.0f, 1e-6);
  EXPECT_EQ(GameConfig::darkerColor.a, 1.0f);
  // A later main colour does not move them.
  GameConfig::mainColor = Color(0, 0, 0, 1);
  // Worked out from the new black, red would be -140 / 255; it stays at 160 - 140 = 20, so the
  // colour was derived before the change.
  EXPECT_NEAR(GameConfig::darkerColor.r, 20 / 255.0f, 1e-6);
}

TEST_F(GameConfigTest, ResetRestoresEveryKind) {
  GameConfig::MAX_HEALTH = 1;
  GameConfig::LANGUAGES_CODE.clear();
  GameConfig::SONG_DATA_URL = "x";
  // Called here and not left to the fixture, so that the restored number, list and string can be
  // checked within the test.
  GameConfig::ResetToDefaults();
  EXPECT_EQ(GameConfig::MAX_HEALTH, 30);
  EXPECT_EQ(GameConfig::LANGUAGES_CODE.size(), 11u);
  EXPECT_EQ(GameConfig::SONG_DATA_URL, "");
}

TEST_F(GameConfigTest, GameUrlEndsWithTheRunningIdentifier) {
  // The identifier belongs to Application and not to the settings, so this test saves it and puts
  // it back before any expectation can fail.
  std::string saved = Application::identifier;
  Application::identifier = "org.example.play";
  std::string url = GameConfig::GAME_URL();
  Application::identifier = saved;
  EXPECT_NE(url.find("?id=org.example.play"), std::string::npos);
  // The distance from the identifier's last occurrence to the end equals its own length, so
  // nothing follows it in the address.
  EXPECT_EQ(url.size() - url.rfind("org.example.play"), std::string("org.example.play").size());
}

#include "core/play/config/ObjectEnableByMultiGameConfig.h"
#include "core/play/config/TestGameConfig.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"

TEST_F(GameConfigTest, EnableConditionOverNamedSwitches) {
  GameConfig::PRACTICE_MODE_ENABLE = 1;
  GameConfig::CUSTOM_SONG_OPTION_ENABLE = 0;
  struct Case {
    ConditionMode mode;
    std::vector<std::string> names;
    bool expected;
  };
  // With one switch on and one off, AND and OR give different answers. Names that are not
  // registered do not count, so a list with no usable name gives true for AND and false for OR.
  // The mode 7 stands for a value outside the two known ones and enables the object even though
  // its switch is off.
  const std::vector<Case> cases = {
      {ConditionMode::AND, {"PRACTICE_MODE_ENABLE", "CUSTOM_SONG_OPTION_ENABLE"}, false},
      {ConditionMode::OR, {"PRACTICE_MODE_ENABLE", "CUSTOM_SONG_OPTION_ENABLE"}, true},
      {ConditionMode::AND, {"PRACTICE_MODE_ENABLE"}, true},
      {ConditionMode::OR, {"CUSTOM_SONG_OPTION_ENABLE"}, false},
      {ConditionMode::AND, {"PRACTISE_MODE_ENABLE"}, true},  // misspelled: passed over
      {ConditionMode::OR, {"PRACTISE_MODE_ENABLE"}, false},
      {ConditionMode::AND, {}, true},
      {ConditionMode::OR, {}, false},
      {static_cast<ConditionMode>(7), {"CUSTOM_SONG_OPTION_ENABLE"}, true},
  };
  ObjectEnableByMultiGameConfig condition;
  for (const auto& c : cases) {
    condition.conditionMode = c.mode;
    condition.gameConfigVariableName = c.names;
    EXPECT_EQ(condition.IsEnabled(), c.expected) << EnumTable<ConditionMode>::ToString(c.mode);
  }
  condition.conditionMode = ConditionMode::AND;
  condition.gameConfigVariableName = {"DEFAULT_BOX_SPEED"};  // a float: a data error
  // A name of the wrong kind is not passed over like a misspelled one; the registry's error comes
  // through to the caller.
  EXPECT_THROW(condition.IsEnabled(), GameConfigKindError);
}

TEST_F(GameConfigTest, EventSkipSettingsDefaultAndRead) {
  TestGameConfig created;
  EXPECT_FLOAT_EQ(created.timeOffsetEventSkip, 2.0f);
  TestGameConfig read;
  // The text leaves out timeOffsetEventSkip, and overwriting touches just the fields present, so
  // the default 2.0 has to survive.
  ASSERT_TRUE(Json::FromJsonOverwrite(R"({"skipEventList": ["Hey", "Zoom"]})", read));
  EXPECT_FLOAT_EQ(read.timeOffsetEventSkip, 2.0f);
  EXPECT_TRUE(read.IsSkipped("Zoom"));
  // Event names are compared with their case, so "zoom" is a different event from "Zoom".
  EXPECT_FALSE(read.IsSkipped("zoom"));
}
