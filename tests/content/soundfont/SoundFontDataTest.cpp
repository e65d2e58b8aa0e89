/*
 * Checks how a SoundFontData is built from a JSON list of regions and how it answers for a key.
 * The constructor reads the regions, drops those it cannot use, sorts the rest by key and works
 * out the average, lowest and highest key. FindRegion then searches that sorted list, and
 * SetOctaveOffset turns the average into a shift by whole octaves. A missing asset leaves Items
 * unset, a list with nothing usable leaves it empty, and a text that is no list of objects throws.
 */
#include "content/soundfont/SoundFontData.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log/Debug.h"

namespace game {
namespace {

TEST(SoundFontDataTest, FiltersRegionsAndAveragesKeys) {
  engine::LogCapture log;
  // Once a region has a key, those with only a centre are dropped, so one of three stays and the
  // average is 60.
  SoundFontData font(nullptr, R"([{"key":60,"offset":10}, {"pitch_keycenter":64}, {"key":-1,"pitch_keycenter":0}])");
  ASSERT_TRUE(font.Items);
  ASSERT_EQ(font.Items->size(), 1u);
  EXPECT_EQ(font.Items->front().offset, 10);
  EXPECT_EQ(font.averageKey, 60);
  EXPECT_EQ(font.minKey, 60);
  EXPECT_EQ(font.maxKey, 60);
  EXPECT_TRUE(log.Contains("Sfz item count 1 average key 60"));

  // With no keys at all the centres count: (48 + 60) / 2 = 54. minKey and maxKey keep their
  // starting values 128 and 0, so minKey above maxKey means no keys.
  SoundFontData centres(nullptr, R"([{"pitch_keycenter":48}, {"pitch_keycenter":60, "loop_mode":"loop_continuous"}])");
  ASSERT_EQ(centres.Items->size(), 2u);
  EXPECT_EQ(centres.averageKey, 54);
  EXPECT_EQ(centres.minKey, 128);
  EXPECT_EQ(centres.maxKey, 0);
  EXPECT_EQ(centres.Items->at(1).loop_mode, "loop_continuous");
  EXPECT_FALSE(centres.Items->at(0).loop_mode);
}

TEST(SoundFontDataTest, FindRegion) {
  SoundFontData font(nullptr, R"([{"key":72}, {"key":48}, {"key":60}])");
  ASSERT_EQ(font.Items->front().key, 48) << "sorted by key";
  // An exact key wins, otherwise the next higher one, so 61 gives 72. Past the last key the last
  // region answers.
  struct Case {
    int key, region;
  } cases[] = {{60, 60}, {61, 72}, {80, 72}, {30, 48}};
  for (auto c : cases) EXPECT_EQ(font.FindRegion(c.key)->key, c.region) << c.key;

  SoundFontData ranged(nullptr, R"([{"key":53,"lokey":50,"hikey":55}, {"key":40}])");
  EXPECT_EQ(ranged.FindRegion(51)->key, 53);

  SoundFontData keyless(nullptr, R"([{"pitch_keycenter":48}, {"pitch_keycenter":60}])");
  EXPECT_EQ(keyless.FindRegion(0), &keyless.Items->front());
  for (int k : {1, 50, 127}) EXPECT_EQ(keyless.FindRegion(k), &keyless.Items->back()) << k;
}

TEST(SoundFontDataTest, EmptyAndBrokenLists) {
  engine::LogCapture log;
  // The cast picks the constructor that takes an asset over the one that takes text.
  SoundFontData none(nullptr, static_cast<engine::TextAsset*>(nullptr));
  EXPECT_FALSE(none.Items);
  EXPECT_EQ(none.FindRegion(60), nullptr);

  SoundFontData useless(nullptr, R"([{"key":-1}])");
  ASSERT_TRUE(useless.Items);
  EXPECT_TRUE(useless.Items->empty());
  EXPECT_EQ(useless.averageKey, 0);
  EXPECT_EQ(useless.FindRegion(60), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ERROR SOUNDFONT "));

  for (const std::string& bad : {std::string("{}"), std::string("not json"), std::string("[1, 2]"),
                                 std::string(100000, '[') + std::string(100000, ']')})
    EXPECT_THROW(SoundFontData(nullptr, bad), std::invalid_argument) << bad.substr(0, 20);
}

TEST(SoundFontDataTest, NumbersOutsideTheIntRangeKeepTheirDefaults) {
  SoundFontData font(nullptr, R"([{"key":-6.7e23,"pitch_keycenter":60,"offset":1e300,"end":4294967296,)"
                              R"("tune":-2147483648}, {"key":2147483647}, {"key":2147483647}])");
  ASSERT_EQ(font.Items->size(), 2u) << "the first region has no key left, so it is dropped";
  EXPECT_EQ(font.averageKey, 2147483647) << "the mean of two largest keys";
  SoundFontData kept(nullptr, R"([{"pitch_keycenter":60,"offset":1e300,"end":4294967296,"tune":-2147483648}])");
  ASSERT_EQ(kept.Items->size(), 1u);
  EXPECT_EQ(kept.Items->front().offset, 0);
  EXPECT_EQ(kept.Items->front().end, 0);
  EXPECT_EQ(kept.Items->front().tune, -2147483648);
  SoundFontData low(nullptr, R"([{"key":-2147483648}])");
  low.SetOctaveOffset(60);
  EXPECT_EQ(low.offsetKey, std::numeric_limits<int>::min()) << "held at the lowest int, without overflow";
}

TEST(SoundFontDataTest, OctaveOffset) {
  SoundFontData font(nullptr, R"([{"key":62}])");
  // The difference is cut to whole octaves towards zero: 62 - 45 = 17 gives 12, -17 gives -12, 5
  // gives 0 and 35 gives 24.
  struct Case {
    int average, heroMidi, offset;
  } cases[] = {{62, 45, 12}, {45, 62, -12}, {50, 45, 0}, {80, 45, 24}};
  for (auto c : cases) {
    font.averageKey = c.average;
    font.SetOctaveOffset(c.heroMidi);
    EXPECT_EQ(font.offsetKey, c.offset) << c.average << " " << c.heroMidi;
  }
}

}  // namespace
}  // namespace game
