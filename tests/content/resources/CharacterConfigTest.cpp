// The character test mode's records: instrument offsets by song, the shipped
// file's icons and voices, and what a bad file gets. Also the developer's
// check of character objects.
#include "content/resources/CharacterConfig.h"

#include <gtest/gtest.h>

#include "content/resources/CharacterDataUnitTest.h"
#include "core/stage/Character.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "tests/content/delivery/DeliveryFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using Offsets = std::vector<int>;

class CharacterConfigTest : public DeliveryFixture {};

TEST_F(CharacterConfigTest, ASongsOwnOffsetsWinTheFirstMatchAndAnEmptyListStays) {
  CharacterData d;
  EXPECT_TRUE(d.GetInstOffsets("any").empty()) << "a new record has an empty common list";
  d.commonInstOffsets = {60, 62, 64, 66};
  // Comparing addresses shows that a reference to the record's own list comes back and not a copy,
  // so the result is good only as long as the record lives.
  EXPECT_EQ(&d.GetInstOffsets(""), &d.commonInstOffsets) << "the record's own list";
  // Song a is listed twice and the first entry wins, giving 1, 2, 3, 4. Song b has an empty list
  // of its own, which is returned as it is and does not fall back to the common one. A capital A
  // matches nothing and gets the common list.
  d.instOffsets = {{"a", {1, 2, 3, 4}}, {"b", {}}, {"a", {9, 9, 9, 9}}};
  const struct {
    const char* song;
    Offsets want;
  } cases[] = {{"a", {1, 2, 3, 4}}, {"b", {}}, {"A", {60, 62, 64, 66}}, {"", {60, 62, 64, 66}}};
  for (const auto& c : cases) EXPECT_EQ(d.GetInstOffsets(c.song), c.want) << c.song;
}

TEST_F(CharacterConfigTest, TheShippedRecordsNameEveryCharacterWithIconVoiceAndSongs) {
  UseShippedAssets();
  const CharacterConfig config = CharacterConfig::LoadShipped();
  ASSERT_GE(config.characterData.size(), 3u);
  EXPECT_EQ(config.characterData[0].characterID, "hero");
  for (const CharacterData& d : config.characterData) {
    SCOPED_TRACE(d.characterID);
    EXPECT_NE(d.characterIcon, nullptr);
    ASSERT_FALSE(d.songIds.empty());
    // The piano player takes four offsets; a character singing on its sound font needs none.
    if (!d.voices.empty()) {
      EXPECT_EQ(d.commonInstOffsets.size(), 4u) << "the piano player takes four offsets";
    }
    EXPECT_EQ(&d.GetInstOffsets("no-such-song"), &d.commonInstOffsets);
    // Since the first match wins, comparing addresses also fails when a shipped record lists the
    // same song twice: the second entry would get the first one's list.
    for (const CharacterSongData& song : d.instOffsets) EXPECT_EQ(&d.GetInstOffsets(song.songId), &song.instOffsets);
  }
  const CharacterData* hero = config.Find("hero");
  ASSERT_NE(hero, nullptr);
  ASSERT_FALSE(hero->voices.empty());
  EXPECT_NE(hero->voices[0], nullptr) << "the hero sings with its own voice";
}

TEST_F(CharacterConfigTest, BadRecordsAndPathsAreLeftOut) {
  UseShippedAssets();
  engine::LogCapture log;
  // A root that is no object, or a list that is no array, gives an empty config and not an
  // exception.
  EXPECT_TRUE(CharacterConfig::FromJson("[1,2]").characterData.empty());
  EXPECT_TRUE(CharacterConfig::FromJson("{\"characterData\": 5}").characterData.empty());
  // The id that climbs out of its folder, the empty id and the bare number are dropped, which
  // leaves the hero as the one record.
  const CharacterConfig c = CharacterConfig::FromJson(R"({"characterData": [
    {"characterID": "../up"}, {"characterID": ""}, 7,
    {"characterID": "hero", "characterIcon": "../../etc/icon", "voices": ["characters/hero/voice", "/abs", 3],
     "commonInstOffsets": [60, "x", 1e12, 62], "instOffsets": [{"songId": 4, "instOffsets": [1]}, "no"],
     "songIds": ["s", 1]}]})");
  ASSERT_EQ(c.characterData.size(), 1u);
  const CharacterData& d = c.characterData[0];
  EXPECT_EQ(d.characterIcon, nullptr);
  // A voice that cannot be used keeps its place, with null for the absolute path, so the positions
  // of the others do not shift.
  ASSERT_EQ(d.voices.size(), 3u);
  EXPECT_NE(d.voices[0], nullptr);
  EXPECT_EQ(d.voices[1], nullptr);
  // Offsets behave differently from voices: the text and 1e12, which does not fit an int, are
  // removed and the rest close up, so four entries become two.
  EXPECT_EQ(d.commonInstOffsets, (Offsets{60, 62}));
  ASSERT_EQ(d.instOffsets.size(), 1u);
  // An entry whose songId is a number stays with an empty id, while the plain string beside it is
  // dropped.
  EXPECT_EQ(d.instOffsets[0].songId, "");
  EXPECT_EQ(d.songIds, std::vector<std::string>{"s"});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "unsafe path: ../../etc/icon"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a plain id: ../up"));
}

class CharacterCheckTest : public engine::EngineTest {
 protected:
  static std::shared_ptr<engine::Sprite> Picture() {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2),
                                  engine::Vector2(0.5f, 0.5f));
  }
  // The lines written, "I " for information and "E " for errors.
  static std::vector<std::string> Check(engine::GameObject* go) {
    engine::LogCapture log;
    CharacterDataUnitTest::CheckCharacter(go);
    std::vector<std::string> out;
    // Every level but Error is marked I, so a warning would appear here as an information line.
    for (const auto& l : log.Lines()) out.push_back((l.level == LogLevel::Error ? "E " : "I ") + l.text);
    return out;
  }
};

TEST_F(CharacterCheckTest, EachMissingPartIsOneErrorLineInOrder) {
  // A name with "default" in it is passed over without even a START line, wherever in the name the
  // word stands.
  EXPECT_TRUE(Check(Create("default-hero")).empty());
  EXPECT_TRUE(Check(Create("my-default-rival")).empty());

  const auto bare = Check(Create("plain"));
  // Without the Character component there is nothing more to look at, so a single error follows
  // the START line.
  ASSERT_EQ(bare.size(), 2u);
  EXPECT_EQ(bare[0], "I START Checking character plain");
  EXPECT_EQ(bare[1], "E plain :: thieu class Character");

  engine::GameObject* empty = Create("hollow");
  empty->AddComponent<Character>();
  const auto lines = Check(empty);
  // With the component there, the check does not stop at the first gap: each missing part gets its
  // own line, in this order.
  const std::vector<std::string> want{"I START Checking character hollow", "E hollow :: Character thieu idleClip",
                                      "E hollow :: Character thieu iconDie", "E hollow :: Character thieu icon",
                                      "E hollow :: Character thieu animator"};
  EXPECT_EQ(lines, want);

  Character* whole = Create("whole")->AddComponent<Character>();
  whole->idleClip = std::make_shared<engine::AnimationClip>();
  whole->icon = whole->iconDie = Picture();
  whole->animator = whole->gameObject()->AddComponent<engine::Animator>();
  // The one line left is START, so a complete character is recognised by the absence of errors.
  EXPECT_EQ(Check(whole->gameObject()).size(), 1u);
}

TEST_F(CharacterCheckTest, TheSceneComponentChecksItsListInOrderWhenItStarts) {
  engine::LogCapture log;
  auto* check = Create("Checker")->AddComponent<CharacterDataUnitTest>();
  check->listCharacters = {Create("first"), Create("default-x"), Create("second")};
  // One frame is enough for the component to start and go through its list; the default object in
  // the middle leaves no line and does not end the walk.
  RunFrames(1);
  const auto infos = log.Texts(LogLevel::Info);
  EXPECT_EQ(infos, (std::vector<std::string>{"START Checking character first", "START Checking character second"}));
}

}  // namespace
}  // namespace game
