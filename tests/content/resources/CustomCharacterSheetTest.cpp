// The published sheet of custom characters: both forms of its "data", the
// names and the partner-only rule, and what bad entries get.
#include "content/resources/CustomCharacterSheet.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// Feeds sheet texts to CustomCharacterSheet::Read and compares the characters it returns. Data
// builds the escaped inner description, the tests wrap it into entries with or without an ID, and
// Ids reduces the result to its ids so that order and omissions show in one comparison. An
// unreadable text gives no value at all, while a readable one without usable entries gives an
// empty list.
class CustomCharacterSheetTest : public engine::EngineTest {
 protected:
  // A description with a sing pose, or only an idle one.
  static std::string Data(const std::string& id, bool sings = true) {
    std::string anims = R"([{\"name\":\"Idle\"},{\"name\":\"danceLeft\"})";
    if (sings) anims += R"(,{\"name\":\"Sing0\"},{\"name\":\"MissNote0\"})";
    // The description travels as a JSON string inside the sheet's JSON, so its quotes carry a
    // backslash here; the animation list stays open until this line closes it.
    return "\"{\\\"id\\\":\\\"" + id + "\\\",\\\"animations\\\":" + anims + "]}\"";
  }
  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<CharacterResource>>& list) {
    std::vector<std::string> ids;
    for (const auto& r : list) ids.push_back(r->Id());
    return ids;
  }
};

TEST_F(CustomCharacterSheetTest, ArrayAndObjectFormsGiveTheSameCharactersInOrder) {
  const std::string a =
      R"({"ID":"glow","Data":)" + Data("ignored") + R"(,"Name":"Glow","Creator":"Ana","PARTNER Only":"1"})";
  const std::string b = R"({"Data":)" + Data("spark") + R"(,"Name":"Spark","PARTNER Only":1})";
  const auto array = *CustomCharacterSheet::Read(R"({"data":[)" + a + "," + b + "]}");
  // Key z stands before a, so a reader that sorted the keys would give spark before glow.
  const auto object = *CustomCharacterSheet::Read(R"({"data":{"z":)" + a + R"(,"a":)" + b + "}}");
  for (const auto* list : {&array, &object}) {
    ASSERT_EQ(Ids(*list), (std::vector<std::string>{"glow", "spark"}));
    const CharacterResource& glow = *(*list)[0];
    EXPECT_EQ(glow.Name, "Glow\nby Ana");
    EXPECT_TRUE(glow.IsGifCharacter());
    EXPECT_EQ(glow.gifCharacterData->id, "glow") << "ID wins over the description's id";
    // Partner only: the sing and miss poses go, so the description is partner-only too.
    ASSERT_EQ(glow.gifCharacterData->animations.size(), 2u);
    EXPECT_TRUE(glow.gifCharacterData->isPartnerOnly());
    const CharacterResource& spark = *(*list)[1];
    EXPECT_EQ(spark.Name, "Spark\nby ") << "an absent creator adds no text";
    EXPECT_EQ(spark.gifCharacterData->animations.size(), 4u) << "only the text \"1\" marks a partner";
    EXPECT_FALSE(spark.gifCharacterData->isPartnerOnly());
  }
}

TEST_F(CustomCharacterSheetTest, BadSheetsAndEntriesAddNothing) {
  engine::LogCapture log;
  for (const char* text : {"", "not json", "[]", R"({"data":[)"})
    EXPECT_FALSE(CustomCharacterSheet::Read(text)) << text;
  for (const char* text : {R"({"data":5})", R"({"rows":[]})"})
    EXPECT_TRUE(CustomCharacterSheet::Read(text)->empty()) << text;
  // An ID that is present but empty, climbing or a number costs the entry its place even though
  // its description has a good id; the last entry has no ID and falls back to "kept".
  const auto list = *CustomCharacterSheet::Read(
      std::string(R"({"data":[7,{"Data":"{oops"},{"Data":5},)") + R"({"ID":"","Data":)" + Data("blank") + "}," +
      R"({"ID":"../../saves","Data":)" + Data("x") + "}," + R"({"ID":7,"Data":)" + Data("numbered") + "}," +
      R"({"Data":)" + Data("kept") + "}]}");
  EXPECT_EQ(Ids(list), std::vector<std::string>{"kept"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a plain name: ../../saves"));
}

}  // namespace
}  // namespace game
