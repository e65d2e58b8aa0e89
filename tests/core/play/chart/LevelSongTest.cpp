// The chart's song header read into its record by key names.
#include <gtest/gtest.h>

#include "core/play/chart/LevelSong.h"
#include "engine/json/Json.h"
#include "engine/json/JsonView.h"

namespace game {
namespace {

// A text that fails to parse fails the test and also comes back as nullopt, so the EXPECT_TRUE is
// what tells bad JSON from a rejected root.
std::optional<LevelSong> ReadSongHeader(const std::string& text) {
  auto doc = engine::Json::ParseView(text);
  EXPECT_TRUE(doc) << text;
  return doc ? ReadLevelSong(doc->Root()) : std::nullopt;
}

TEST(LevelSongTest, AbsentKeysKeepTheirInitialValuesAndStrangeOnesAreIgnored) {
  const Level fresh;
  EXPECT_TRUE(fresh.notes.empty());
  EXPECT_EQ(fresh.song, "");
  EXPECT_FALSE(fresh.player1);

  auto read = ReadSongHeader(R"({"song":{"bpm":150,"speed":2.5,"tempo":9}})");
  ASSERT_TRUE(read);
  EXPECT_FLOAT_EQ(read->song.bpm, 150);
  EXPECT_FLOAT_EQ(read->song.speed, 2.5f);
  EXPECT_TRUE(read->song.notes.empty());
  EXPECT_EQ(read->song.song, "");

  // The result replaces the first one whole, so the 0 checked for bpm below comes from a new
  // record and not from a left-over 150.
  read = ReadSongHeader(R"({"song":{"song":"neon","partner":"pal","needsVoices":"true","validScore":"1",
                         "bpm":"fast","notes":[{"mustHitSection":true},{}]}})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->song.song, "neon");
  EXPECT_EQ(read->song.partner, "pal");
  EXPECT_EQ(read->song.needsVoices, "true") << "a text, not a flag";
  EXPECT_EQ(read->song.notes.size(), 2u);
  EXPECT_FLOAT_EQ(read->song.bpm, 0) << "a value of another kind keeps the default";
  // An array is valid JSON, so the parse check passes and the empty result comes from
  // ReadLevelSong.
  EXPECT_FALSE(ReadSongHeader("[1]"));
}

}  // namespace
}  // namespace game
