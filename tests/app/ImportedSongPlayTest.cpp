// The whole import as a modder does it: a beatmap folder through
// rb_import_beatmap into a data folder, then the shipped game playing the
// imported song headless from its song archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioFile.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "nlohmann/json.hpp"
#include "platform/process/ProcessRunner.h"
#include "tests/platform/TempFolder.h"

namespace app {
namespace {

class ImportedSongPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ProcessRunner::ClearAllowed();
    ASSERT_TRUE(platform::ProcessRunner::Allow(RB_IMPORT_BEATMAP));
    ASSERT_TRUE(platform::ProcessRunner::Allow(RB_GAME));
    std::filesystem::create_directories(folder.file("map"));
    const int rate = 22050;
    ASSERT_TRUE(
        engine::AudioFile::WriteOgg(folder.file("map/song.ogg"), std::vector<float>(rate * 5, 0.05f), 1, rate).ok);
    // Lanes from sixteenths of the largest x (320): (40, 40) lane 0, (60, 40) lane 1, (320, 40) lane 2 (20 + 2).
    std::ofstream(folder.file("map/Night Drive.osu"))
        << "osu file format v14\n[General]\nAudioFilename: song.ogg\n[Metadata]\nTitle:Night drive\nArtist:hero\n"
           "Source:ubeat\n[Difficulty]\nOverallDifficulty:6\nSliderMultiplier:1.4\n[TimingPoints]\n"
           "0,500,4,2,1,100,1,0\n[HitObjects]\n40,40,1000,1,0\n60,40,1500,1,0\n320,40,2000,2,0,L|330:40,1,140\n";
  }
  void TearDown() override { platform::ProcessRunner::ClearAllowed(); }
  platform::ProcessResult Run(const std::string& program, std::vector<std::string> args) {
    platform::ProcessRun run;
    run.name = program;
    run.program = program;
    run.arguments = std::move(args);
    run.timeout = std::chrono::seconds(240);
    return platform::ProcessRunner::Run(run);
  }
  platform::testing::TempFolder folder;
};

TEST_F(ImportedSongPlayTest, TheGamePlaysAnImportedBeatmapToItsResult) {
  const std::string data = folder.file("data");
  platform::ProcessResult r = Run(RB_IMPORT_BEATMAP, {folder.file("map/Night Drive.osu"), "--data-dir", data});
  ASSERT_TRUE(r.ok) << r.error << r.errorOutput;

  // Touches at the converted times (the play starts 0.225 s after the chart's clock) and lanes.
  const std::string touches = folder.file("touches.txt");
  std::ofstream(touches) << "1.225 down 0\n1.285 up 0\n1.725 down 1\n1.785 up 1\n2.225 down 2\n2.725 up 2\n";
  const std::string result = folder.file("result.json");
  r = Run(RB_GAME, {"--song", "night-drive", "--difficulty", "hard", "--data-dir", data, "--input", touches,
                    "--result-json", result});
  ASSERT_TRUE(r.ok) << r.error << r.errorOutput;
  const auto report = engine::Json::ParseDocument(engine::File::ReadAllText(result).value_or("")).value.value();
  EXPECT_EQ(report["song"], "night-drive");
  EXPECT_EQ(report["miss"], 0);
  EXPECT_EQ(
      report["perfect"].get<int>() + report["good"].get<int>() + report["cool"].get<int>() + report["bad"].get<int>(),
      3)
      << "one note per hit object";
  EXPECT_EQ(report["result"], "WIN");
}

}  // namespace
}  // namespace app
