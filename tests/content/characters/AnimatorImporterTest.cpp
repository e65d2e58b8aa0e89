// The import settings' lookups: the template for each kind of import and
// the mapping rules by all words, by the first word and by JSON name.
#include "content/characters/AnimatorImporter.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

MappingKey Rule(const std::string& key, const std::string& notKey, const std::string& name) {
  MappingKey k;
  k.key = key;
  k.notKey = notKey;
  k.mappingKey = name;
  return k;
}

class AnimatorImporterTest : public engine::EngineTest {};

TEST_F(AnimatorImporterTest, TemplateFollowsTheImportKindAndItsSwitches) {
  AnimatorImporter importer;
  GameObject *gameOver = Create("gameOver"), *note = Create("note"), *noteLong = Create("noteLong"),
             *tapArea = Create("tapArea"), *splash = Create("splash");
  importer.gameOverTemplate = gameOver;
  importer.noteTemplate = note;
  importer.noteLongTemplate = noteLong;
  importer.tapAreaTemplate = tapArea;
  importer.splashSkinTemplate = splash;
  struct Case {
    ImportAnimationType type;
    bool tapArea, noteLong, gameOver;
    GameObject* expected;
  } cases[] = {
      {ImportAnimationType::SplashSkin, true, true, true, splash},
      {ImportAnimationType::Note, true, true, false, tapArea},
      {ImportAnimationType::Note, false, true, false, noteLong},
      {ImportAnimationType::Note, false, false, false, note},
      {ImportAnimationType::Character, false, false, true, gameOver},
      {ImportAnimationType::Character, true, true, false, nullptr},
      {ImportAnimationType::Default, true, true, true, nullptr},
  };
  for (const Case& c : cases) {
    importer.animationType = c.type;
    importer.isForceTapArea = c.tapArea;
    importer.isForceNoteLong = c.noteLong;
    importer.isForceGameOver = c.gameOver;
    EXPECT_EQ(importer.GetTargetTemplate(), c.expected) << static_cast<int>(c.type);
  }
}

TEST_F(AnimatorImporterTest, MappingByAllWordsBeforeTheFirstWordAndByJsonName) {
  AnimatorImporter importer;
  EXPECT_EQ(importer.idleStateName, "Idle");
  EXPECT_EQ(importer.characterKeywords, (std::vector<std::string>{"left", "right", "up", "down"}));
  importer.mappingKeys = {Rule("sing, right", "", "singRight"), Rule(" LEFT ", "", "singLeft"),
                          Rule("sing,up", "miss", "singUp")};
  struct Case {
    const char* name;
    const char* expected;  // mapped name, "" for none
  } cases[] = {
      {"Sing Left 01", "singLeft"},   // the first rule fails by all words, the second holds
      {"sing only", "singRight"},     // no rule by all words; the first by its first word
      {"sing up miss", "singRight"},  // the third is excluded by its notKey
      {"  SING RIGHT  ", "singRight"}, {"idle", ""},
  };
  for (const Case& c : cases) {
    const MappingKey* found = importer.FindMappingKey(c.name);
    EXPECT_EQ(found ? found->mappingKey : "", c.expected) << c.name;
  }
  importer.mappingKeys = {Rule("up", "miss", "singUp")};
  EXPECT_EQ(importer.FindMappingKey("miss up"), nullptr);  // excluded by either rule

  importer.animatorToCharacterJsonMapping = {Rule(" Idle ", "", "idle"), Rule("idle", "", "second")};
  ASSERT_TRUE(importer.FindJsonMapping("IDLE "));
  EXPECT_EQ(importer.FindJsonMapping("IDLE ")->mappingKey, "idle");
  EXPECT_EQ(importer.FindJsonMapping("idle dance"), nullptr);
}

}  // namespace
}  // namespace game
