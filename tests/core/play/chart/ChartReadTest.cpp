#include <cmath>
#include <random>

#include "core/notes/NoteMappingData.h"
#include "core/play/chart/CompactKeys.h"
#include "core/stage/MapData.h"
#include "engine/log/Debug.h"
#include "engine/text/Str.h"
#include "tests/core/play/chart/ChartFixture.h"

namespace game::test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class ChartReadTest : public ChartTest {};

TEST_F(ChartReadTest, CompactChartWithShortKeysReadsIntoSortedNotesAndSpans) {
  // The second group is an object whose values are notes; "b1" as a tag is expanded too.
  const std::string text = R"({"c1":3,"e1":4,"bpm":100,"speed_offset":0.5,"g1":[{"segment_name":"s","o1":[
      [{"h1":1,"f1":true,"b1":1.5,"n1":0.25,"q1":"b1"},{"h1":5,"f1":"false","b1":0.5,"bpm":150}],
      {"x":{"h1":2,"b1":2.0,"midi":64,"q1":7,"o1":[{"h1":1}],"l1":[]}}]}]})";
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("song-easy", text)));

  EXPECT_EQ(chart->minLength, 3);
  EXPECT_EQ(chart->numNote, 4) << "as the file states it";
  EXPECT_EQ(chart->bpm, 100);
  EXPECT_FLOAT_EQ(chart->offsetSpeed, 0.5f);
  EXPECT_FALSE(chart->level.has_value());

  const auto& n = chart->NotesAsRead();
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].note_id, 5);
  EXPECT_FALSE(n[0].mustHitSection);
  EXPECT_EQ(n[0].bpm, 150);
  EXPECT_EQ(n[0].note_tag, "");
  EXPECT_EQ(n[1].note_id, 1);
  EXPECT_TRUE(n[1].mustHitSection);
  EXPECT_FLOAT_EQ(n[1].length, 0.25f);
  EXPECT_EQ(n[1].note_tag, "start_time");
  EXPECT_EQ(n[1].bpm, -1);
  EXPECT_EQ(n[1].midi, 0);
  EXPECT_EQ(n[2].note_tag, "7") << "a number tag is its JSON text";
  EXPECT_EQ(n[2].midi, 64);
  EXPECT_FALSE(n[2].partnerSection);

  ASSERT_EQ(chart->boxes.size(), 3u);
  EXPECT_FLOAT_EQ(chart->boxes[2].start_time, 2.0f);

  // One tempo note: a glide up to it, then a closing span at its tempo.
  const auto& s = chart->listBPMChanged;
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].ToString(),
            "BPMInfo: startTime = 0, endTime = 0.5, fromBpm = 100, toBpm = 150, curStepAtStartTime = 0, "
            "curBeatAtStartTime = 0, curStepAtEndTime = 0, curBeatAtEndTime = 0");
  EXPECT_EQ(s[1].ToString(),
            "BPMInfo: startTime = 0.5, endTime = 999999, fromBpm = 150, toBpm = 150, curStepAtStartTime = 0, "
            "curBeatAtStartTime = 0, curStepAtEndTime = 999999, curBeatAtEndTime = 999999");
  EXPECT_FLOAT_EQ(chart->BpmByTime(0.25f), 125.0f);
  EXPECT_FLOAT_EQ(chart->BpmByTime(10.0f), 150.0f);
}

// The compact format's keys as whole-text replacements, one after the other.
std::string ReplaceInTurn(std::string text) {
  const std::pair<const char*, const char*> keys[] = {
      {"a1", "singer"},         {"b1", "start_time"}, {"c1", "min_length"}, {"d1", "max_length"}, {"e1", "num_note"},
      {"f1", "mustHitSection"}, {"g1", "track_1"},    {"h1", "note_id"},    {"i1", "sub_size_y"}, {"k1", "size_y"},
      {"l1", "extra_notes"},    {"n1", "length"},     {"o1", "notes"},      {"p1", "num"},        {"q1", "note_tag"},
  };
  for (const auto& [from, to] : keys) text = engine::Str::Replace(text, from, to);
  return text;
}

TEST(CompactKeysTest, OnePassGivesWhatTheReplacementsInTurnGive) {
  struct Case {
    const char* text;
    const char* expanded;
  };
  // An early key's last letter and a following "1" make a later key; a key
  // whose letter comes earlier in the order (or is its own) leaves the "1".
  const Case cases[] = {
      {"b11", "start_timnum_note"},
      {"b111", "start_timnum_note1"},
      {"c11", "min_lengtnote_id"},
      {"d11", "max_lengtnote_id"},
      {"f11", "mustHitSectiolength"},
      {"e11", "num_note1"},
      {"h11", "note_id1"},
      {"n11", "length1"},
      {"q11", "note_tag1"},
      {"g11", "track_11"},
      {"xb1y", "xstart_timey"},
      {"a1a1", "singersinger"},
      {"1b1", "1start_time"},
      {"j1 m1 r1 A1 11", "j1 m1 r1 A1 11"},
      {R"({"b1":"e1","x":1e12})", R"({"start_time":"num_note","x":1num_note2})"},
      {R"("\u00a1")", R"("\u00singer")"},
      {"", ""},
      {"b", "b"},
      {"1", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReplaceInTurn(c.text), c.expanded) << "the table itself";
    EXPECT_EQ(ExpandCompactKeys(c.text), c.expanded);
  }
  // Random texts thick with key letters and ones.
  const std::string alphabet = "abcdefghiklnopq1111_\\\" ";
  std::mt19937 rng(11);
  for (int i = 0; i < 5000; ++i) {
    std::string text(rng() % 24, ' ');
    for (char& ch : text) ch = alphabet[rng() % alphabet.size()];
    ASSERT_EQ(ExpandCompactKeys(text), ReplaceInTurn(text)) << text;
  }
}

TEST_F(ChartReadTest, CompactKeyExpansionReachesTagsAndKeysInItsOrder) {
  LevelData* chart = NewChart();
  ASSERT_TRUE(
      chart->Init(Text("c", CompactChart(R"({"b1":1,"q1":"b11"},{"b1":2,"q1":"f11 h11"},{"b1":3,"q1":"x","f11":true},)"
                                         R"({"b1":4,"q1":"\\b1"})"))));
  const auto& n = chart->NotesAsRead();
  ASSERT_EQ(n.size(), 4u);
  EXPECT_EQ(n[0].note_tag, "start_timnum_note");
  EXPECT_EQ(n[1].note_tag, "mustHitSectiolength note_id1");
  EXPECT_FALSE(n[2].mustHitSection) << "\"f11\" expands to no key the reader knows";
  EXPECT_EQ(n[3].note_tag, R"(\\start_time)") << "an escaped backslash stays escaped in the tag";
  // An exponent holding a key breaks its number, and with it the chart.
  EXPECT_EQ(NewChart()->Init(Text("c", CompactChart(R"({"b1":2e1})"))).status, ChartReadStatus::BadFormat);
}

TEST_F(ChartReadTest, RepeatedKeysReadLastAndObjectsKeepTheirOrder) {
  // A group object's repeated key is one note, its last; a note's repeated key reads its last value.
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", R"({"bpm":100,"g1":[{"o1":[{"z":{"b1":1,"h1":1},"a":{"b1":2,"h1":2},)"
                                    R"("z":{"b1":3,"h1":3,"h1":5}}]}]})")));
  std::vector<std::pair<float, int>> notes;
  for (const auto& n : chart->NotesAsRead()) notes.emplace_back(n.start_time, n.note_id);
  EXPECT_EQ(notes, (std::vector<std::pair<float, int>>{{2.0f, 2}, {3.0f, 5}}));

  // An object tag is written in its members' order.
  chart = NewChart();
  ASSERT_TRUE(
      chart->Init(Text("c", R"({"song":{"bpm":100,"notes":[{"sectionNotes":[[0,1,0,{"z":[1.50,2],"a":"v"}]]}]}})")));
  ASSERT_EQ(chart->NotesAsRead().size(), 1u);
  EXPECT_EQ(chart->NotesAsRead()[0].note_tag, "{z:[1.5,2],a:v}");
}

TEST_F(ChartReadTest, CompactTempoNotesChainTheirStepAndBeatCounters) {
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", CompactChart(R"({"b1":4,"bpm":60},{"b1":1},{"b1":2,"bpm":180})", 120))));
  const auto& s = chart->listBPMChanged;
  ASSERT_EQ(s.size(), 3u);
  // 0..2 s at 120 is 16 steps and 4 beats; 2..4 s counted at 180 adds 24 steps and 6 beats.
  EXPECT_EQ(s[0].curStepAtEndTime, 16);
  EXPECT_EQ(s[0].curBeatAtEndTime, 4);
  EXPECT_EQ(s[1].fromBpm, 180);
  EXPECT_EQ(s[1].toBpm, 60);
  EXPECT_EQ(s[1].curStepAtStartTime, 16);
  EXPECT_EQ(s[1].curBeatAtStartTime, 4);
  EXPECT_EQ(s[1].curStepAtEndTime, 40);
  EXPECT_EQ(s[1].curBeatAtEndTime, 10);
  EXPECT_EQ(s[2].curStepAtStartTime, 40);
  EXPECT_EQ(s[2].curBeatAtStartTime, 10);
  EXPECT_FLOAT_EQ(chart->BpmByTime(1.0f), 150.0f);
  EXPECT_FLOAT_EQ(chart->BpmByTime(3.0f), 120.0f);
  EXPECT_FLOAT_EQ(chart->BpmByTime(5.0f), 60.0f);
}

TEST_F(ChartReadTest, ChartsWithoutATempoReadAtTheDefaultWithAWarning) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"compact without bpm", R"({"track_1":[{"notes":[[{"b1":1}]]}]})"},
      {"compact bpm 0", CompactChart(R"({"b1":1})", 0)},
      {"compact bpm negative", CompactChart(R"({"b1":1})", -90)},
      {"section bpm negative", R"({"song":{"bpm":-5,"notes":[{"sectionNotes":[[0,1,0]]}]}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    LevelData* chart = NewChart();
    ASSERT_TRUE(chart->Init(Text("c", c.text)));
    EXPECT_EQ(chart->bpm, 120);
    EXPECT_FLOAT_EQ(chart->TimePerBeat(), 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "using 120"));
  }
  // A section song tempo of 0 reads as 120 by rule, without a warning.
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", R"({"song":{"notes":[{"changeBPM":true,"bpm":90,"sectionNotes":[[0,1,0]]}]}})")));
  EXPECT_EQ(chart->bpm, 120);
  ASSERT_EQ(chart->listBPMChanged.size(), 1u);
  EXPECT_FLOAT_EQ(chart->listBPMChanged[0].endTime, 60.0f / 90.0f * 4.0f) << "spans counted from 120";
}

TEST_F(ChartReadTest, TempoChangeAtTimeZeroHasNoGlideAndNoDivisionByZero) {
  LogCapture log;
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", CompactChart(R"({"b1":0,"bpm":150},{"b1":1})", 100))));
  ASSERT_EQ(chart->listBPMChanged.size(), 2u);
  EXPECT_EQ(chart->listBPMChanged[0].endTime, 0.0f);
  EXPECT_FLOAT_EQ(chart->BpmByTime(0.0f), 150.0f);
  EXPECT_TRUE(std::isfinite(chart->BpmByTime(0.0f)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "takes effect at once"));
}

TEST_F(ChartReadTest, SectionChartReadsSidesTagsPitchesTemposAndSpans) {
  const std::string text = R"({"song":{"song":"My Test Song","bpm":150.7,"speed":1.2,"player1":"hero",
    "partner":"pal","needsVoices":"true","stage":"street","notes":[
    {"sectionBeats":4,"mustHitSection":true,"sectionNotes":[[1500,2,0],[2000,5,375,"alt",70]]},
    {"mustHitSection":false,"partnerSection":true,"changeBPM":true,"bpm":100,"sectionNotes":[]},
    {"mustHitSection":false,"partnerSection":true,"sectionNotes":[[3000,1,0,7],[3100,6,0]]},
    {"changeBPM":true,"bpm":100,"sectionNotes":[]},
    {"sectionBeats":2,"changeBPM":true,"bpm":200,"sectionNotes":[[5000,3,0,{"k":"v"}]]}]}})";
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", text)));

  EXPECT_EQ(chart->bpm, 150);
  EXPECT_NEAR(chart->offsetSpeed, 0.2f * 6.25f, 1e-5);
  EXPECT_EQ(chart->minLength, 0);
  EXPECT_EQ(chart->numNote, 5);
  ASSERT_TRUE(chart->level.has_value());
  const Level& song = chart->level->song;
  EXPECT_EQ(song.song, "my-test-song");
  EXPECT_EQ(song.partnerVersion, "pal");
  EXPECT_EQ(song.player1, "hero");
  EXPECT_FALSE(song.player2.has_value());
  EXPECT_EQ(song.needsVoices, "true");
  ASSERT_EQ(song.notes.size(), 5u);
  EXPECT_EQ(song.notes[1].sectionBeats, 4) << "0 is written back as 4";

  struct Want {
    float time;
    int id;
    bool player;
    bool partner;
    const char* tag;
    int midi;
    int bpm;
    float length;
  };
  const Want want[] = {
      {1.5f, 2, true, false, "", 2, -1, 0},        {2.0f, 5, true, false, "alt", 70, -1, 0.375f},
      {3.0f, 1, false, true, "7", 1, 100, 0},       // carries the change of the empty section before
      {3.1f, 6, false, false, "", 6, -1, 0},        // ids 4 and up are never partner notes
      {5.0f, 3, false, false, "{k:v}", 3, 200, 0},  // a later change overrides the pending one
  };
  ASSERT_EQ(chart->NotesAsRead().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto& n = chart->NotesAsRead()[i];
    EXPECT_FLOAT_EQ(n.start_time, want[i].time);
    EXPECT_EQ(n.note_id, want[i].id);
    EXPECT_EQ(n.mustHitSection, want[i].player);
    EXPECT_EQ(n.partnerSection, want[i].partner);
    EXPECT_EQ(n.note_tag, want[i].tag);
    EXPECT_EQ(n.midi, want[i].midi);
    EXPECT_EQ(n.bpm, want[i].bpm);
    EXPECT_FLOAT_EQ(n.length, want[i].length);
  }

  // 150 for 16 steps (1.6 s); 100 from there (the repeated 100 adds nothing); 200 for the last 2 beats.
  const auto& s = chart->listBPMChanged;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].fromBpm, 150);
  EXPECT_EQ(s[0].toBpm, 150);
  EXPECT_FLOAT_EQ(s[0].startTime, 0.0f);
  EXPECT_NEAR(s[0].endTime, 1.6f, 1e-5);
  EXPECT_EQ(s[0].curStepAtStartTime, 0);
  EXPECT_EQ(s[0].curStepAtEndTime, 16);
  EXPECT_EQ(s[0].curBeatAtEndTime, 4);
  EXPECT_EQ(s[1].fromBpm, 150);
  EXPECT_EQ(s[1].toBpm, 100);
  EXPECT_NEAR(s[1].startTime, 1.6f, 1e-5);
  EXPECT_NEAR(s[1].endTime, 8.8f, 1e-4);
  EXPECT_EQ(s[1].curStepAtStartTime, 16);
  EXPECT_EQ(s[1].curBeatAtStartTime, 4);
  EXPECT_EQ(s[1].curStepAtEndTime, 64);
  EXPECT_EQ(s[1].curBeatAtEndTime, 16);
  EXPECT_EQ(s[2].fromBpm, 100);
  EXPECT_EQ(s[2].toBpm, 200);
  EXPECT_NEAR(s[2].endTime, 9.4f, 1e-4);
  EXPECT_EQ(s[2].curStepAtStartTime, 64);
  EXPECT_EQ(s[2].curStepAtEndTime, 999999);
  EXPECT_NEAR(chart->BpmByTime(5.2f), 125.0f, 1e-3);
}

TEST_F(ChartReadTest, VersionRuleLooksForSectionNotesAnywhere) {
  // A compact chart whose tag mentions it is read as a section chart (and has no "song" notes).
  LevelData* chart = NewChart();
  auto result = chart->Init(Text("c", CompactChart(R"({"b1":1,"q1":"sectionNotes"})")));
  EXPECT_EQ(result.status, ChartReadStatus::NoNotes);
  EXPECT_TRUE(chart->level.has_value());
  EXPECT_TRUE(chart->NotesAsRead().empty());
}

TEST_F(ChartReadTest, UnusableNotesAreDroppedOrClampedWithAWarning) {
  LogCapture log;
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", R"({"song":{"bpm":100,"notes":[{"mustHitSection":true,"sectionNotes":[
      [3000,-1,0],[1000,-3,0],[2000,2,-500],[500],"x",[1e300,1,0],[4000,9,0]]}]}})")));
  const auto& n = chart->NotesAsRead();
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].note_id, 2);
  EXPECT_EQ(n[0].length, 0.0f) << "a negative hold is a tap";
  EXPECT_EQ(n[1].note_id, -1) << "a note without lane stays";
  EXPECT_EQ(n[2].note_id, 9);
  EXPECT_EQ(chart->numNote, 3);
  EXPECT_GE(log.Count(LogLevel::Warning), 4u);
}

TEST_F(ChartReadTest, ValuesOutOfRangeReadAsOutOfRangeWithAWarning) {
  struct Case {
    const char* name;
    std::string text;
    const char* warning;
    int bpm;
    size_t notes;
  };
  const Case cases[] = {
      // (The compact format's key expansion would turn "1e12" into "1num_note2".)
      {"compact tempo", R"({"bpm":1000000000000,"track_1":[{"notes":[[{"b1":1},{"b1":2}]]}]})",
       "out of range; using 120", 120, 2},
      {"section tempo", R"({"song":{"bpm":1e12,"notes":[{"sectionNotes":[[0,1,0]]}]}})", "out of range; using 120", 120,
       1},
      {"section length",
       R"({"song":{"bpm":100,"notes":[{"sectionBeats":2147483647,"sectionNotes":[[0,1,0]]},)"
       R"({"changeBPM":true,"bpm":200,"sectionNotes":[[3000,1,0]]}]}})",
       "beats, out of range; read as 4", 100, 2},
      {"section tempo change",
       R"({"song":{"bpm":100,"notes":[{"changeBPM":true,"bpm":2147483647,)"
       R"("sectionNotes":[[0,1,0]]}]}})",
       "change ignored", 100, 1},
      {"note tempo change", CompactChart(R"({"b1":1,"bpm":1000000000000},{"b1":2})"), "out of range; ignored", 120, 2},
      {"note time", CompactChart(R"({"b1":1e7},{"b1":2})"), "is out of range", 120, 1},
      {"hold length", R"({"song":{"bpm":100,"notes":[{"sectionNotes":[[0,1,1e12],[500,1,0]]}]}})", "is out of range",
       100, 1},
      // Speeds that would stop the notes or throw them off the screen at once.
      {"section speed", R"({"song":{"bpm":100,"speed":0,"notes":[{"sectionNotes":[[0,1,0]]}]}})",
       "speed 0.000000 is out of range; using none", 100, 1},
      {"compact speed offset", R"({"bpm":100,"speed_offset":-6.25,"track_1":[{"notes":[[{"b1":1}]]}]})",
       "speed_offset -6.250000 is out of range; using none", 100, 1},
      {"huge speed", R"({"song":{"bpm":100,"speed":1e9,"notes":[{"sectionNotes":[[0,1,0]]}]}})", "is out of range", 100,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    LevelData* chart = NewChart();
    ASSERT_TRUE(chart->Init(Text("c", c.text))) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    EXPECT_EQ(chart->bpm, c.bpm);
    EXPECT_EQ(chart->boxes.size(), c.notes);
    for (const BPMInfo& span : chart->listBPMChanged) {
      EXPECT_TRUE(span.toBpm > 0 && span.toBpm <= LevelData::kMaxBpm);
      EXPECT_TRUE(std::isfinite(span.endTime));
    }
    EXPECT_TRUE(std::isfinite(chart->BpmByTime(1.0f)));
    const float factor = 1 + chart->offsetSpeed / GameConfig::DEFAULT_BOX_SPEED;
    EXPECT_TRUE(factor > 0 && factor <= LevelData::kMaxSpeedFactor) << factor;
  }
  // A section read as 4 beats long at 100: the change comes 2.4 s in.
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", cases[2].text)));
  ASSERT_FALSE(chart->listBPMChanged.empty());
  EXPECT_FLOAT_EQ(chart->listBPMChanged.front().endTime, 2.4f);
}

TEST_F(ChartReadTest, NotesThatAreNoNotesAreDroppedWithAWarning) {
  struct Case {
    const char* name;
    std::string text;
    const char* warning;
  };
  const Case cases[] = {
      {"group items that are no objects", CompactChart(R"(1,"x",null,[2],{"b1":1.5})"), "is not a note object"},
      {"time texts NaN", CompactChart(R"({"b1":"NaN"},{"b1":1.5})"), "its time is not a number"},
      {"time texts Infinity", CompactChart(R"({"b1":"Infinity"},{"b1":1.5})"), "its time is not a number"},
      {"length text -inf", CompactChart(R"({"b1":1,"n1":"-inf"},{"b1":1.5})"), "its time is not a number"},
      {"section time text", R"({"song":{"notes":[{"sectionNotes":[["nan",1,0],[1500,1,0],[" +INF ",2,0]]}]}})",
       "its time is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    LevelData* chart = NewChart();
    ASSERT_TRUE(chart->Init(Text("c", c.text)));
    ASSERT_EQ(chart->boxes.size(), 1u) << "only the real note is left";
    EXPECT_FLOAT_EQ(chart->boxes[0].start_time, 1.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
  }
  // A text holding a number still reads as that number.
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init(Text("c", CompactChart(R"({"b1":"2.5"})"))));
  EXPECT_FLOAT_EQ(chart->boxes[0].start_time, 2.5f);
}

TEST_F(ChartReadTest, StatedNoteCountIsKeptButADisagreementIsSaid) {
  for (int stated : {0, -3, 1, 5}) {
    SCOPED_TRACE(stated);
    LogCapture log;
    LevelData* chart = NewChart();
    const std::string text =
        R"({"e1":)" + std::to_string(stated) + R"(,"bpm":120,"g1":[{"o1":[[{"b1":1},{"b1":2}]]}]})";
    ASSERT_TRUE(chart->Init(Text("c", text)));
    EXPECT_EQ(chart->numNote, stated);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "num_note " + std::to_string(stated) + " but holds 2"));
  }
  LogCapture log;
  ASSERT_TRUE(NewChart()->Init(Text("c", R"({"e1":2,"bpm":120,"g1":[{"o1":[[{"b1":1},{"b1":2}]]}]})")));
  EXPECT_FALSE(log.Contains("num_note"));
}

TEST_F(ChartReadTest, SideConversionOfIds4To7FollowsTheMapsFlags) {
  auto mapping = std::make_shared<NoteMappingData>();
  mapping->isConvertHeroToOpId4_7 = true;
  mapping->isConvertOpToHeroId4_7 = true;
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->noteMappingData = mapping.get();
  map->noteDatas = {Text("normal", R"({"song":{"bpm":100,"notes":[
      {"mustHitSection":true,"sectionNotes":[[0,5,0],[100,3,0],[200,8,0]]},
      {"mustHitSection":false,"sectionNotes":[[300,6,0],[400,7,0],[500,2,0]]}]}})")};
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init("song", "song", map));
  std::vector<bool> sides;
  for (const auto& n : chart->boxes) sides.push_back(n.mustHitSection);
  EXPECT_EQ(sides, (std::vector<bool>{false, true, true, true, true, false}));
  EXPECT_FALSE(chart->NotesAsRead()[0].mustHitSection) << "converted on the chart as read";
}

// Where the text of a named chart comes from, first match wins.
class ChartLookupTest : public ChartTest {
 protected:
  static std::string Chart(int lane) { return CompactChart(R"({"b1":1,"h1":)" + std::to_string(lane) + "}"); }
  static int Lane(const LevelData* chart) { return chart->boxes.empty() ? -100 : chart->boxes[0].note_id; }
};

TEST_F(ChartLookupTest, MapChartOfTheDifficultyComesFirstClampedToTheList) {
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->noteDatas = {Text("e", Chart(0)), Text("n", Chart(1)), Text("h", Chart(2))};
  WriteFile(dataDir() + "/song.json", Chart(3));
  struct Case {
    int difficulty;
    int lane;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 2}, Case{-1, 0}}) {
    SCOPED_TRACE(c.difficulty);
    context.gameDifficultMode = c.difficulty;
    LevelData* chart = NewChart();
    ASSERT_TRUE(chart->Init("1", "song", map));
    EXPECT_EQ(Lane(chart), c.lane);
    EXPECT_EQ(chart->mapData.get(), map);
  }
}

// A stage's charts read from their files: only the difficulty played is
// read, and one whose file is gone falls to the charts found by name.
TEST_F(ChartLookupTest, OnlyThePlayedChartOfTheMapIsRead) {
  MapData* map = Create("Map")->AddComponent<MapData>();
  std::vector<int> reads(3);
  for (int d = 0; d < 3; ++d)
    map->noteDatas.emplace_back("c" + std::to_string(d), [&reads, d]() -> std::shared_ptr<const engine::TextAsset> {
      ++reads[static_cast<size_t>(d)];
      if (d == 2) return nullptr;  // its file is gone
      auto text = std::make_shared<engine::TextAsset>();
      text->text = Chart(d);
      return text;
    });
  WriteFile(dataDir() + "/song.json", Chart(3));
  context.gameDifficultMode = 1;
  ASSERT_TRUE(NewChart()->Init("1", "song", map));
  EXPECT_EQ(reads, (std::vector<int>{0, 1, 0}));
  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init("1", "song", map));
  EXPECT_EQ(Lane(chart), 1);
  EXPECT_EQ(reads, (std::vector<int>{0, 2, 0})) << "read anew for each play, kept by none";

  context.gameDifficultMode = 2;
  chart = NewChart();
  ASSERT_TRUE(chart->Init("1", "song", map));
  EXPECT_EQ(Lane(chart), 3) << "the chart found by name";
  EXPECT_EQ(reads, (std::vector<int>{0, 2, 1}));
}

TEST_F(ChartLookupTest, MissingMapEntryFallsToTheDownloadedFileThenTheBuiltInChart) {
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->noteDatas = {nullptr, nullptr};
  WriteFile(assetsDir + "/Level/song-hard.json", Chart(2));
  WriteFile(assetsDir + "/LevelCharacterTest/song-hard.json", Chart(3));

  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init("1", "song-hard", map));
  EXPECT_EQ(Lane(chart), 2) << "built-in chart";

  context.isCharacterTestMode = true;
  chart = NewChart();
  ASSERT_TRUE(chart->Init("1", "song-hard", map));
  EXPECT_EQ(Lane(chart), 3) << "the character test charts";

  WriteFile(dataDir() + "/song-hard.json", Chart(1));
  chart = NewChart();
  ASSERT_TRUE(chart->Init("1", "song-hard", nullptr));
  EXPECT_EQ(Lane(chart), 1) << "downloaded file before the built-in one";
}

TEST_F(ChartLookupTest, MissingChartIsAReportedFailureNotTheTutorial) {
  WriteFile(assetsDir + "/Level/tutorial.json", Chart(0));
  LogCapture log;
  LevelData* chart = NewChart();
  auto result = chart->Init("1", "nowhere", nullptr);
  EXPECT_EQ(result.status, ChartReadStatus::NotFound);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Khong tim thay Level nowhere"));
  EXPECT_TRUE(chart->boxes.empty());
}

TEST_F(ChartLookupTest, UnsafeChartNamesNeverReachAPath) {
  WriteFile(dataDir() + "/../outside.json", Chart(0));
  WriteFile(assetsDir + "/Level/sub/x.json", Chart(0));
  for (const char* name : {"../outside", "sub/x", "/etc/passwd", ""}) {
    SCOPED_TRACE(name);
    LevelData* chart = NewChart();
    EXPECT_EQ(chart->Init("1", name, nullptr).status, ChartReadStatus::UnsafeName);
    EXPECT_TRUE(chart->NotesAsRead().empty());
  }
}

TEST_F(ChartLookupTest, EmptyOrBrokenTextsAreReportedFailures) {
  struct Case {
    const char* name;
    std::string text;
    ChartReadStatus status;
  };
  const Case cases[] = {
      {"empty text", "", ChartReadStatus::Empty},
      {"not JSON", R"({"track_1":[{"notes":[[{"b1":1}]]})", ChartReadStatus::BadFormat},
      {"root array", R"([{"b1":1}])", ChartReadStatus::BadFormat},
      {"track not an array", R"({"track_1":{"a":1}})", ChartReadStatus::BadFormat},
      {"segment notes not an array", R"({"track_1":[{"notes":5}]})", ChartReadStatus::BadFormat},
      {"group of another kind", R"({"track_1":[{"notes":[7]}]})", ChartReadStatus::BadFormat},
      {"repeated track, the last not an array", R"({"track_1":[],"g1":"x"})", ChartReadStatus::BadFormat},
      {"section root array", R"(["sectionNotes"])", ChartReadStatus::BadFormat},
      {"section notes not an array", R"({"song":{"notes":{"sectionNotes":[]}}})", ChartReadStatus::BadFormat},
      {"sectionNotes not an array", R"({"song":{"notes":[{"sectionNotes":3}]}})", ChartReadStatus::BadFormat},
      {"a song whose root never closes", R"({"song":{"song":"x","notes":[{"sectionNotes":[[0,1,0]]}]})",
       ChartReadStatus::BadFormat},
      {"no notes", R"({"bpm":100,"track_1":[]})", ChartReadStatus::NoNotes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelData* chart = NewChart();
    auto result = chart->Init(Text("c", c.text));
    EXPECT_EQ(result.status, c.status);
    EXPECT_FALSE(result.ok());
  }
  // The downloaded file that reads as empty is a failure too.
  WriteFile(dataDir() + "/blank.json", "");
  EXPECT_EQ(NewChart()->Init("1", "blank", nullptr).status, ChartReadStatus::Empty);
}

TEST_F(ChartLookupTest, SectionChartThatIsNoObjectLogsTheWrongFormat) {
  LogCapture log;
  LevelData* chart = NewChart();
  EXPECT_EQ(chart->Init(Text("c", R"(["sectionNotes"])")).status, ChartReadStatus::BadFormat);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Wrong format of level data"));
}

TEST_F(ChartLookupTest, DebugLinesOnlyInDebugMode) {
  LogCapture log;
  NewChart()->Init(Text("named", Chart(1)));
  EXPECT_FALSE(log.Contains("[DEBUG]"));
  PlayerDataStore::ThisRun().debugMode = true;
  NewChart()->Init(Text("named", R"({"song":{"notes":[{"sectionNotes":[[0,1,0]]}]}})"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[DEBUG] Load file name named"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[DEBUG] Loading data v2..."));
}

// A section chart whose root holds "song" alone is read a section at a time;
// each reads exactly as the same chart read whole does: its notes, tempo
// spans, song fields, result and every line it logs. The whole read is had by
// giving the root another member after the song.
class ChartInPartsTest : public ChartTest {
 protected:
  std::string Summary(const std::string& text) {
    LogCapture log;
    LevelData* chart = NewChart();
    const ChartReadResult r = chart->Init(Text("parts", text));
    std::string out = std::to_string(static_cast<int>(r.status)) + " " + r.error + "\n";
    out += std::to_string(chart->bpm) + " " + std::to_string(chart->offsetSpeed) + " " +
           std::to_string(chart->numNote) + "\n";
    if (chart->level) {
      const Level& l = chart->level->song;
      out += l.song + "|" + l.player1.value_or("-") + "|" + l.partnerVersion.value_or("-") + "|" +
             l.stage.value_or("-") + "|" + std::to_string(l.bpm) + "|" + std::to_string(l.speed) + "|" +
             std::to_string(l.notes.size()) + "\n";
    }
    for (const BoxBaseData& n : chart->NotesAsRead())
      out += std::to_string(n.start_time) + "," + std::to_string(n.note_id) + "," + std::to_string(n.length) + "," +
             n.note_tag + "," + std::to_string(n.midi) + "," + std::to_string(n.mustHitSection) +
             std::to_string(n.partnerSection) + "," + std::to_string(n.bpm) + "\n";
    for (const auto& s : chart->listBPMChanged) out += s.ToString() + "\n";
    for (const auto& line : log.Lines()) out += std::to_string(static_cast<int>(line.level)) + " " + line.text + "\n";
    return out;
  }
  // The same chart with another member after the song: read whole, and any
  // place it names in the song stays where it was.
  static std::string Whole(const std::string& text) {
    const size_t brace = text.rfind('}');
    return text.substr(0, brace) + R"(, "other": 0)" + text.substr(brace);
  }
  static std::string Chart(const std::string& song, const std::string& sections) {
    return R"({"song": {)" + song + R"("notes": [)" + sections + "]}}";
  }
};

TEST_F(ChartInPartsTest, ReadsAsTheWholeTextDoes) {
  const std::string plain = R"({"mustHitSection": true, "sectionNotes": [[500, 1, 0], [0, 2, 250, "x", 61]]})";
  const std::string deep = std::string(508, '[') + std::string(508, ']');
  const std::string deeper = std::string(509, '[') + std::string(509, ']');
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"a plain chart", Chart(R"("song": "Two Words", "bpm": 150, "player1": "hero", "partner": "pal", "speed": 1.5, )",
                              plain + R"(, {"mustHitSection": false, "partnerSection": true, "changeBPM": true,
                                 "bpm": 180, "sectionBeats": 3, "sectionNotes": [[900, 5, 0], [1000, 3, 0, 7]]})")},
      {"no speed, members after the sections",
       R"( {"song": {"notes": [)" + plain + R"(], "bpm": 120, "stage": "s", "song": "x"}} )"},
      {"a key written twice", Chart(R"("player1": "a", "player1": "b", "bpm": 100, )", plain)},
      {"sections listed twice", Chart(R"("notes": [], "bpm": 100, )", plain)},
      {"an entry of one element", Chart(R"("bpm": 100, )", R"({"sectionNotes": [[1], [0, 1, 0]]})")},
      {"a time that is no number", Chart(R"("bpm": 100, )", R"({"sectionNotes": [["NaN", 1, 0], [5, 1, 0]]})")},
      {"a negative length", Chart(R"("bpm": 100, )", R"({"sectionNotes": [[0, 1, -5]]})")},
      {"a tempo out of range",
       Chart(R"("bpm": 100, )", R"({"changeBPM": true, "bpm": 99999, "sectionNotes": [[0, 1, 0]]})")},
      {"section notes that are no list", Chart(R"("bpm": 100, )", R"({"sectionNotes": 3})")},
      {"no sections", R"({"song": {"bpm": 100}})"},
      {"a song that is no object", R"({"song": [1]})"},
      {"broken JSON in a section", Chart(R"("bpm": 100, )", R"({"sectionNotes": [[0, 1, 0],]})")},
      // Sections read from the text itself, and those left to the parser.
      {"plain entries of every shape",
       Chart(R"("bpm": 100, )",
             R"({"sectionNotes": [[412.5, 1, 12.5], [400, 0, 0, "hey"], [5, 1], [1.5, 2.9, 0, "é", 70.5],
           [600, 1, 0, "x", 5, {"more": [1]}, "y"]], "lengthInSteps": 16, "mustHitSection": false,
           "partnerSection": true, "typeOfSection": 0, "altAnim": false, "changeBPM": false, "bpm": 100})")},
      {"a tempo carried past a section without notes",
       Chart(R"("bpm": 100, )", R"({"changeBPM": true, "bpm": 140, "sectionNotes": []}, {"sectionNotes": [[9, 1, 0],
           [9, 2, 0]]}, {"changeBPM": true, "bpm": 160, "sectionNotes": [[20, 6, 0]], "partnerSection": true})")},
      {"section notes written twice",
       Chart(R"("bpm": 100, )", R"({"sectionNotes": [[1, 1, 0]], "sectionNotes": [[2, 2, 0]]})")},
      {"values the parser reads", Chart(R"("bpm": 100, )", R"({"sectionNotes": [[-0, 1, 0], [1, 1, 0, 7],
           ["5", 1, 0], [2, 1, 0, "a\"b"], [3, 1, 0, "t", "60"]], "sectionBeats": 4.5, "mustHitSection": 1})")},
      {"an entry the parts refuse", Chart(R"("bpm": 100, )", R"({"sectionNotes": [[1, 1, 0], [2]]})")},
      {"nested to the depth limit",
       Chart(R"("bpm": 100, )", R"({"deep": )" + deep + R"(, "sectionNotes": [[0, 1, 0]]})")},
      {"nested past the depth limit",
       Chart(R"("bpm": 100, )", R"({"deep": )" + deeper + R"(, "sectionNotes": [[0, 1, 0]]})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string inParts = Summary(c.text);
    EXPECT_EQ(inParts, Summary(Whole(c.text)));
    EXPECT_NE(inParts.find('\n'), std::string::npos);
  }
  // The cases read as meant: the first whole, the depth limit where it falls.
  EXPECT_NE(Summary(cases[0].text).find("0.000000,2,0.250000,x,61,10,-1"), std::string::npos);
  EXPECT_NE(Summary(cases[12].text).find("0.005000,1,0.000000,,1,01,-1"), std::string::npos);
  const std::string carried = Summary(cases[13].text);
  EXPECT_NE(carried.find("0.009000,1,0.000000,,1,00,140\n0.009000,2,0.000000,,2,00,-1"), std::string::npos);
  EXPECT_NE(carried.find("0.020000,6,0.000000,,6,00,160"), std::string::npos);
  EXPECT_EQ(Summary(cases[17].text).rfind("0 \n", 0), 0u) << "read";
  EXPECT_NE(Summary(cases[18].text).rfind("0 \n", 0), 0u) << "refused";
  LevelData* chart = NewChart();
  EXPECT_EQ(chart->Init(Text("junk", Chart(R"("bpm": 100, )", plain) + " x")).status, ChartReadStatus::BadFormat)
      << "text after the root";
}

}  // namespace
}  // namespace game::test
