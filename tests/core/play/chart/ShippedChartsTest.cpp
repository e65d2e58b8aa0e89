// Every chart the game ships, on every difficulty it has a file for, read as
// the play reads it: its notes lie within its music, no two of a side share a
// lane at one time, and no note starts inside the hold before it on its lane.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/notes/BoxBaseData.h"
#include "core/play/chart/LevelData.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/Json.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// An unset and an empty RB_ASSETS both give "assets", which is relative and so depends on the
// directory the test runs in.
std::string Assets() {
  const char* env = std::getenv("RB_ASSETS");
  return env && *env ? env : "assets";
}

// A file that cannot be opened comes back as empty text, not as an error, so callers check
// existence first or assert on what they parse.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ShippedChartsTest : public engine::EngineTest {};

TEST_F(ShippedChartsTest, EveryChartPlaysWithinItsMusicOneNoteALaneAtATime) {
  const std::filesystem::path assets = Assets();
  auto catalogue = engine::Json::ParseDocument(ReadText(assets / "SongData.json"));
  ASSERT_TRUE(catalogue);
  int charts = 0;
  std::set<std::string> seen;  // a song listed in two weeks is checked once
  for (const auto& song : (*catalogue)["listSong"]) {
    const std::string id = song.value("id", "");
    // The order of these conditions matters: an id enters seen only once its entry is known to be
    // in the build, so an excluded listing does not hide a later included one.
    if (!song.value("isIncludeInBuild", false) || !seen.insert(id).second ||
        !std::filesystem::exists(assets / "Level" / (id + ".json")))
      continue;
    std::filesystem::path music = assets / "MusicData" / (id + ".mp3");
    if (!std::filesystem::exists(music)) music = assets / "MusicData" / (id + "_Inst.mp3");
    auto clip = engine::AudioClip::LoadFromFile(music.string());
    ASSERT_TRUE(clip) << id << ": " << clip.error;
    const float musicEnd = clip.clip->length();
    // The empty suffix is the plain file the check above already required, so a song that gets
    // this far has at least one chart to read.
    for (const char* suffix : {"-easy", "", "-hard", "-hell"}) {
      const std::filesystem::path file = assets / "Level" / (id + suffix + ".json");
      if (!std::filesystem::exists(file)) continue;
      SCOPED_TRACE(file.filename().string());
      ++charts;
      auto asset = std::make_shared<engine::TextAsset>();
      asset->text = ReadText(file);
      LevelData* chart = Create("Chart")->AddComponent<LevelData>();
      ASSERT_TRUE(chart->Init(asset.get()).ok());
      std::vector<const BoxBaseData*> notes;
      for (const auto& n : chart->NotesAsRead()) notes.push_back(&n);
      ASSERT_FALSE(notes.empty());
      // The lane check compares a note with the one handled just before it on its lane, so it
      // needs time order. Only the pointers move, and notes with equal times keep the order they
      // were read in.
      std::stable_sort(notes.begin(), notes.end(),
                       [](const BoxBaseData* a, const BoxBaseData* b) { return a->start_time < b->start_time; });
      // The side is part of the key, so the same lane number on both sides counts as two lanes.
      std::map<std::pair<bool, int>, const BoxBaseData*> lastOnLane;
      for (const BoxBaseData* n : notes) {
        EXPECT_GT(n->start_time, 0.0f) << "a note before the music starts";
        EXPECT_LE(n->start_time + n->length, musicEnd) << "a note at " << n->start_time << " after the music ends";
        // The first note of a lane inserts a null pointer here, and because last is a reference,
        // the assignment at the end of the loop updates the map.
        const BoxBaseData*& last = lastOnLane[{n->mustHitSection, n->note_id}];
        if (last) {
          // The comparison is strict: after a note at 2.0 with length 0.5 the next must start
          // later than 2.5, and after one of length 0 it may not share its time.
          EXPECT_GT(n->start_time, last->start_time + last->length)
              << "lane " << n->note_id << " at " << n->start_time << " inside or on the note at " << last->start_time;
        }
        last = n;
      }
    }
  }
  // Without a minimum, a wrong assets folder layout that skipped all songs would let the test pass
  // having checked nothing.
  EXPECT_GE(charts, 12) << "three songs, four difficulties";
}

}  // namespace
}  // namespace game
