#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/beatmap/BeatmapChartConverter.h"
#include "content/beatmap/ExternalProcessRunner.h"
#include "content/beatmap/HitSoundSampleTable.h"
#include "content/charts/ChartFileData.h"
#include "engine/audio/AudioFile.h"
#include "engine/files/File.h"
#include "engine/text/Culture.h"
#include "platform/process/ProcessRunner.h"
#include "tests/content/beatmap/BeatmapFiles.h"

namespace game {
namespace {

using testing::BeatmapFolder;
using testing::BeatmapText;

// A file that can't be opened yields an empty list, so a converter that never ran shows up as a
// failed size check in the caller.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class BeatmapConvertTest : public ::testing::Test {
 protected:
  // The whistle exists with index 2 alone while the timing point asks for index 1, which gives the
  // tests a hit sound with no matching sample. The contents are plain text because the logging
  // program needs the names, not audio.
  void SetUp() override {
    ExternalProcessRunner::converterPath = RB_ARGUMENT_ECHO;
    setenv("RB_ECHO_LOG", folder.file("runs.txt").c_str(), 1);
    // Sample set soft and custom index 1 from the first timing point.
    for (const char* name : {"soft-hitnormal.wav", "soft-hitclap.wav", "soft-hitwhistle2.wav"})
      folder.Write(name, "not read");
  }
  // These statics and variables outlive the fixture: a leftover RB_ECHO_EXIT or a 300 ms timeout
  // would break whichever test runs next. Unsetting a variable that was never set does no harm.
  void TearDown() override {
    ExternalProcessRunner::converterPath.clear();
    ExternalProcessRunner::timeout = std::chrono::seconds(120);
    platform::ProcessRunner::ClearAllowed();
    for (const char* v : {"RB_ECHO_LOG", "RB_ECHO_EXIT", "RB_ECHO_HANG"}) unsetenv(v);
  }
  // The single timing point gives 500 ms a beat, that is 60000 / 500 = 120 BPM, with sample set 2
  // (soft) and index 1. Every call rewrites the same map.osu, so convert one beatmap before making
  // the next.
  BeatmapChartConverter Make(const std::vector<std::string>& objects, int mode = 0, float difficulty = 6) {
    folder.Write("map.osu", BeatmapText({"0,500,4,2,1,100,1,0"}, objects, "ubeat", mode, difficulty));
    return BeatmapChartConverter(folder.file("map.osu"), folder.file("out"));
  }
  // Flattens the sections in their stored order, so indexes into the result count notes across the
  // whole chart and empty sections vanish.
  std::vector<SectionNote> Notes(const ChartFileData& chart) {
    std::vector<SectionNote> out;
    for (const auto& section : chart.notes)
      for (const auto& n : section.sectionNotes->notes) out.push_back(n);
    return out;
  }
  BeatmapFolder folder;
};

// The middle object is a slider of 70 pixels and one slide; its expected length of 250 ms is half
// a 500 ms beat, so a beat covers 140 pixels here. Three objects give four sections, the first of
// them empty.
TEST_F(BeatmapConvertTest, SpeedSectionsAndTheSavedChart) {
  for (auto [difficulty, speed] : {std::pair{1.5f, 2.0f}, {6.0f, 4.0f}, {10.0f, 6.0f}}) {
    BeatmapChartConverter c = Make({"1,1,1000,1,0", "1,1,2000,2,0,L|9:9,1,70", "1,1,3000,1,0"}, 0, difficulty);
    ConversionSettings settings{"rival", "hero", 2, false};
    ASSERT_TRUE(c.Convert("night-drive", "night drive", false, 95, settings)) << c.LastError;
    EXPECT_FLOAT_EQ(c.LastChart.speed, speed) << difficulty;
    EXPECT_FALSE(c.LastChart.needsVoices) << "no voices asked";
    // Parsed back from disk rather than taken from LastChart, so the checks below also cover what
    // was written out.
    const ChartFileData saved = ChartFileData::Parse(*engine::File::ReadAllText(folder.file("out/night drive.json")));
    ASSERT_EQ(c.LastChart.notes.size(), 4u) << "n + 1 sections";
    EXPECT_TRUE(c.LastChart.notes[0].sectionNotes->notes.empty());
    EXPECT_EQ(saved.notes[1].bpm, 120);
    EXPECT_EQ(saved.notes[1].lengthInSteps, 16);
    EXPECT_NE(engine::File::ReadAllText(c.ChartPath)->find("rival"), std::string::npos);
    EXPECT_EQ(saved.song, "night-drive");
    const auto notes = Notes(saved);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1].time, 2000);
    EXPECT_EQ(notes[1].length, 250);
  }
}

// Hit sounds are keyed by millisecond, so a taken time moves on by one: three objects at 1000 land
// on 1000, 1001 and 1002. The slider at 2000 makes two slides of 250 ms and ends at 2500, which
// pushes the circle there to 2501. The whistle at 3000 finds no sample of index 1 and adds no
// entry.
TEST_F(BeatmapConvertTest, HitSoundsTakeTheNextFreeMillisecond) {
  BeatmapChartConverter c = Make({"1,1,1000,1,0", "1,1,1000,1,8", "1,1,1000,1,0", "1,1,2000,2,0,L|9:9,2,70",
                                  "1,1,2500,1,0", "1,1,3000,1,2", "1,1,4000,1,10"});
  ASSERT_TRUE(c.Convert("s", "night drive", true, 95, {})) << c.LastError;
  std::vector<std::pair<int, std::string>> got(c.LastHitSounds.begin(), c.LastHitSounds.end());
  const std::vector<std::pair<int, std::string>> want = {{1000, "soft-hitnormal.wav"}, {1001, "soft-hitclap.wav"},
                                                         {1002, "soft-hitnormal.wav"}, {2000, "soft-hitnormal.wav"},
                                                         {2500, "soft-hitnormal.wav"}, {2501, "soft-hitnormal.wav"},
                                                         {4000, "soft-hitnormal.wav"}};
  EXPECT_EQ(got, want) << "the hold's end takes 2500; the whistle has only index 2; 10 reads as a normal hit";
  EXPECT_TRUE(c.LastChart.needsVoices);
}

TEST_F(BeatmapConvertTest, LanesFromThePlayfieldOrTheDrumSounds) {
  // The largest x is 160, so a cell is 10 wide: 5,5 falls in column 0, row 0 for lane 0; 15,5 in
  // column 1 for lane 1; 25,15 in column 2, row 1 for lane 3. A negative x has a case of its own,
  // lane 2.
  BeatmapChartConverter grid = Make({"160,0,0,1,0", "5,5,100,1,0", "15,5,200,1,0", "-15,5,300,1,0", "25,15,400,1,0"});
  ASSERT_TRUE(grid.Convert("s", "grid", false, 95, {}));
  std::vector<int> lanes;
  for (const auto& n : Notes(grid.LastChart)) lanes.push_back(n.lane);
  EXPECT_EQ(lanes, (std::vector<int>{0, 0, 1, 2, 3})) << "a checkerboard of sixteenths of the largest x";

  // With a largest x of 0 a sixteenth would be zero wide, so there is no grid to divide by.
  BeatmapChartConverter flat = Make({"0,0,0,1,0", "-5,30,100,1,0"});
  ASSERT_TRUE(flat.Convert("s", "flat", false, 95, {}));
  for (const auto& n : Notes(flat.LastChart)) EXPECT_EQ(n.lane, 0) << "no x above 0: every lane 0";

  // Mode 1 picks lanes by hit sound instead of position. Where a sound may land in either lane of
  // a pair, the checks accept both; what must hold is that a repeated sound stays put and that a
  // return to sound 0 goes to lane 1 or 2, not back to the starting lane.
  BeatmapChartConverter drums =
      Make({"1,1,0,1,0", "1,1,100,1,0", "1,1,200,1,8", "1,1,300,1,8", "1,1,400,1,0", "1,1,500,1,2"}, 1);
  ASSERT_TRUE(drums.Convert("s", "drums", false, 95, {}));
  const auto d = Notes(drums.LastChart);
  EXPECT_EQ(d[0].lane, 0) << "hit sound 0 first keeps the starting lane";
  EXPECT_EQ(d[1].lane, 0);
  EXPECT_TRUE(d[2].lane == 3 || d[2].lane == 4) << d[2].lane;
  EXPECT_EQ(d[3].lane, d[2].lane) << "the same hit sound keeps its lane";
  EXPECT_TRUE(d[4].lane == 1 || d[4].lane == 2) << d[4].lane;
  EXPECT_TRUE(d[5].lane >= 1 && d[5].lane <= 4) << d[5].lane;
}

TEST_F(BeatmapConvertTest, BothLayoutsAndEveryRunFromTheSameBase) {
  BeatmapChartConverter c = Make({"1,1,1000,1,0"});
  ASSERT_TRUE(c.Convert("s", "night drive", true, 95, {}));
  EXPECT_EQ(c.ChartPath, folder.file("out/night drive.json"));
  EXPECT_EQ(c.InstrumentalPath, folder.file("out/music/Night drive_Inst.ogg"));
  EXPECT_EQ(c.VoicesPath, folder.file("out/music/Night drive_Voices.ogg"));

  ConversionSettings own;
  own.UseSongFolder = true;
  // The same converter runs twice: had the first run's song folder become the new base, the second
  // chart would sit one level deeper and the grandparent check would fail.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(c.Convert("s", "night drive", true, 95, own));
    const std::filesystem::path chart(c.ChartPath);
    EXPECT_EQ(chart.filename(), "night drive.json");
    EXPECT_EQ(chart.parent_path().parent_path(), std::filesystem::path(folder.file("out"))) << "never nested";
    // A prefix test, since the rest of the folder name is left open.
    EXPECT_EQ(chart.parent_path().filename().string().rfind("Night drive_", 0), 0u);
    EXPECT_EQ(std::filesystem::path(c.InstrumentalPath).filename(), "Inst.ogg");
    EXPECT_EQ(std::filesystem::path(c.VoicesPath).parent_path(), chart.parent_path());
  }

  // An empty name is a caller's error and throws, while a name that would leave the output folder
  // makes Convert return false. "../up" from out would land on up.json beside it, hence the file
  // looked for below.
  EXPECT_THROW(c.Convert("s", "", false, 95, {}), std::invalid_argument);
  for (const char* bad : {"../up", "a/b", ".."}) {
    EXPECT_FALSE(c.Convert("s", bad, false, 95, {})) << bad;
    EXPECT_FALSE(std::filesystem::exists(folder.file("up.json")));
  }
  // Constructing on an absent beatmap succeeds; the failure is reported by Convert and LastError.
  BeatmapChartConverter missing(folder.file("none.osu"), folder.file("out"));
  EXPECT_FALSE(missing.Convert("s", "x", false, 95, {}));
  EXPECT_NE(missing.LastError.find("Beatmap is null"), std::string::npos);
}

TEST_F(BeatmapConvertTest, SamplesByFileName) {
  // A second folder keeps the fixture's own soft samples out of the table.
  BeatmapFolder samples;
  for (const char* name : {"soft-hitclap2.wav", "normal-hitwhistle.ogg", "drum-sliderslide.wav", "song.mp3",
                           "Soft-hitfinish.wav", "my-drum-hitclap12.ogg", "x\"-drum-hitfinish.wav", "notes.txt"})
    samples.Write(name, "");
  const HitSoundSampleTable t = HitSoundSampleTable::LoadFromFolder(samples.path());
  struct Case {
    int set, sound, index;
    const char* name;
  };
  // A name without a number counts as index 1, and text before the set name is allowed, as in
  // my-drum-hitclap12.ogg. The blank results cover an index with no file, a capitalised set name,
  // a name holding a quote, and set numbers outside 1 to 3.
  for (Case c : {Case{2, 8, 2, "soft-hitclap2.wav"}, Case{1, 2, 1, "normal-hitwhistle.ogg"},
                 Case{3, 8, 12, "my-drum-hitclap12.ogg"}, Case{1, 2, 3, ""}, Case{2, 4, 1, ""}, Case{3, 4, 1, ""},
                 Case{4, 2, 1, ""}, Case{7, 8, 1, ""}, Case{0, 0, 1, ""}})
    EXPECT_EQ(t.LookupName(c.set, c.sound, c.index), c.name) << c.set << " " << c.sound << " " << c.index;
  // Hit sounds are bit flags, and 10 is whistle and clap together; a combination has no name of
  // its own and falls back to the normal hit.
  EXPECT_EQ(HitSoundSampleTable::SoundName(10), "hitnormal");
  EXPECT_EQ(HitSoundSampleTable::SampleSetName(-1), "default");
  EXPECT_THROW(HitSoundSampleTable::LoadFromFolder(samples.file("none")), std::runtime_error);
}

TEST_F(BeatmapConvertTest, ScriptTextAndThePeakWhateverTheCulture) {
  HitSoundMap map;
  // A.wav is added twice but becomes one input, so both of its delays read from [1]. Each delay is
  // given twice, once per stereo channel, and amix counts the muted song plus three hits: 4.
  map.Add(1000, "A.wav");
  map.Add(1500, "B.wav");
  map.Add(2000, "A.wav");
  // Under a decimal comma the peak could come out as 0,95, and a comma separates filters in the
  // script.
  engine::Culture::SetCurrent(engine::Culture::CommaDecimal);
  EXPECT_EQ(ExternalProcessRunner::FilterScript(map, 95),
            "[0]volume=0:precision=fixed[s0];[1]adelay=1000|1000[s1];[2]adelay=1500|1500[s2];"
            "[1]adelay=2000|2000[s3];[s0][s1][s2][s3]amix=4,dynaudnorm=p=0.95:m=100:s=12:g=15");
  EXPECT_EQ(ExternalProcessRunner::FormatPeak(100), "1.00");
  EXPECT_EQ(ExternalProcessRunner::FormatPeak(7), "0.07");
  // Put back by hand because TearDown does not touch the culture; the checks above don't return
  // early, so this line is reached.
  engine::Culture::SetCurrent(engine::Culture::Invariant);
  EXPECT_EQ(ExternalProcessRunner::FilterScript({}, 95),
            "[0]volume=0:precision=fixed[s0];[s0]amix=1,dynaudnorm=p=0.95:m=100:s=12:g=15");
}

TEST_F(BeatmapConvertTest, EachRunsArgumentVector) {
  BeatmapChartConverter c = Make({"1,1,1000,1,0", "1,1,1500,1,8", "1,1,2000,1,0"});
  ASSERT_TRUE(c.Convert("s", "night drive", true, 95, {})) << c.LastError;
  const std::string voices = folder.file("out/music/Night drive_Voices.ogg");
  const auto lines = ReadLines(folder.file("runs.txt"));
  // Two runs are logged: the mix with its directory line and 12 arguments, then the loudness pass
  // with its directory line and 6, making 13 + 7 = 20. The size must hold before the slices below
  // are taken.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "run in " + folder.path()) << "the samples resolve in the beatmap's folder";
  // The normal hit plays at 1000 and 2000 yet appears as one input, which puts the clap at index 5
  // and the script path at index 7.
  const std::vector<std::string> mix(lines.begin() + 1, lines.begin() + 13);
  EXPECT_EQ(mix[5], "soft-hitclap.wav");
  EXPECT_EQ(std::filesystem::path(mix[7]).filename(), "f.txt");
  EXPECT_FALSE(std::filesystem::exists(mix[7])) << "the script goes with its run";
  // The script's path is copied from the log because its folder is not known beforehand; its file
  // name and removal were checked separately above.
  std::vector<std::string> want = {"-i",
                                   folder.file("out/music/Night drive_Inst.ogg"),
                                   "-i",
                                   "soft-hitnormal.wav",
                                   "-i",
                                   "soft-hitclap.wav",
                                   "-filter_complex_script",
                                   mix[7],
                                   "-c:v",
                                   "-o",
                                   voices + "_low.ogg",
                                   "-y"};
  EXPECT_EQ(mix, want);
  const std::vector<std::string> loud(lines.begin() + 13, lines.end());
  EXPECT_EQ(loud,
            (std::vector<std::string>{"run in " + std::filesystem::current_path().string(), "-i", voices + "_low.ogg",
                                      "-af", "dynaudnorm=p=0.95:m=100:s=12:g=15", voices, "-y"}));
}

TEST_F(BeatmapConvertTest, ConverterFailuresEndTheConversion) {
  BeatmapChartConverter c = Make({"1,1,1000,1,0"});
  setenv("RB_ECHO_EXIT", "2", 1);
  EXPECT_FALSE(c.Convert("s", "a", true, 95, {}));
  EXPECT_NE(c.LastError.find("mixing"), std::string::npos) << c.LastError;
  EXPECT_NE(c.LastError.find("status 2"), std::string::npos) << c.LastError;
  unsetenv("RB_ECHO_EXIT");

  setenv("RB_ECHO_HANG", "1", 1);
  // Cut from the usual 120 seconds so the hanging program is given up on quickly.
  ExternalProcessRunner::timeout = std::chrono::milliseconds(300);
  EXPECT_FALSE(c.Convert("s", "a", true, 95, {}));
  EXPECT_NE(c.LastError.find("mixing: still running"), std::string::npos) << c.LastError;
  unsetenv("RB_ECHO_HANG");

  // An existing text file, so this covers a path that is there but can't be run.
  ExternalProcessRunner::converterPath = folder.file("soft-hitclap.wav");
  EXPECT_FALSE(c.Convert("s", "a", true, 95, {}));
  EXPECT_NE(c.LastError.find("no media converter"), std::string::npos) << c.LastError;
  // A working converter is restored first; otherwise the refusals below could come from having
  // none rather than from the sample names.
  ExternalProcessRunner::converterPath = RB_ARGUMENT_ECHO;

  // Earlier runs in this test have already written the log, so it must go before its absence can
  // prove that nothing started.
  std::filesystem::remove(folder.file("runs.txt"));
  HitSoundMap unsafe;
  // A leading dash would be read as an option by the converter, and the "../" name below reaches
  // outside the beatmap's folder.
  unsafe.Add(0, "-filter.wav");
  EXPECT_FALSE(ExternalProcessRunner::MixSamples("in.ogg", unsafe, folder.file("v.ogg"), folder.path(), 95));
  // Without this the first name would stay in the map and could cause the second refusal by
  // itself.
  unsafe.Clear();
  unsafe.Add(0, "../x.wav");
  EXPECT_FALSE(ExternalProcessRunner::MixSamples("in.ogg", unsafe, folder.file("v.ogg"), folder.path(), 95));
  EXPECT_FALSE(std::filesystem::exists(folder.file("runs.txt"))) << "nothing started";
}

// With the real media converter: clicks mixed over a silent song land on their times.
TEST_F(BeatmapConvertTest, RealConverterMixesClicksOnTheirTimes) {
  auto ffmpeg = platform::ProcessRunner::Locate("ffmpeg");
  if (!ffmpeg) GTEST_SKIP() << "ffmpeg is not installed (scripts/setup.sh)";
  ExternalProcessRunner::converterPath = *ffmpeg;
  const int rate = 44100;
  // The song is placed where Convert looks for the instrumental, since the conversion mixes over
  // it and does not create it.
  std::filesystem::create_directories(folder.file("out/music"));
  // Three seconds of interleaved stereo, long enough to hold both clicks.
  const std::vector<float> silence(rate * 3 * 2, 0.0f);
  ASSERT_TRUE(engine::AudioFile::WriteOgg(folder.file("out/music/Night drive_Inst.ogg"), silence, 2, rate).ok);
  // A fiftieth of a second is 882 frames, a 20 ms click.
  std::vector<float> click(rate / 50 * 2, 0.0f);
  for (size_t i = 0; i < click.size(); ++i) click[i] = std::sin(static_cast<float>(i) * 0.3f) * 0.9f;
  ASSERT_TRUE(engine::AudioFile::WriteWav(folder.file("soft-hitnormal.wav"), click, 2, rate).ok);
  ASSERT_TRUE(engine::AudioFile::WriteWav(folder.file("soft-hitclap.wav"), click, 2, rate).ok);

  BeatmapChartConverter c = Make({"1,1,1000,1,0", "1,1,1500,1,8"});
  ASSERT_TRUE(c.Convert("s", "night drive", true, 95, {})) << c.LastError;
  SF_INFO info{};
  SNDFILE* sf = sf_open(c.VoicesPath.c_str(), SFM_READ, &info);
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  std::vector<float> pcm(static_cast<size_t>(info.frames * info.channels));
  sf_readf_float(sf, pcm.data(), info.frames);
  sf_close(sf);
  // Guards the indexing below: the last window ends at 1600 ms, inside the two seconds required
  // here.
  ASSERT_GE(info.frames, rate * 2);
  // Each click: the first frame at half its own loudest, near where it belongs; quiet elsewhere.
  auto at = [&](int64_t f) { return std::fabs(pcm[static_cast<size_t>(f * info.channels)]); };
  // A tenth of a second, 4410 frames, on either side of a click; the same 100 ms is left out of
  // the quiet check at the end.
  const int64_t window = rate / 10;
  float quietest = 1;
  for (int ms : {1000, 1500}) {
    const int64_t from = int64_t{ms} * rate / 1000 - window, to = int64_t{ms} * rate / 1000 + window;
    float loudest = 0;
    // Loudness is measured per click because the normalising filter changes levels, so a fixed
    // threshold would not hold.
    for (int64_t f = from; f < to; ++f) loudest = std::max(loudest, at(f));
    ASSERT_GT(loudest, 0.0f) << ms;
    quietest = std::min(quietest, loudest);
    // The search must stop inside the window, since the loudest frame found there is itself above
    // half.
    int64_t onset = from;
    while (at(onset) < loudest * 0.5f) ++onset;
    EXPECT_NEAR(onset * 1000.0 / rate, ms, 10);
  }
  for (int64_t f = 0; f < info.frames; ++f) {
    const double ms = f * 1000.0 / rate;
    if (std::fabs(ms - 1000) > 100 && std::fabs(ms - 1500) > 100) {
      // Compared with the quieter of the two clicks, so a stray sound a tenth as loud as either
      // one fails.
      ASSERT_LT(at(f), quietest * 0.1f) << ms;
    }
  }
}

}  // namespace
}  // namespace game
