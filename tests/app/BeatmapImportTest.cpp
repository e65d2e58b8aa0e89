/*
 * Runs the beatmap importer as a child process on a small map folder and checks what it leaves on
 * disk. The fixture writes a song, a hit sound and a map file before each test, and Import hands
 * back the program's exit code and error output. Archives are unzipped into memory and their
 * entries parsed as map, chart and audio, while the catalogue is read back through ImportedSongs.
 * Failing imports are judged by their message and by what the data folder holds afterwards. The
 * last test calls the id function directly, in this process.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/tools/BeatmapImport.h"
#include "content/charts/ChartFileData.h"
#include "content/songs/ImportedSongs.h"
#include "content/songs/Song.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "nlohmann/json.hpp"
#include "platform/process/ProcessRunner.h"
#include "tests/platform/TempFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The entries of a song archive by name.
std::map<std::string, std::vector<uint8_t>> ReadArchive(const std::string& path) {
  std::map<std::string, std::vector<uint8_t>> out;
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
  // An archive that does not open gives an empty map, so the callers' checks on entry names are
  // what report it.
  if (!z) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, i, 0, &st);
    std::vector<uint8_t> bytes(st.size);
    zip_file_t* f = zip_fopen_index(z, i, 0);
    // An empty entry skips the read but still gets its name into the map, so count() tells that an
    // entry exists, not that it has content.
    if (f && st.size) zip_fread(f, bytes.data(), st.size);
    if (f) zip_fclose(f);
    out[st.name] = std::move(bytes);
  }
  zip_close(z);
  return out;
}

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Built on the plain gtest fixture, so it saves and restores the process-wide state it touches
// itself: the data path and the list of programs allowed to run.
class BeatmapImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousData_ = engine::Application::persistentDataPath();
    // Cleared first, so nothing an earlier test allowed carries over; Import depends on the Allow
    // that follows.
    platform::ProcessRunner::ClearAllowed();
    ASSERT_TRUE(platform::ProcessRunner::Allow(RB_IMPORT_BEATMAP));
    fs::create_directories(folder.file("map"));
    const int rate = 22050;
    // Four seconds of mono at a constant level, 22050 * 4 = 88200 samples; the tests expect the
    // imported audio to come out near 4.0 s.
    std::vector<float> song(rate * 4, 0.1f);
    ASSERT_TRUE(engine::AudioFile::WriteOgg(folder.file("map/song.ogg"), song, 1, rate).ok);
    // 22050 / 50 = 441 samples, a 20 ms click. The name matches the map's timing line, whose
    // fourth field, 2, selects the soft sample set.
    std::vector<float> click(rate / 50, 0.8f);
    ASSERT_TRUE(engine::AudioFile::WriteWav(folder.file("map/soft-hitnormal.wav"), click, 1, rate).ok);
    // Two circles and a slider. The slider covers 1.4 * 100 = 140 pixels in a beat of 500 ms, so
    // its 140 pixels last 500 ms. The unnamed stream closes at the end of the statement, which
    // puts the whole file on disk before the importer reads it.
    std::ofstream(folder.file("map/Night Drive.osu"))
        << "osu file format v14\n[General]\nAudioFilename: song.ogg\n[Metadata]\nTitle:Night drive\nArtist:hero\n"
           "Source:ubeat\n[Difficulty]\nOverallDifficulty:6\nSliderMultiplier:1.4\n[TimingPoints]\n"
           "0,500,4,2,1,100,1,0\n[HitObjects]\n100,100,1000,1,0\n400,300,1500,1,0\n"
           "200,200,2000,2,0,L|300:200,1,140\n";
  }
  void TearDown() override {
    platform::ProcessRunner::ClearAllowed();
    engine::Application::set_persistentDataPath(previousData_);
  }
  // The arguments travel as a list rather than one command line, so the space in the map's file
  // name needs no quoting.
  platform::ProcessResult Import(std::vector<std::string> args) {
    platform::ProcessRun run;
    run.name = "import";
    run.program = RB_IMPORT_BEATMAP;
    run.arguments = std::move(args);
    return platform::ProcessRunner::Run(run);
  }
  // Holds both sides of an import: the beatmap under map, the game's data under data.
  platform::testing::TempFolder folder;
  std::string previousData_;
};

TEST_F(BeatmapImportTest, ABeatmapFolderBecomesASongArchiveAndACatalogueRecord) {
  const std::string data = folder.file("data");
  // No --id is given, so the id night-drive comes from the file name, while the song name shown
  // later comes from the Title line.
  const platform::ProcessResult r = Import({folder.file("map/Night Drive.osu"), "--data-dir", data});
  ASSERT_TRUE(r.ok) << r.error << r.errorOutput;

  // Apart from the download cache, which the game may clear.
  const std::string archivePath = data + "/imported/night-drive";
  // Indexing this map with an absent name would insert an empty entry, so presence is checked with
  // count before any entry is read.
  auto entries = ReadArchive(archivePath);
  for (const char* name : {"maps/night-drive.json", "Level/night-drive.json", "Level/night-drive-hard.json",
                           "MusicData/night-drive_Inst.ogg"})
    EXPECT_TRUE(entries.count(name)) << name;
  EXPECT_FALSE(entries.count("MusicData/night-drive_Voices.ogg")) << "no voices asked";

  // The demo stage and characters, this song's charts and music.
  const auto map = engine::Json::ParseDocument(Text(entries["maps/night-drive.json"])).value.value();
  EXPECT_EQ(map["name"], "night-drive");
  EXPECT_EQ(map["noteDatas"][2], "Level/night-drive-hard");
  EXPECT_EQ(map["musicInst"], "MusicData/night-drive_Inst");
  EXPECT_EQ(map["myPlayer"], "hero");
  EXPECT_FALSE(map.contains("musicVoice"));
  EXPECT_FALSE(map["dataEventHandler"].contains("eventJsonV2")) << "the stage's own song events stay out";
  for (const auto& start : map["startAnimations"])
    EXPECT_NE(start.value("template", ""), "DialogueBox") << "the demo story's dialogue stays out";

  const auto& chartBytes = entries["Level/night-drive-hard.json"];
  const game::ChartFileData chart = game::ChartFileData::Parse(std::string(chartBytes.begin(), chartBytes.end()));
  std::vector<std::pair<double, double>> notes;
  for (const auto& section : chart.notes)
    for (const auto& n : section.sectionNotes->notes) notes.emplace_back(n.time, n.length);
  // Times and lengths are in milliseconds. Whole numbers like these are exact as doubles, so the
  // pairs can be compared for equality, order included.
  EXPECT_EQ(notes, (std::vector<std::pair<double, double>>{{1000, 0}, {1500, 0}, {2000, 500}}))
      << "one note per hit object";

  const auto& inst = entries["MusicData/night-drive_Inst.ogg"];
  const engine::AudioLoadResult decoded = engine::AudioClip::LoadFromMemory(inst, "inst.ogg");
  ASSERT_TRUE(decoded.clip) << decoded.error;
  EXPECT_NEAR(decoded.clip->length(), 4.0f, 0.05f);

  // The record addresses the archive as a downloaded song's; the game lists it after its own songs.
  engine::Application::set_persistentDataPath(data);
  // Stands in for the game's own list; After has to keep it first and put the import behind it.
  auto builtIn = std::make_shared<game::Song>();
  builtIn->id = "neon-stride";
  const auto songs = game::ImportedSongs::After({builtIn});
  ASSERT_EQ(songs.size(), 2u);
  const game::Song& imported = *songs[1];
  EXPECT_EQ(imported.id, "night-drive");
  EXPECT_EQ(imported.songName, "Night drive");
  EXPECT_FALSE(imported.isIncludeInBuild);
  EXPECT_EQ(imported.songUrlCollection->GetAssetUrl(game::Difficulty::hard), "file://" + archivePath);
  EXPECT_EQ(imported.GetCachedAssetPath(game::Difficulty::hard), data + "/bundles/night-drive")
      << "played from the cache, copied there from the import";

  // Importing again under the same id replaces the record; another id adds one.
  ASSERT_TRUE(Import({folder.file("map/Night Drive.osu"), "--data-dir", data}).ok);
  ASSERT_TRUE(Import({folder.file("map/Night Drive.osu"), "--data-dir", data, "--id", "drive-2"}).ok);
  // Three imports under two ids leave two records.
  EXPECT_EQ(game::ImportedSongs::Load().size(), 2u);
  EXPECT_TRUE(fs::exists(data + "/imported/drive-2"));
  // Asking for the cached path above must not have created the cache, and the importer writes
  // outside it.
  EXPECT_FALSE(fs::exists(data + "/bundles"));
  // rfind with position 0 returns 0 just when the name starts with the prefix, so any other result
  // passes.
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_NE(e.path().filename().string().rfind(".import-", 0), 0u) << "work folders are removed";
}

TEST_F(BeatmapImportTest, VoicesMixTheHitSounds) {
  // The check is made only for --voices; the plain import above is expected to work without it.
  if (!platform::ProcessRunner::Locate("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed (scripts/setup.sh)";
  const std::string data = folder.file("data");
  const platform::ProcessResult r = Import({folder.file("map/Night Drive.osu"), "--data-dir", data, "--voices"});
  ASSERT_TRUE(r.ok) << r.error << r.errorOutput;
  auto entries = ReadArchive(data + "/imported/night-drive");
  ASSERT_TRUE(entries.count("MusicData/night-drive_Voices.ogg"));
  EXPECT_EQ(engine::Json::ParseDocument(Text(entries["maps/night-drive.json"])).value.value()["musicVoice"],
            "MusicData/night-drive_Voices");
  const engine::AudioLoadResult voices =
      engine::AudioClip::LoadFromMemory(entries["MusicData/night-drive_Voices.ogg"], "voices.ogg");
  ASSERT_TRUE(voices.clip) << voices.error;
  EXPECT_NEAR(voices.clip->length(), 4.0f, 0.1f);
}

// The cases that name a data folder share one, so a single archive or catalogue left by any of
// them fails the checks after the loop.
TEST_F(BeatmapImportTest, BadOptionsIdsAndFilesFailWithAMessage) {
  const std::string data = folder.file("data");
  // The timing line is the third line of this file, which is where the expected ":3:" comes from.
  std::ofstream(folder.file("map/bad.osu")) << "osu file format v14\n[TimingPoints]\n0,500,4\n";
  std::ofstream(folder.file("map/noaudio.osu")) << "osu file format v14\n[General]\nAudioFilename: ../x.ogg\n"
                                                   "[TimingPoints]\n0,500\n";
  // Beatmaps that read, but convert past what the game's chart reader plays.
  const std::string head = "osu file format v14\n[General]\nAudioFilename: song.ogg\n[TimingPoints]\n";
  // 25 hours in, held for 25 hours, before the song, and 60,000,000 bpm.
  std::ofstream(folder.file("map/far.osu")) << head << "0,500,4,2,1,100,1,0\n[HitObjects]\n100,100,90000000,1,0\n";
  // Type 128 is a hold, with its end time in the last field: 90001000 - 1000 = 90000000 ms, or 25
  // hours.
  std::ofstream(folder.file("map/long.osu"))
      << head << "0,500,4,2,1,100,1,0\n[HitObjects]\n100,100,1000,128,0,90001000:0:0:0:0:\n";
  std::ofstream(folder.file("map/early.osu")) << head << "0,500,4,2,1,100,1,0\n[HitObjects]\n100,100,-5000,1,0\n";
  // A beat of 0.001 ms gives 60000 / 0.001 = 60000000 beats a minute.
  std::ofstream(folder.file("map/fast.osu")) << head << "0,0.001,4,2,1,100,1,0\n[HitObjects]\n100,100,1000,1,0\n";
  struct Case {
    // Passed to the importer as they stand; message is a part of the error output, not the whole
    // of it.
    std::vector<std::string> args;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{}, "no beatmap file"},
      {{folder.file("map/Night Drive.osu")}, "no --data-dir"},
      {{folder.file("map/Night Drive.osu"), "--data-dir"}, "needs a folder"},
      {{folder.file("map/Night Drive.osu"), "--data-dir", data, "--bogus"}, "unknown option"},
      {{folder.file("map/Night Drive.osu"), "--data-dir", data, "--id", "../up"}, "song id"},
      {{folder.file("map/Night Drive.osu"), "--data-dir", data, "--id", "Up"}, "song id"},
      {{folder.file("map/missing.osu"), "--data-dir", data}, "cannot read"},
      {{folder.file("map/bad.osu"), "--data-dir", data}, ":3:"},
      {{folder.file("map/noaudio.osu"), "--data-dir", data}, "audio"},
      {{folder.file("map/Night Drive.osu"), "--data-dir", data, "--id", "neon-stride"}, "is a song of the game"},
      {{folder.file("map/far.osu"), "--data-dir", data}, "cannot play: a note at"},
      {{folder.file("map/long.osu"), "--data-dir", data}, "cannot play: a note at"},
      {{folder.file("map/early.osu"), "--data-dir", data}, "cannot play: a note at -5000"},
      {{folder.file("map/fast.osu"), "--data-dir", data}, "cannot play: a tempo of 60000000 bpm"},
  };
  for (const Case& c : cases) {
    const platform::ProcessResult r = Import(c.args);
    EXPECT_FALSE(r.ok) << c.message;
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.errorOutput.find(c.message), std::string::npos) << c.message << ": " << r.errorOutput;
  }
  EXPECT_FALSE(fs::exists(data + "/imported"));
  EXPECT_FALSE(fs::exists(data + "/imported-songs.json"));
}

TEST_F(BeatmapImportTest, ACatalogueNestedWithoutEndIsLeftAsItIs) {
  const std::string data = folder.file("data");
  fs::create_directories(data);
  // The brackets balance, so the catalogue is well-formed JSON and its depth of 100000 is what the
  // importer has to refuse. A parser that recursed per level could run out of stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string catalogue = R"({"listSong": [{"id": "old", "extra": )" + deep + "}]}";
  std::ofstream(data + "/imported-songs.json") << catalogue;
  const platform::ProcessResult r = Import({folder.file("map/Night Drive.osu"), "--data-dir", data});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.exitCode, 1) << "a message and a failing exit, not a crash";
  EXPECT_NE(r.errorOutput.find("is not a song catalogue; left as it is"), std::string::npos) << r.errorOutput;
  // Compared byte for byte, so even a rewrite with the same content would fail.
  EXPECT_EQ(engine::File::ReadAllText(data + "/imported-songs.json"), catalogue);
  EXPECT_FALSE(fs::exists(data + "/imported/night-drive")) << "no archive without its record";
}

TEST(BeatmapImportIdTest, IdsFromFileNames) {
  // The space and bracket between the words fold into one dash, and the closing bracket leaves
  // none at the end.
  EXPECT_EQ(ImportIdFromPath("/x/Night Drive [Hard].osu"), "night-drive-hard");
  // With no letter or digit in the name the id is empty.
  EXPECT_EQ(ImportIdFromPath("__.osu"), "");
}

}  // namespace
}  // namespace app
