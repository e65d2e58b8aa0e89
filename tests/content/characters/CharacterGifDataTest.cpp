// GIF character descriptions read from shared files: a number a member
// cannot hold keeps the member's default, as a mistyped member does, and a
// description saved and read back reads the same.
#include "content/characters/CharacterGifData.h"

#include <gtest/gtest.h>

#include "engine/files/File.h"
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
  // Each row gives the text, then the expected beat count, scale and number of colours; 2, 0 and 0
  // are the defaults. An int ends at 2147483647, so 3000000000 is refused, and a float ends near
  // 3.4e38, so -1e39 is refused too. Neither is clamped to the nearest limit.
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
  // One bad element costs the whole colour list: [255,1e20,0] gives no colours, not two, so a
  // reader of the list does not meet a shortened or shifted triple.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto data = CharacterGifData::FromJson(c.json);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->danceEveryNumBeats, c.dance);
    EXPECT_EQ(data->scale, c.scale);
    EXPECT_EQ(data->healthbar_colors.size(), c.colours);
  }
  // The range rule works member by member inside a list entry: the speed falls back to 1 while the
  // xOffset beside it is still read as 2.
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
  // Save takes no path; the description's id decides where it goes, and the same id finds it
  // again.
  ASSERT_TRUE(data->Save());
  auto back = CharacterGifData::LoadSavedGifData("pal-gif");
  ASSERT_TRUE(back);
  // Comparing the written text covers the members that are not checked one by one below, including
  // those that fell back to a default on the first read.
  EXPECT_EQ(back->ToJson(), data->ToJson());
  // The comparison is exact on purpose: 0.1 has no exact float form, so the number must be written
  // with enough digits to give the same float again. The 1e-7 below asks the same of a very small
  // value.
  EXPECT_EQ(back->animations.at(0).speed, 0.1f);
  EXPECT_EQ(back->animations.at(0).scale, 1.0f);
  EXPECT_EQ(back->speed, 1.0f);
  EXPECT_EQ(back->sing_duration, 1e-7f);
}

// The file is what the description writes: reading it and saving it again
// gives the same bytes, and the in-memory GIF bytes never reach it.
TEST_F(CharacterGifDataTest, ASavedFileReadsBackByteForByte) {
  auto data = CharacterGifData::FromJson(
      R"({"id":"glow","animations":[{"name":"Idle","url":"https://gifs.rhythmbattle.test/i.gif","xOffset":-0.25},)"
      R"({"name":"Sing0","url":"","speed":2}],"health_icon_url":"https://gifs.rhythmbattle.test/icons.png",)"
      R"("is_hero":true,"healthbar_colors":[300,0,12],"camera_position":[0,5],"scale":0.7,"danceEveryNumBeats":4,)"
      R"("unknown":{"kept":false}})");
  ASSERT_TRUE(data);
  // Stands for GIF data already loaded into memory. After Save the list is empty on this object as
  // well, so a caller that still needs the bytes must keep its own copy.
  data->animations[0].bytes = {'G', 'I', 'F'};
  ASSERT_TRUE(data->Save());
  EXPECT_TRUE(data->animations[0].bytes.empty());
  const auto first = engine::File::ReadAllText(CharacterGifData::SavedPath("glow"));
  ASSERT_TRUE(first);
  // Keys the description does not know are dropped on reading, so saving a file written with extra
  // keys loses them.
  EXPECT_EQ(first->find("unknown"), std::string::npos);
  auto back = CharacterGifData::LoadSaved("glow");
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->Save());
  // The second save starts from the file and not from the first object, so equal bytes mean that
  // reading and writing are stable and repeated saves do not drift.
  EXPECT_EQ(engine::File::ReadAllText(CharacterGifData::SavedPath("glow")), first);
  // A colour part of 300 fits an int and is kept as it is; the reader checks what the member can
  // hold, not the 0 to 255 range of a colour.
  EXPECT_EQ(back->healthbar_colors, (std::vector<int>{300, 0, 12}));
  EXPECT_EQ(back->danceEveryNumBeats, 4);
  EXPECT_FALSE(back->isPartnerOnly());
  EXPECT_EQ(back->animations[0].Id(), "Idle");
  EXPECT_EQ(back->animations[0].CloudAssetUrl(), "https://gifs.rhythmbattle.test/i.gif");
  EXPECT_EQ(CharacterGifData::LoadSaved("nobody"), nullptr);
  // The id becomes part of a path, so one that climbs out of the folder gives null, just as an
  // unknown id does, even though "glow" itself was saved above.
  EXPECT_EQ(CharacterGifData::LoadSaved("../glow"), nullptr);
}

}  // namespace
}  // namespace game
