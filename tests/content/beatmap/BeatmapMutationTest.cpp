/*
 * Feeds 20000 randomly damaged texts to the parser and map builder and accepts either a map or a
 * BeatmapParseError; another exception leaves the loop and fails the test. Mutate edits one of
 * three seed texts, ParseText fills a record from the result, and FromRecord builds the map. One
 * generator supplies all the damage, so adding or moving a draw changes the texts that follow.
 */
#include <gtest/gtest.h>

#include <random>

#include "content/beatmap/BeatmapChartConverter.h"
#include "content/beatmap/OsuBeatMap.h"
#include "content/beatmap/OsuBeatMapFile.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "engine/log/Debug.h"
#include "tests/content/beatmap/BeatmapFiles.h"

namespace game {
namespace {

// Damaged beatmaps: every one gives a record or a checked error, never a
// crash, a hang or another error. Seeded, so a failure repeats.
std::string Mutate(std::string text, std::mt19937& rng) {
  static const std::string pieces[] = {",",
                                       ":",
                                       "|",
                                       "\n",
                                       "\r",
                                       "[",
                                       "]",
                                       "-",
                                       "1E+",
                                       "e",
                                       ".",
                                       "9999999999",
                                       "-2147483648",
                                       "nan",
                                       "inf",
                                       "128",
                                       "2",
                                       "8",
                                       "[HitObjects]\n",
                                       "[TimingPoints]\n",
                                       "0,-0",
                                       ",0,0,0,0",
                                       " ",
                                       "\xEF\xBB\xBF",
                                       "\0"};
  const int edits = 1 + static_cast<int>(rng() % 6);
  for (int i = 0; i < edits; ++i) {
    // The position may equal the size, meaning the very end. Insert and erase accept that, but
    // overwriting a byte does not, hence the extra check in case 0.
    const size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
    switch (rng() % 5) {
      case 0:
        if (!text.empty() && at < text.size()) text[at] = static_cast<char>(rng() % 256);
        break;
      case 1: text.insert(at, pieces[rng() % std::size(pieces)]); break;
      // Removes 0 to 11 bytes; erase stops at the end of the text by itself.
      case 2: text.erase(at, rng() % 12); break;
      case 3: {
        // Copies up to 39 bytes from elsewhere in the text, which can repeat half a line or a
        // section header. The start stays below the size, and substr shortens a run that passes
        // the end.
        const size_t from = text.empty() ? 0 : rng() % text.size();
        text.insert(at, text.substr(from, rng() % 40));
        break;
      }
      default: text.insert(at, std::string(1, "0123456789"[rng() % 10])); break;
    }
  }
  return text;
}

TEST(BeatmapMutationTest, DamagedBeatmapsReadOrFailCleanly) {
  const std::vector<std::string> seeds = {
      testing::BeatmapText({"0,500,4,2,1,100,1,0", "100,-50,4,1,0,100,0,1"},
                           {"10,20,50,3,2", "50,60,250,6,8,b|1:2|3:4,2,140", "-10,-5,300,12,0,900",
                            "70,80,400,128,0,650:0:0:0:", "1,1,1000,1,8"}),
      testing::BeatmapText({"0,333.33,4,1,0,100,1,0"}, {"256,192,0,5,0", "256,192,10,2,0,L|300:192,1,70"}, "other", 1),
      testing::BeatmapText({"0,500"}, {}, "ubeat", 3),
  };
  // Quiet: thousands of files fail on purpose.
  auto previous = engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
  std::mt19937 rng(20261230);
  testing::BeatmapFolder folder;
  int records = 0, errors = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = Mutate(seeds[i % seeds.size()], rng);
    try {
      auto record = std::make_shared<OsuBeatMapFile>();
      OsuBeatmapParser parser("mutated.osu", *record, true);
      parser.ParseText(text);
      // The last argument alternates between true and false. With three seeds in rotation, each
      // seed meets both values within six rounds.
      auto map = OsuBeatMap::FromRecord(record, "mutated.osu", i % 2 == 0);
      ASSERT_NE(map, nullptr);
      ++records;
      // Whole conversions, chart file included, on a share of them.
      if (i % 97 == 0) {
        // Reached only when the text above gave a map, so there are at most 207 conversions in
        // 20000 rounds. The converter reads from disk, hence the file.
        folder.Write("map.osu", text);
        BeatmapChartConverter c(folder.file("map.osu"), folder.file("out"));
        if (c.Beatmap) c.Convert("s", "mutated", false, 95, {});
      }
    } catch (const BeatmapParseError&) {
      ++errors;
    }
  }
  // Hands back what SetSink returned, so the discarding sink does not stay in place for later
  // tests.
  engine::Debug::SetSink(previous);
  // Without these floors the test would also pass if every text were refused, or if none were.
  EXPECT_GT(records, 1000);
  EXPECT_GT(errors, 100);
}

}  // namespace
}  // namespace game
