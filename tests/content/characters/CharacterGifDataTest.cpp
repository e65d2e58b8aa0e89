// GIF character descriptions read from shared files: a number a member
// cannot hold keeps the member's default, as a mistyped member does, and a
// description saved and read back reads the same.
#include "content/characters/CharacterGifData.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class CharacterGifDataTest : public engine::EngineTest {};

TEST_F(CharacterGifDataTest, NumbersOutOfTheirMembersRangeKeepTheDefaults) {
  struct Case {
    const char* json;
    int dance;
    float scale;
    size_t colours;
  };
  const Case cases[] = {
      {R"({"danceEveryNumBeats":1e300})", 2, 0, 0},
      {R"({"danceEveryNumBeats":-3e9})", 2, 0, 0},
      {R"({"danceEveryNumBeats":3000000000})", 2, 0, 0},
      {R"({"danceEveryNumBeats":4})", 4, 0, 0},
      {R"({"scale":1e300})", 2, 0, 0},
      {R"({"scale":-1e39})", 2, 0, 0},
      {R"({"scale":0.5})", 2, 0.5f, 0},
      {R"({"healthbar_colors":[255,1e20,0]})", 2, 0, 0},
      {R"({"healthbar_colors":[255,128,0]})", 2, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto data = CharacterGifData::FromJson(c.json);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->danceEveryNumBeats, c.dance);
    EXPECT_EQ(data->scale, c.scale);
    EXPECT_EQ(data->healthbar_colors.size(), c.colours);
  }
  auto animation = CharacterGifData::FromJson(R"({"animations":[{"name":"Idle","speed":1e300,"xOffset":2}]})");
  ASSERT_TRUE(animation);
  ASSERT_EQ(animation->animations.size(), 1u);
  EXPECT_EQ(animation->animations[0].speed, 1.0f);
  EXPECT_EQ(animation->animations[0].xOffset, 2.0f);
}

TEST_F(CharacterGifDataTest, ASavedDescriptionReadsBackTheSame) {
  auto data = CharacterGifData::FromJson(
      R"({"id":"pal-gif","animations":[{"name":"Sing0","url":"https://cdn.rhythmbattle.test/a.gif","speed":0.1,)"
      R"("scale":1e300}],"footPosition":[0.3,-1],"sing_duration":1e-7,"speed":1e300,"miss_colors":[1,2,3]})");
  ASSERT_TRUE(data);
  ASSERT_TRUE(data->Save());
  auto back = CharacterGifData::LoadSavedGifData("pal-gif");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), data->ToJson());
  EXPECT_EQ(back->animations.at(0).speed, 0.1f);
  EXPECT_EQ(back->animations.at(0).scale, 1.0f);
  EXPECT_EQ(back->speed, 1.0f);
  EXPECT_EQ(back->sing_duration, 1e-7f);
}

}  // namespace
}  // namespace game
