/*
 * Checks three stages of reading a beatmap: text into a record of fields, the record into a map of
 * tap and hold objects on nine cells, and the times and states those objects keep. Parser tests
 * write a small file and inspect the OsuBeatMapFile made from it. Map tests share a fixture whose
 * Load writes the file and calls OsuBeatMap::FromFile, with a seeded random source installed
 * around each test because some cells are drawn at random.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/beatmap/HitObject.h"
#include "content/beatmap/OsuBeatMap.h"
#include "content/beatmap/OsuBeatMapFile.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "tests/content/beatmap/BeatmapFiles.h"

namespace game {
namespace {

using testing::BeatmapFolder;
using testing::BeatmapText;
using testing::Lines;

// Each call rewrites the same map.osu, so two records in one test are compared by what they hold
// in memory, not by the file.
OsuBeatMapFile Read(const BeatmapFolder& folder, const std::string& text, bool hitObjects = true) {
  return OsuBeatMapFile(folder.Write("map.osu", text), hitObjects);
}

// Keys match whatever their case and the spaces around them, and lines ahead of the format line
// are skipped, even one without a colon.
TEST(OsuBeatmapParserTest, HeaderKeysTagsAndEvents) {
  BeatmapFolder folder;
  const OsuBeatMapFile f = Read(
      folder,
      Lines({"ignored before the header: no colon", "osu file format v14", "[General]", "  AudioFilename : a b.ogg ",
             "AUDIOLEADIN: -20", "Mode: 1.5", "[Metadata]", "Title: Night: the drive: two", "tags:Rock  Calm",
             "[Difficulty]", "HPDrainRate:5,5", "CircleSize: 4.25", "[Events]", "0,0,\"Back Ground.PNG\",0,0",
             "0,0,\"clip.jpeg\"", "Video,-40,\"v.mp4\"", "1,-40,\"other.mp4\"", "2,900,100", "2,100,900"}));
  EXPECT_EQ(f.FormatVersion, "14");
  EXPECT_EQ(f.AudioFileName, "a b.ogg");
  EXPECT_EQ(f.AudioLeadIn, -20);
  EXPECT_EQ(f.Mode, 0) << "a decimal point reads as 0";
  EXPECT_EQ(f.Title, "Night") << "cut at the second colon";
  // The tags are lowercased and split at each single space, so the double space leaves an empty
  // tag between the two words.
  EXPECT_EQ(f.Tags, (std::vector<std::string>{"rock", "", "calm"}));
  EXPECT_EQ(f.HpDrainRate, 0) << "a decimal comma reads as 0";
  EXPECT_FLOAT_EQ(f.CircleSize, 4.25f);
  // Two events start with 0,0 and the record holds the first name, with its quotes removed and its
  // case and inner space kept.
  EXPECT_EQ(f.Background, "Back Ground.PNG");
  // The later event of type 1 does not replace the video named before it.
  EXPECT_EQ(f.Video, "v.mp4");
  EXPECT_EQ(f.VideoStartUp, -40);
  ASSERT_EQ(f.Breaks.size(), 2u);
  // A break that ends before it starts is kept as written, neither swapped nor dropped.
  EXPECT_EQ(std::make_pair(f.Breaks[0].start, f.Breaks[0].end), std::make_pair(int64_t{900}, int64_t{100}));

  EXPECT_EQ(Read(folder, Lines({"osu file format", "Title: x"})).FormatVersion, "");
  // Unlike the keys, the format line is matched by case: a capital O means no header is found, so
  // the title after it is ignored.
  EXPECT_EQ(Read(folder, Lines({"Osu file format v9", "Title: x"})).Title, "") << "no header: nothing read";
}

// Covers lines of two, six, seven and eight fields, since the number of fields decides where the
// flags come from.
TEST(OsuBeatmapParserTest, TimingLinesOfEachLength) {
  BeatmapFolder folder;
  const OsuBeatMapFile f =
      Read(folder, Lines({"osu file format v14", "[TimingPoints]", "0,500", "10,500,4,1,2,60", "20,-50,4,1,2,60",
                          "30,500,4,1,2,60,0", "40,500,4,1,2,60,1,1", "50,500,4,1,2,60,true,9", "60,1E+500,4,1,2,60,1",
                          "70,1e+2,4,1,2,60,1"}));
  struct Want {
    int time;
    float beat;
    int meter;
    bool uninherited, kiai;
  };
  // Two fields leave the meter at 0 and uninherited false. With six, the sign of the beat length
  // decides: 500 gives true, -50 gives false. From seven on, the seventh field decides, so the
  // point at 30 is false despite its positive 500. Both 1 and the word true count as set there,
  // while a 9 in the eighth field does not turn kiai on. The last two rows show that 1E+500 reads
  // as 1 but 1e+2 as 100.
  const std::vector<Want> want = {{0, 500, 0, false, false},  {10, 500, 4, true, false}, {20, -50, 4, false, false},
                                  {30, 500, 4, false, false}, {40, 500, 4, true, true},  {50, 500, 4, true, false},
                                  {60, 1, 4, true, false},    {70, 100, 4, true, false}};
  // Must stop the test on a mismatch, because the loop indexes the parsed points by the size of
  // the expected list.
  ASSERT_EQ(f.TimingPoints.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const TimingPoint& p = f.TimingPoints[i];
    EXPECT_EQ(p.time, want[i].time);
    EXPECT_FLOAT_EQ(p.beatLength, want[i].beat) << i;
    EXPECT_EQ(p.meter, want[i].meter) << i;
    EXPECT_EQ(std::make_pair(p.uninherited, p.kiai), std::make_pair(want[i].uninherited, want[i].kiai)) << i;
  }
  EXPECT_EQ(f.TimingPoints[1].sampleSet, 1);
  EXPECT_EQ(f.TimingPoints[1].sampleIndex, 2);
  EXPECT_EQ(f.TimingPoints[1].volume, 60);
}

TEST(OsuBeatmapParserTest, HitObjectTypesCurvesAndBounds) {
  BeatmapFolder folder;
  // Nine object lines follow the three timing points. Two are dropped for their type, so the
  // indexes below count only the seven that remain: circle, circle, slider, spinner, hold, bare
  // slider, circle.
  const std::string text = BeatmapText(
      {"0,500,4,1,0,100,1,0", "100,-50,4,1,0,100,0,0", "200,500,4,1,0,100,1,0"},
      {"10,20,50,3,2", "30,40,60,5,0", "50,60,250,6,8,b|1:2|bad|3:4:5|6:7,2,1234567890", "-10,-5,300,12,0,900",
       "70,80,400,128,0,650:0:0:0:", "1,1,500,0,0", "900,900,600,64,0", "5,5,50,2,0", "1E+9,7,800,1,0"});
  const OsuBeatMapFile f = Read(folder, text);
  ASSERT_EQ(f.HitObjects.size(), 7u) << "types 0 and 64 give nothing";
  // Type 3 has both the circle bit (1) and the slider bit (2) set, and the circle wins.
  EXPECT_NE(dynamic_cast<const OsuCircle*>(f.HitObjects[0].get()), nullptr) << "3: bit 0 first";
  EXPECT_FALSE(f.HitObjects[0]->NewCombo);
  // The bit of value 4 marks a new combo: type 5 is 4 + 1 and has it, type 3 is 2 + 1 and does
  // not.
  EXPECT_TRUE(f.HitObjects[1]->NewCombo);
  const auto* slider = dynamic_cast<const OsuSlider*>(f.HitObjects[2].get());
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->NewCombo);
  EXPECT_EQ(slider->CurveType, CurveType::BREZIER);
  ASSERT_EQ(slider->CurvePoints.size(), 2u) << "pieces without exactly one colon add nothing";
  // Of the four pieces after the letter only 1:2 and 6:7 have exactly one colon, so the second
  // point kept is 6:7.
  EXPECT_FLOAT_EQ(slider->CurvePoints[1].Position.x, 6);
  EXPECT_EQ(slider->RepeatCount, 2);
  EXPECT_FLOAT_EQ(slider->PixelLength, 123456) << "a ten-character length reads its first six";
  // The point at 200 is closer to 250 but is uninherited, so it does not take over from the one at
  // 100.
  EXPECT_FLOAT_EQ(slider->TimingPoint.beatLength, -50) << "the inherited point at 100 governs 250";
  const auto* spinner = dynamic_cast<const OsuSpinner*>(f.HitObjects[3].get());
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->NewCombo);
  EXPECT_EQ(spinner->EndTime, 900);
  const auto* hold = dynamic_cast<const OsuSlider*>(f.HitObjects[4].get());
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(hold->CurveType, CurveType::LONGNOTE);
  // Only the part of 650:0:0:0: before the first colon is the end time.
  EXPECT_EQ(hold->EndTime, 650);
  const auto* bare = dynamic_cast<const OsuSlider*>(f.HitObjects[5].get());
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->CurveType, CurveType::NONE) << "five fields: no curve";
  EXPECT_FLOAT_EQ(bare->TimingPoint.beatLength, 500) << "no inherited point by 50: the first point";
  EXPECT_FLOAT_EQ(f.HitObjects[6]->Position.x, 1) << "\"1E+\" reads as 1";
  // Bounds come from the objects that were kept: x runs from -10 at the spinner to 70 at the hold.
  EXPECT_EQ(f.MaxX, 70);
  EXPECT_EQ(f.MaxY, 80) << "the skipped type 64 at 900 widens nothing";
  EXPECT_EQ(f.MinX, -10);
  EXPECT_EQ(f.MinY, -5);

  // The same text read without hit objects still yields its timing points, but the object list
  // stays empty and the largest x stays 0.
  const OsuBeatMapFile noObjects = Read(folder, text, false);
  EXPECT_TRUE(noObjects.HitObjects.empty());
  EXPECT_EQ(noObjects.MaxX, 0);
  EXPECT_NE(noObjects.Describe().find("HitObjects: 0\n"), std::string::npos);
  EXPECT_EQ(noObjects.TimingPoints.size(), 3u);
}

TEST(OsuBeatmapParserTest, CurveLettersAndCrLfLines) {
  // Letters match in either case and with spaces around them; an unknown letter or an empty string
  // gives NONE instead of an error.
  for (auto [letter, type] : {std::pair{" B ", CurveType::BREZIER},
                              {"c", CurveType::CATMULL},
                              {"L", CurveType::LINEAR},
                              {"p", CurveType::PASSTHROUGH},
                              {"x", CurveType::NONE},
                              {"", CurveType::NONE}})
    EXPECT_EQ(OsuSlider::ParseCurveType(letter), type) << letter;

  BeatmapFolder folder;
  // The line of three spaces has no colon, yet it counts as blank and not as a malformed key line.
  const std::vector<std::string> lines = {"osu file format v14", "[Metadata]",          "Title:A",      "   ",
                                          "[TimingPoints]",      "0,500,4,1,0,100,1,0", "[HitObjects]", "1,2,3,1,0"};
  const OsuBeatMapFile lf = Read(folder, Lines(lines, "\n"));
  // A byte order mark and CRLF endings must leave no trace: the mark would hide the format line,
  // and a stray carriage return would end up in the title.
  const OsuBeatMapFile crlf = Read(folder, "\xEF\xBB\xBF" + Lines(lines, "\r\n"));
  EXPECT_EQ(crlf.Describe(), lf.Describe());
  // Equal descriptions could also come from two records that both lost the title, so its value is
  // checked by itself.
  EXPECT_EQ(crlf.Title, "A");

  const std::string blank = OsuBeatMapFile().Describe();
  for (const char* line : {"Breaks: 0\n", "Tags: 0\n", "Countdown: False\n", "Title: \n", "HitObjects: 0\n"})
    EXPECT_NE(blank.find(line), std::string::npos) << line;
  // Pins the number of lines for an empty record, so a line added to Describe has to be counted
  // here too.
  EXPECT_EQ(std::count(blank.begin(), blank.end(), '\n'), 40);
}

TEST(OsuBeatmapParserTest, MalformedLinesAreCheckedErrorsNamingTheLine) {
  BeatmapFolder folder;
  struct Case {
    std::vector<std::string> lines;
    int line;
  };
  // Line numbers start at 1 and count blank lines, as the last case shows. Timing lines of one,
  // three and five fields are refused. The object line in the last case is well formed, and reads
  // without error elsewhere in these tests, but here no timing point comes before it.
  const std::vector<Case> cases = {
      {{"osu file format v14", "[General]", "Mode 1"}, 3},
      {{"osu file format v14", "[TimingPoints]", "0"}, 3},
      {{"osu file format v14", "[TimingPoints]", "0,500,4"}, 3},
      {{"osu file format v14", "[TimingPoints]", "0,500,4,1,0"}, 3},
      {{"osu file format v14", "", "[HitObjects]", "1,2,3,1,0"}, 4},
  };
  for (const Case& c : cases) {
    try {
      Read(folder, Lines(c.lines));
      // Reached only if Read did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.lines.back();
    } catch (const BeatmapParseError& e) {
      EXPECT_EQ(e.line, c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(":" + std::to_string(c.line) + ":"), std::string::npos) << e.what();
    }
  }
  // There is no object line here to fail on, so the missing timing points alone must be enough for
  // an error.
  EXPECT_THROW(OsuBeatMap::FromFile(folder.Write("none.osu", Lines({"osu file format v14", "[HitObjects]"})), true),
               BeatmapParseError)
      << "no timing points";
  EXPECT_THROW(OsuBeatMapFile(folder.file("missing.osu"), true), BeatmapParseError);
  {
    // The inner block closes the stream, so the file has its full size before it is opened for
    // reading.
    std::ofstream big(folder.file("big.osu"), std::ios::binary);
    // Seeking to the limit and writing one byte gives a file one byte over it, without producing
    // all the content.
    big.seekp(OsuBeatmapParser::kMaxFileBytes);
    big << "x";
  }
  EXPECT_THROW(OsuBeatMapFile(folder.file("big.osu"), true), BeatmapParseError);
}

// The random source is set on the class and not on a map, so it is shared by all maps. SetUp
// installs one with a fixed seed to make the drawn cells repeat, and TearDown clears it so that
// nothing carries over into the next test.
class OsuBeatMapTest : public ::testing::Test {
 protected:
  void SetUp() override { OsuBeatMap::SetRandom(std::make_shared<engine::SystemRandom>(7)); }
  void TearDown() override { OsuBeatMap::SetRandom(nullptr); }
  std::shared_ptr<OsuBeatMap> Load(const std::vector<std::string>& timing, const std::vector<std::string>& objects,
                                   const std::string& source = "ubeat", int mode = 0, bool hitObjects = true) {
    return OsuBeatMap::FromFile(folder.Write("map.osu", BeatmapText(timing, objects, source, mode)), hitObjects);
  }
  // Keeps the order of the map's objects, so an index here matches the same index in HitObjects.
  std::vector<int> Locations(const OsuBeatMap& map) {
    std::vector<int> out;
    for (const auto& o : map.HitObjects) out.push_back(o->Location());
    return out;
  }
  BeatmapFolder folder;
};

TEST_F(OsuBeatMapTest, EmptyObjectsGiveOneTapInTheTopLeftCell) {
  const auto map = Load({"0,500,4,1,0,100,1,0"}, {});
  ASSERT_EQ(map->HitObjects.size(), 1u);
  const auto* tap = dynamic_cast<const TapHitObject*>(map->HitObjects[0].get());
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->Location(), 103);
  EXPECT_EQ(tap->StartTime(), engine::Decimal(0));
  EXPECT_EQ(map->Title, "Night drive");
  EXPECT_EQ(map->SongPath, "/song.ogg");

  const auto header = Load({"0,400,4,1,0,100,1,0", "500,300,4,1,0,100,1,0"}, {"1,1,600,1,0"}, "ubeat", 0, false);
  EXPECT_TRUE(header->HitObjects.empty());
  // With points of 400 and 500,300 the value is 400, the first point's beat length as written, not
  // converted to beats per minute.
  EXPECT_FLOAT_EQ(header->BPM, 400);
}

TEST_F(OsuBeatMapTest, GridCellsSlidersSpinnersAndModes) {
  const auto map = Load({"0,500,4,1,0,100,1,0", "0,-50,4,1,0,100,0,0"},
                        {"426,320,0,1,0", "425.9,10,1000,1,0", "10,200,2000,2,0,L|20:20,2,140", "10,10,3000,12,0,2500",
                         "300,300,4000,128,0,4800:0:0:0:"});
  // Cells are numbered from the bottom row up: 97 to 99 on row 3, 100 to 102 on row 2, 103 to 105
  // on row 1. So 426,320 gives 97 + 2 = 99, 425.9,10 gives 103 + 1 = 104 and 10,200 gives 100.
  EXPECT_EQ(Locations(*map), (std::vector<int>{99, 104, 100, 103, 101}))
      << "x 426 column 3 on row 3; 425.9 column 2 on row 1; the spinner sits at the centre";
  const auto* slider = dynamic_cast<const HoldHitObject*>(map->HitObjects[2].get());
  ASSERT_NE(slider, nullptr);
  // The final 2 in the divisor comes from the inherited point, 100 / 50. Without it the slider
  // would last 280 / 140 x 500 = 1000.
  EXPECT_EQ(slider->Duration(), engine::Decimal(500)) << "140 x 2 / (1.4 x 100 x 2) x 500";
  EXPECT_EQ(slider->EndTime(), engine::Decimal(2500));
  const auto* spinner = dynamic_cast<const HoldHitObject*>(map->HitObjects[3].get());
  EXPECT_EQ(spinner->Duration(), engine::Decimal(-500)) << "an end before the start stays negative";
  const auto* hold = dynamic_cast<const HoldHitObject*>(map->HitObjects[4].get());
  EXPECT_EQ(hold->Duration(), engine::Decimal(800));
  EXPECT_EQ(hold->EndTime(), engine::Decimal(4800));

  folder.Write("zero.osu", Lines({"osu file format v14", "[Difficulty]", "SliderMultiplier:0", "[TimingPoints]",
                                  "0,500,4,1,0,100,1,0", "[HitObjects]", "0,0,0,2,0,L|1:1,1,100"}));
  const auto zero = OsuBeatMap::FromFile(folder.file("zero.osu"), true);
  // The map still shows the 0 that was written, while its record carries 1. The length then works
  // out as 100 x 1 / (1 x 100) x 500 = 500, where a multiplier of 0 would divide by zero.
  EXPECT_EQ(zero->SliderMultiplier, 0);
  EXPECT_EQ(zero->SourceFile->SliderMultiplier, 1);
  EXPECT_EQ(dynamic_cast<const HoldHitObject*>(zero->HitObjects[0].get())->Duration(), engine::Decimal(500));

  // A mode number outside the known ones, here 7, falls back to Standard.
  for (auto [mode, want] : {std::pair{1, BeatmapGameMode::Taiko},
                            {3, BeatmapGameMode::Mania},
                            {7, BeatmapGameMode::Standard},
                            {2, BeatmapGameMode::CTB}})
    EXPECT_EQ(Load({"0,500,4,1,0,100,1,0"}, {}, "ubeat", mode)->Osu_Gamemode(), want) << mode;
}

TEST_F(OsuBeatMapTest, SameCellRuleAndRandomCells) {
  // Three taps in cell 103: the third 100 ms after the second moves, 150 ms after keeps its cell.
  const auto near = Load({"0,500,4,1,0,100,1,0"}, {"1,1,1000,1,0", "1,1,1100,1,0", "1,1,1200,1,0"});
  const auto v = Locations(*near);
  EXPECT_EQ(v[0], 103);
  EXPECT_EQ(v[1], 103) << "the second may share the first's cell";
  // The new cell is drawn at random, so the test asks only that it differs from the old one.
  EXPECT_NE(v[2], 103);
  const auto far = Load({"0,500,4,1,0,100,1,0"}, {"1,1,1000,1,0", "1,1,1100,1,0", "1,1,1250,1,0"});
  EXPECT_EQ(Locations(*far), (std::vector<int>{103, 103, 103}));

  std::vector<std::string> objects;
  // All 200 taps share one position, which would put them in cell 103 by the grid. The source
  // "other" makes the cells random, so any spread seen below comes from the draws.
  for (int i = 0; i < 200; ++i) objects.push_back("1,1," + std::to_string(i * 10) + ",1,0");
  const auto random = Locations(*Load({"0,500,4,1,0,100,1,0"}, objects, "other"));
  std::set<int> seen(random.begin(), random.end());
  EXPECT_EQ(seen.size(), 9u);
  // The set is sorted, so its ends are the lowest and highest cell. Nine distinct values between
  // 97 and 105 mean that each cell was used.
  EXPECT_GE(*seen.begin(), 97);
  EXPECT_LE(*seen.rbegin(), 105);
  for (size_t i = 1; i < random.size(); ++i) EXPECT_NE(random[i], random[i - 1]) << i;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(HitObjectTest, EndTimesStatesAndUnsupportedCalls) {
  TapHitObject tap;
  HoldHitObject hold;
  // Runs both kinds through the interface, as they must agree on everything in this loop; their
  // differences are checked after it.
  for (IHitObject* o : std::initializer_list<IHitObject*>{&tap, &hold}) {
    o->set_StartTime(engine::Decimal(1000));
    EXPECT_EQ(o->EndTime(), engine::Decimal(1000)) << "no end: the start";
    o->set_EndTime(engine::Decimal(1500));
    EXPECT_EQ(o->EndTime(), engine::Decimal(1500));
    // An end time of 0 means unset, so the object falls back to its start of 1000.
    o->set_EndTime(engine::Decimal(0));
    EXPECT_EQ(o->EndTime(), engine::Decimal(1000));
    // A new object is not pending until Reset has been called, so Reset has to come before it is
    // played.
    EXPECT_FALSE(o->Pending()) << "new";
    // Set to 7 first, so the 0 read afterwards shows that MarkDone clears the result.
    o->set_ResultValue(7);
    o->MarkDone(2000);
    EXPECT_FALSE(o->Pending());
    EXPECT_EQ(o->ResultValue(), 0);
    o->Reset();
    EXPECT_TRUE(o->Pending());
    EXPECT_THROW(o->ContractPosition(), HitObjectNotSupported);
    EXPECT_THROW(o->Completion(), HitObjectNotSupported);
  }
  // The loop ended with Reset, which also took back the done state and the time of 2000.
  EXPECT_FALSE(tap.Done());
  EXPECT_EQ(tap.DoneTime(), 0);
  tap.set_Position(engine::Vector2(3, 4));
  EXPECT_EQ(tap.Position().x, 3) << "the class's own position works";
  // A tap refuses Update, while the hold below accepts it and keeps its done time of 10.
  EXPECT_THROW(tap.Update(0, {}), HitObjectNotSupported);
  hold.set_HoldValue(5);
  // Marking a hold done also clears its hold value, here from 5 to 0.
  hold.MarkDone(10);
  EXPECT_EQ(hold.HoldValue(), 0);
  EXPECT_EQ(hold.DoneTime(), 10);
  EXPECT_NO_THROW(hold.Update(20, {}));
  EXPECT_EQ(hold.DoneTime(), 10) << "a hold's update changes nothing";
}

}  // namespace
}  // namespace game
