/*
 * Runs a real MusicController and MusicPlayer against a host whose charts are written in each
 * test, and checks tempo, beat ticks, note release, pool sizes and the start and end of a song. A
 * test fills the fixture's host and song first, because Init reads the charts through the host.
 * LoadMusic then brings in the audio, and the host's startGame opens note release and plays it.
 * From there the frames a test runs move the clock, and the test reads the controller's state
 * between them. Tests of tempo and note queries stop after Init, with no music at all.
 */
#include "core/music/MusicController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/store/PlayerDataStore.h"
#include "core/music/CharacterSimulatorMusicController.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/music/MusicTestAudio.h"
#include "tests/core/timing/TickRecorder.h"

namespace game {
namespace {

// The play around the clock: starts the music as soon as it may.
class FakeHost : public MusicPlayHost {
 public:
  struct Chart {
    int chartBpm = 120;
    std::vector<BoxBaseData> boxes;
    std::vector<BPMInfo> spans;
  };
  // Must point at the controller under test before Init or LoadMusic, since SkipTime and startGame
  // call back through it.
  MusicController* controller = nullptr;
  Chart chart;
  Chart voiceChart;
  MusicMapData map;
  bool withMap = false;
  bool withVoice = false;
  float customStart = 0, customEnd = 0;
  std::vector<float> skips;
  int starts = 0;
  std::string lastMapName;

  // Moves the music and the note position together. Moving the clock alone would leave the notes
  // before the new time waiting, and they would all come out at once.
  void SkipTime(float time) override {
    skips.push_back(time);
    controller->SetTimePlayMusic(time);
    controller->SkipNoteToTime(time);
  }
  void startGame(int) override {
    // Counted before the readiness check, so a count of 0 means that the host was never asked to
    // start, not that it refused.
    ++starts;
    if (!controller->CanStartGame()) return;
    controller->SetCanGenerateNextNote(true);
    controller->PlayMusic();
  }
  MusicMapData* musicMapData() override { return withMap ? &map : nullptr; }
  float startTimeCustom() const override { return customStart; }
  float endTimeCustom() const override { return customEnd; }
  std::string gameDifficultyText() const override { return "-hard"; }
  // Copies the chart, so flags such as isGenerate are set on the controller's notes and the host's
  // chart can serve another Init unchanged. The default result stands for a chart that was read.
  static ChartReadResult Fill(LevelData& into, const Chart& from) {
    into.boxes = from.boxes;
    into.bpm = from.chartBpm;
    into.numNote = static_cast<int>(from.boxes.size());
    into.listBPMChanged = from.spans;
    return {};
  }
  ChartReadResult LoadChart(LevelData& into, const Song&, const std::string& mapName) override {
    lastMapName = mapName;
    return Fill(into, chart);
  }
  ChartReadResult LoadVoiceChart(LevelData& into, LevelData&) override {
    if (!withVoice) return {ChartReadStatus::NotFound, "none"};
    return Fill(into, voiceChart);
  }
};

class Singer : public IVoiceSinger {
 public:
  // Lengths as they are at the moment of singing, after the controller has capped them.
  std::vector<float> sungLengths;
  bool IsVoiceEnabled() const override { return true; }
  void Sing(BoxBaseData& note) override { sungLengths.push_back(note.length); }
};

BoxBaseData Note(float start, float length = 0, bool player = true, const std::string& tag = "") {
  BoxBaseData n;
  n.start_time = start;
  n.length = length;
  n.mustHitSection = player;
  n.note_tag = tag;
  return n;
}

class MusicControllerTest : public engine::EngineTest {
 protected:
  // Tests that loop over cases call this again for each one, so the host and the song are made
  // anew here rather than only with the fixture. The host gets its controller after that reset,
  // which would otherwise clear the pointer.
  void SetUp() override {
    EngineTest::SetUp();
    host = FakeHost{};
    song = Song{};
    song.hasVocal = false;
    auto* go = Create("Music");
    controller = go->AddComponent<MusicController>();
    player = Create("Player")->AddComponent<MusicPlayer>();
    controller->musicPlayer = Ref<MusicPlayer>(player);
    host.controller = controller;
    song.id = "song";
  }
  void TearDown() override {
    // The debug flag belongs to the run, not to the fixture, and would carry over into the next
    // test.
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }
  // Loads a generated song of the given length from a music file and lets
  // the host start it.
  void LoadFromFile(double seconds) {
    ASSERT_FALSE(testing::WriteMusicFile(dataDir(), "song", seconds).empty());
    controller->Init(song, &host);
    controller->LoadMusic(song);
    // A load error ends the wait too, so a bad file fails at the next line instead of using up the
    // whole wait. A failed ASSERT leaves only this helper; the test body that called it goes on.
    ASSERT_TRUE(testing::FramesUntil([this] { return controller->CanStartGame() || controller->isLoadMusicError; }));
    ASSERT_TRUE(controller->CanStartGame());
  }
  // The same from a clip made in memory (faster for long songs).
  void LoadClip(double seconds) {
    // Held by the fixture so that the clip outlives this helper and lasts while the music plays.
    clip = testing::MakeClip("clip", seconds);
    host.withMap = true;
    host.map.musicInst = Ref<AudioClip>(clip.get());
    controller->Init(song, &host);
    controller->LoadMusic(song);
    ASSERT_TRUE(RunUntil([this] { return controller->CanStartGame(); }, 10));
  }

  // The controller's own notes, not the host's copies. GetNextNote returns pointers into this
  // list, so tests compare addresses. Ask again after each Init, which fills the list anew.
  std::vector<BoxBaseData>& Boxes() { return controller->levelData->boxes; }

  MusicController* controller = nullptr;
  MusicPlayer* player = nullptr;
  FakeHost host;
  Song song;
  std::shared_ptr<AudioClip> clip;
};

TEST_F(MusicControllerTest, TicksFollowTheMusicClockLateByTheStartDelays) {
  // Why the stride differs: at 120 a beat lasts 0.5 s, longer than the 0.225 s delay, so the tick
  // for beat b fires within beat b and the next index is b + 1. At 300 a beat lasts 0.2 s, so that
  // tick fires when beat b + 1 has already begun and the next index is b + 2.
  struct Case {
    int bpm;
    int beatStride;  // beats between ticks
  } cases[] = {{120, 1}, {300, 2}};
  for (auto c : cases) {
    SCOPED_TRACE(c.bpm);
    SetUp();
    host.chart.chartBpm = c.bpm;
    auto* rec = Create("Listener")->AddComponent<testing::TickRecorder>();
    rec->ticker = controller;
    controller->Add(rec->gameObject());
    LoadFromFile(4.0);
    EXPECT_EQ(controller->bpm, c.bpm);
    EXPECT_EQ(host.starts, 1);
    RunUntil([this] { return controller->GetCurrentTimePlay() > 3.0f; }, 400);

    const float D = 0.225f, p = 60.0f / static_cast<float>(c.bpm), frame = 1.0f / 60.0f;
    std::vector<float> musicTicks;
    std::vector<int> indices;
    for (size_t i = 0; i < rec->timesSeen.size(); ++i) {
      // Beats also tick on the scene clock before the music plays, and those ticks see a music
      // time near zero. The first tick of the music is due at 0.225, so 0.1 parts the two groups.
      if (rec->timesSeen[i] >= 0.1f) {
        musicTicks.push_back(rec->timesSeen[i]);
        indices.push_back(rec->beatIndexSeen[i]);
      }
    }
    ASSERT_GE(musicTicks.size(), 4u);
    for (size_t k = 0; k < musicTicks.size(); ++k) {
      // The tick due at index b fires on the first frame whose music time is
      // past b*p + D; the index then jumps to the beat after the music time.
      int beat = k == 0 ? 0 : indices[k - 1];
      // At 300 the first tick is due at 0.225 and leaves the index at 2, so the second is due at 2
      // * 0.2 + 0.225 = 0.625.
      float due = static_cast<float>(beat) * p + D;
      EXPECT_GT(musicTicks[k], due) << k;
      EXPECT_LE(musicTicks[k], due + frame + 1e-4f) << k;
      if (k > 0) {
        EXPECT_EQ(indices[k] - indices[k - 1], c.beatStride) << k;
      }
    }
    TearDown();
  }
}

TEST_F(MusicControllerTest, BeatsFollowTheSceneClockWhileTheMusicIsSilent) {
  host.chart.chartBpm = 120;
  auto* rec = Create("Listener")->AddComponent<testing::TickRecorder>();
  controller->Add(rec->gameObject());
  // Set by hand, because without Init no chart gives the controller its tempo.
  controller->bpm = 120;
  RunFrames(60);  // one second of scene time, no music
  // Ticks once the scene clock is past 0.225, 0.725: two of them.
  EXPECT_EQ(rec->count(), 2u);
  EXPECT_EQ(controller->beatIndex, controller->preBeatIndex);
}

TEST_F(MusicControllerTest, TempoSpansChangeTheTempoAndTheStepCount) {
  host.chart.chartBpm = 120;
  // From 10 s to 20 s the tempo goes from 120 to 150. A step is a quarter of a beat, so the 10 s
  // before the span hold 10 * 120 / 15 = 80 steps, the number set on the next line.
  BPMInfo span(10, 20, 120, 150);
  span.curStepAtStartTime = 80;
  host.chart.spans = {span};
  controller->Init(song, &host);
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  controller->UpdateBpmByTime(9.99f);
  EXPECT_EQ(controller->bpm, 120);
  // Any value but 0 will do: it lets the test see that a change of tempo starts the beat count
  // again.
  controller->beatIndex = 7;
  controller->UpdateBpmByTime(20.0f);  // end included for the tempo
  EXPECT_EQ(controller->bpm, 150);
  EXPECT_EQ(controller->beatIndex, 0);
  // The time in the message is not the 20 s passed to UpdateBpmByTime.
  EXPECT_TRUE(log.Contains(">>>> Change BPM from 120 to 150 at time 0"));
  // The step count excludes the end and uses the current tempo.
  EXPECT_EQ(controller->GetStepAtTime(20.0f), 200);
  EXPECT_EQ(controller->GetStepAtTime(12.0f), 80 + 20);
  EXPECT_EQ(controller->timePerBeat, 0.5f) << "kept from the chart tempo";

  // The capture still holds the message of the real change, which would make the last check fail.
  // A tempo of 0 and the tempo already set must both be ignored.
  log.Clear();
  controller->ChangeBPM(0);
  controller->ChangeBPM(150);
  EXPECT_EQ(controller->bpm, 150);
  EXPECT_FALSE(log.Contains("Change BPM"));
}

TEST_F(MusicControllerTest, TicksFollowATempoSpanDuringPlay) {
  host.chart.chartBpm = 120;
  // The end lies far beyond the 5 s clip, so the span holds until the run stops. The 16 steps
  // before it are 2 * 120 / 15.
  BPMInfo fast(2.0f, 999, 120, 240);
  fast.curStepAtStartTime = 16;
  host.chart.spans = {fast};
  auto* rec = Create("Listener")->AddComponent<testing::TickRecorder>();
  rec->ticker = controller;
  controller->Add(rec->gameObject());
  LoadClip(5.0);
  RunUntil([this] { return controller->GetCurrentTimePlay() > 4.0f; }, 400);
  EXPECT_EQ(controller->bpm, 240);
  std::vector<float> late;
  for (float t : rec->timesSeen)
    if (t > 2.5f) late.push_back(t);
  ASSERT_GE(late.size(), 4u);
  // A beat at 240 lasts 0.25 s, but a tick can only fire on a frame, so the distance between two
  // may be off by a frame. Ticks up to 2.5 s are left out to keep clear of the change itself.
  for (size_t i = 1; i < late.size(); ++i) EXPECT_NEAR(late[i] - late[i - 1], 0.25f, 1.0f / 60.0f + 1e-4f);
  // At 240 there are 16 steps a second, so just after 4 s the count is 16 + 32 = 48.
  EXPECT_EQ(controller->currentStep, 16 + static_cast<int>((controller->GetCurrentTimePlay() - 2.0f) * 240 / 15));
}

TEST_F(MusicControllerTest, NotesAreReleasedOneAtATimeInChartOrder) {
  host.chart.boxes = {Note(1.0f), Note(1.0f), Note(2.0f)};
  controller->Init(song, &host);
  // A note is due from its start time on, that time included. Each call gives out one note at
  // most, so a caller must ask until it gets null to collect notes that start together.
  EXPECT_EQ(controller->GetNextNote(0.99f), nullptr);
  BoxBaseData* a = controller->GetNextNote(1.0f);
  BoxBaseData* b = controller->GetNextNote(1.0f);
  EXPECT_EQ(a, &Boxes()[0]);
  EXPECT_EQ(b, &Boxes()[1]);
  EXPECT_EQ(controller->GetNextNote(1.5f), nullptr);
  EXPECT_EQ(controller->GetNextNote(2.0f), &Boxes()[2]);
  EXPECT_EQ(controller->GetNextNote(99.0f), nullptr);

  // A seek works backwards as well: all three notes are out by now, and the position returns to 0
  // with the first note's flag cleared so that it can be released again. A seek past the last note
  // leaves the position at the list's size, where GetNextNote returns null.
  controller->DebugSeekNoteToTime(0.5f);
  EXPECT_EQ(controller->currentNoteIndex, 0);
  EXPECT_FALSE(Boxes()[0].isGenerate);
  controller->DebugSeekNoteToTime(5.0f);
  EXPECT_EQ(controller->currentNoteIndex, 3);
  EXPECT_EQ(controller->GetNextNote(9.0f), nullptr);

  controller->DebugSeekNoteToTime(0.0f);
  // One of the two notes at 1.0 is already marked as released. The skip must pass it as well as
  // the unmarked one, stop at index 2 and leave the note at 2.0 to be played.
  Boxes()[1].isGenerate = true;
  controller->SkipNoteToTime(1.0f);
  EXPECT_EQ(controller->currentNoteIndex, 2);
  EXPECT_TRUE(Boxes()[0].isGenerate);
  EXPECT_FALSE(Boxes()[2].isGenerate);

  // An empty chart releases nothing.
  host.chart.boxes.clear();
  controller->Init(song, &host);
  EXPECT_EQ(controller->GetNextNote(10.0f), nullptr);
  controller->SkipNoteToTime(10.0f);
  controller->DebugSeekNoteToTime(10.0f);
  EXPECT_EQ(controller->GetNoteByTime(0, 0), nullptr);
}

TEST_F(MusicControllerTest, NoteQueries) {
  host.chart.boxes = {Note(1.0f, 0, false), Note(2.0f, 0, true), Note(3.0f, 0, false), Note(4.0f, 0, true)};
  controller->Init(song, &host);
  // The second argument picks the side: 0 takes either, 1 the opponent's notes (mustHitSection
  // false), 2 the player's. Another value, such as 3, matches nothing.
  EXPECT_EQ(controller->GetNoteByTime(1.0f, 0), &Boxes()[1]) << "strictly after";
  EXPECT_EQ(controller->GetNoteByTime(0.0f, 2), &Boxes()[1]);
  EXPECT_EQ(controller->GetNoteByTime(0.0f, 1), &Boxes()[0]);
  EXPECT_EQ(controller->GetNoteByTime(0.0f, 3), nullptr);
  // The answer is the opponent's note at 3.0, which follows the player's note at 2.0, and not the
  // opponent's note at 1.0, which comes before it.
  EXPECT_EQ(controller->GetNextNoteSwap(0.0f, 2), &Boxes()[2]);
  EXPECT_EQ(controller->GetNextNoteSwap(3.5f, 1), nullptr);
}

// A pool's size: one more than the most notes a note and the later ones
// starting within `gap` of its end make together (at least one).
TEST_F(MusicControllerTest, PoolSizesCountTheNotesWithinAGapOfEachEnd) {
  // Traced for tag x and a gap of 0.5: the long note ends at 1.0, and the later ones start at 0.5
  // and 1.2, both less than 0.5 past that end. That makes three together, and four with the spare
  // one.
  const std::vector<BoxBaseData> tagged = {Note(0.0f, 1.0f, true, "x"), Note(0.5f, 0, true, "x"),
                                           Note(1.2f, 0, true, "x"), Note(9.0f, 0, true, "y")};
  // A long note reaching over short ones, then a later crowd that beats it.
  const std::vector<BoxBaseData> shadow = {Note(0, 1.0f), Note(0.5f), Note(1.25f), Note(1.5f),
                                           Note(1.5f),    Note(1.5f), Note(1.75f)};
  // The long note's end reaches furthest; the notes after it count less.
  const std::vector<BoxBaseData> reach = {Note(0, 2.0f), Note(0.25f), Note(1), Note(2.25f), Note(2.5f), Note(2.75f)};
  // In the shadow chart the long note ends at 1.0 and takes in only 0.5 and 1.25, three in all.
  // The note at 1.25 takes in the three at 1.5, four in all, so the pool is 5. In the unordered
  // list, counting in list order from the note at 2 would take in both others and give 4 instead
  // of 3.
  struct Case {
    const char* what;
    std::vector<BoxBaseData> notes;
    std::string tag;
    int filter;  // -1 any, 0 short, 1 long
    float gap;
    int want;
  } cases[] = {
      {"no chart notes", {}, "", -1, 1.0f, 2},
      {"no note of the tag", tagged, "none", -1, 1.0f, 2},
      {"a long head reaching both", tagged, "x", -1, 0.5f, 4},
      {"long notes alone", tagged, "x", 1, 0.5f, 2},
      {"short notes alone", tagged, "x", 0, 0.5f, 2},
      {"an unknown kind matches none", tagged, "x", 5, 0.5f, 2},
      {"a chord", {Note(1), Note(1), Note(1), Note(1)}, "", -1, 0.25f, 5},
      {"the gap is open at its end", {Note(0), Note(0.5f), Note(1)}, "", -1, 0.5f, 2},
      {"a later crowd past a long note", shadow, "", -1, 0.5f, 5},
      {"a long note's reach", reach, "", -1, 0.5f, 5},
      {"a list out of time order counts in time order", {Note(2), Note(0), Note(1)}, "", -1, 1.5f, 3},
  };
  for (const Case& c : cases) {
    host.chart.boxes = c.notes;
    controller->Init(song, &host);
    EXPECT_EQ(controller->GetMaxNoteByTag(c.tag, c.filter, c.gap), c.want) << c.what;
    // Asked beside every other kind in one walk, each answer stays its own.
    NoteWindowCount asks[] = {{-1, c.gap, 0}, {c.filter, c.gap, 0}, {0, c.gap * 2, 0}, {1, c.gap, 0}};
    // Writes each answer into its own entry's count. All entries share the tag, but differ in kind
    // and window.
    controller->CountNotesInWindows(c.tag, asks);
    EXPECT_EQ(asks[1].count, c.want) << c.what;
    for (const NoteWindowCount& a : asks)
      EXPECT_EQ(a.count, controller->GetMaxNoteByTag(c.tag, a.kind, a.window)) << c.what << " kind " << a.kind;
  }

  // A dense chart of short and long notes in time order, another tag's notes
  // between them: the same answer as counting onwards from every note of the
  // tag and kind.
  std::vector<BoxBaseData> dense;
  // A fixed seed gives the same chart on every run, and unsigned arithmetic wraps without
  // undefined behaviour.
  unsigned rng = 3;
  float t = 0;
  for (int i = 0; i < 2000; ++i) {
    rng = rng * 1664525u + 1013904223u;
    // Steps of 0 to 0.2 s: time never runs backwards, and several notes may start together.
    t += static_cast<float>((rng >> 8) % 5) * 0.05f;
    dense.push_back(Note(t, (rng >> 4) % 7 == 0 ? static_cast<float>((rng >> 12) % 20) * 0.1f : 0));
    if ((rng >> 16) % 3 == 0) dense.push_back(Note(t, 0, true, "z"));
  }
  // The plain reference count, one walk from every kept note. It may stop at the first note
  // outside the window only because the chart is in time order.
  auto counted = [&](int filter, float gap) {
    std::vector<BoxBaseData> kept;
    for (const BoxBaseData& n : dense)
      if (n.note_tag.empty() && (filter == -1 || (filter == 1) == n.IsLongNote())) kept.push_back(n);
    // Starts at 1 so that a tag or kind without notes still gives a pool of 2, as in the table
    // above.
    int most = 1;
    for (size_t i = 0; i < kept.size(); ++i) {
      int c = 0;
      for (size_t k = i + 1; k < kept.size() && kept[k].start_time - kept[i].end_time() < gap; ++k) ++c;
      most = std::max(most, c + 1);
    }
    return most + 1;
  };
  host.chart.boxes = dense;
  controller->Init(song, &host);
  for (int filter : {-1, 0, 1})
    for (float gap : {0.0f, 0.3f, 1.0f, 2.5f})
      EXPECT_EQ(controller->GetMaxNoteByTag("", filter, gap), counted(filter, gap)) << filter << " " << gap;
  std::vector<NoteWindowCount> asks;
  // The windows come neither rising nor falling, so the shared walk may not depend on the order in
  // which they are asked.
  for (float gap : {2.5f, 0.0f, 1.0f})
    for (int filter : {1, -1, 0}) asks.push_back({filter, gap, 0});
  controller->CountNotesInWindows("", asks);
  for (const NoteWindowCount& a : asks) EXPECT_EQ(a.count, counted(a.kind, a.window)) << a.kind << " " << a.window;
}

TEST_F(MusicControllerTest, CustomRangeAndMusicLength) {
  // A custom start inside the music goes to the host as a skip, so the second case checks the skip
  // and not wantStart. In the third, 5 s lies beyond the 4 s clip, so the song starts at 0 and
  // nothing is skipped.
  struct Case {
    float customStart, customEnd, songStart, songEnd;
    float wantStart, wantEnd;  // after the music (4 s) has loaded
  } cases[] = {
      {0, 0, 0, 3, 0, 3},  // song's own range
      {2, 1, 0, 3, 0, 3},  // end not after start: song's end; start 2 -> skip
      {5, 0, 0, 3, 0, 3},  // start beyond the music: 0
      {0, 0, 0, 9, 0, 4},  // end cut to the music length
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.customStart);
    SetUp();
    host.customStart = c.customStart;
    host.customEnd = c.customEnd;
    song.startTime = c.songStart;
    song.endTime = c.songEnd;
    LoadClip(4.0);
    EXPECT_NEAR(controller->currentSong.endTime, c.wantEnd, 1e-4f);
    if (c.customStart == 2) {
      ASSERT_EQ(host.skips.size(), 1u);
      EXPECT_FLOAT_EQ(host.skips[0], 2.0f);
    } else {
      EXPECT_FLOAT_EQ(controller->currentSong.startTime, c.wantStart);
      EXPECT_TRUE(host.skips.empty());
    }
    // The chart's name is the song's id followed by the host's difficulty text.
    EXPECT_EQ(host.lastMapName, "song-hard");
    TearDown();
  }
}

TEST_F(MusicControllerTest, EndOfSongAndReleaseCutOff) {
  // Well short of the 20 s clip, so the end found must come from the song and not from the audio.
  song.endTime = 12.0f;
  LoadClip(20.0);
  float cutOff = -1, end = -1;
  // Bounded by frames and by music time, so an end that is never found fails the checks below
  // instead of hanging.
  for (int i = 0; i < 2000 && end < 0; ++i) {
    RunFrame();
    float t = controller->GetCurrentTimePlay();
    if (cutOff < 0 && !controller->CanGenerateNextNote()) cutOff = t;
    if (controller->CheckEndSong()) end = t;
    if (t > 15) break;
  }
  // The song ends two frames and 0.1 s before its end time, at about 11.867 s. Note release closes
  // one second earlier, at about 10.867 s. Each is seen on the first frame past its mark, hence
  // the tolerance of one frame.
  const float threshold = 12.0f - 2.0f / 60.0f - 0.1f;
  EXPECT_GE(end, threshold);
  EXPECT_LT(end, threshold + 1.0f / 60.0f + 1e-4f);
  EXPECT_GT(cutOff, threshold - 1.0f);
  EXPECT_LT(cutOff, threshold - 1.0f + 1.0f / 60.0f + 1e-4f);
  float paused = player->GetTime();
  RunFrames(10);
  EXPECT_FLOAT_EQ(player->GetTime(), paused) << "the end pauses the music";
}

TEST_F(MusicControllerTest, EndTimeZeroUsesTheMusicLength) {
  song.endTime = 0;
  LoadClip(2.0);
  EXPECT_TRUE(RunUntil([this] { return controller->CheckEndSong(); }, 200));
  // The end is found in float, as the play reads the music's time.
  EXPECT_GE(static_cast<float>(controller->GetCurrentTimePlay()), 2.0f - 2.0f / 60.0f - 0.1f);
}

TEST_F(MusicControllerTest, LoadFailureIsReportedAndThePlayDoesNotStart) {
  int failed = 0;
  // Added before LoadMusic, so that the failure cannot come before the listener.
  controller->onMusicLoadFailed.Add([&] { ++failed; });
  engine::LogCapture log;
  controller->Init(song, &host);
  controller->LoadMusic(song);  // no such music file
  ASSERT_TRUE(testing::FramesUntil([this] { return controller->isLoadMusicError; }));
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(log.Contains("SongAudioLoadError"));
  EXPECT_FALSE(controller->CanStartGame());
  EXPECT_FALSE(controller->loadError.empty());
  EXPECT_EQ(host.starts, 0);
}

TEST_F(MusicControllerTest, StarsFromTheMusicPlayed) {
  EXPECT_EQ(controller->GetGameStarByNotePass(0), 0) << "no music yet";
  LoadClip(10.0);
  // The argument is 0 throughout, so the stars follow only how much of the 10 s clip has played:
  // one by a quarter, two by 6 s, still two at 8.5 s and three at 9 s.
  struct Case {
    float time;
    int stars;
  } cases[] = {{1.0f, 0}, {2.5f, 1}, {6.0f, 2}, {8.5f, 2}, {9.0f, 3}};
  for (auto c : cases) {
    player->ChangeTime(c.time);
    EXPECT_EQ(controller->GetGameStarByNotePass(0), c.stars) << c.time;
  }
}

TEST_F(MusicControllerTest, VocalNotesAreSungAndMuteTheVocalTrack) {
  Singer hero, op;
  host.withMap = true;
  host.withVoice = true;
  host.map.hasVoicePlayer = true;
  host.map.myPlayer = &hero;
  host.map.opPlayer = &op;
  // At 120 a beat lasts 0.5 s, so the hero's note of 5 s is cut to 1.0 s. The duet's length of -1
  // becomes 0, and both singers still get the note.
  host.map.voiceBpmMaxTime = 2;  // two beats at most
  host.chart.chartBpm = 120;
  BoxBaseData heroNote = Note(0.5f, 5.0f);
  heroNote.isHeroVoice = true;
  BoxBaseData duet = Note(1.0f, -1.0f);
  duet.isHeroVoice = duet.isOpVoice = true;
  host.voiceChart.boxes = {heroNote, duet};
  clip = testing::MakeClip("clip", 4);
  host.map.musicInst = Ref<AudioClip>(clip.get());
  controller->Init(song, &host);
  controller->LoadMusic(song);
  // Past both voice notes, at 0.5 and 1.0, so each has been sung by the time the lengths are read.
  RunUntil([this] { return controller->GetCurrentTimePlay() > 1.2f; }, 200);
  ASSERT_EQ(hero.sungLengths.size(), 2u);
  EXPECT_FLOAT_EQ(hero.sungLengths[0], 1.0f) << "capped at 2 beats of 0.5 s";
  EXPECT_FLOAT_EQ(hero.sungLengths[1], 0.0f);
  ASSERT_EQ(op.sungLengths.size(), 1u);
  EXPECT_TRUE(controller->voiceData->boxes[0].isGenerate);
  EXPECT_FLOAT_EQ(player->voiceSource->volume, 0.0f);
}

TEST_F(MusicControllerTest, DisposeUnsubscribes) {
  controller->Init(song, &host);
  auto c = testing::MakeClip("x", 1);
  controller->LoadMusic(song);
  controller->Dispose();
  // The clip goes straight to the player after Dispose. A controller still subscribed to the
  // player would take it as its own music and become ready.
  player->LoadSongAudio(&song, c.get());
  EXPECT_FALSE(controller->CanStartGame());
}

TEST_F(MusicControllerTest, SimulatorRunsTheChartOnItsOwnClock) {
  auto* sim = Create("Sim")->AddComponent<CharacterSimulatorMusicController>();
  // The host must drive the simulator here; left alone, it would start the fixture's controller
  // instead.
  host.controller = sim;
  host.chart.boxes = {Note(1.0f), Note(95.0f, 2.0f)};
  sim->Init(song, &host);
  // One second after the end of the last note: 95 + 2 + 1. Without notes only that second remains,
  // as the last check shows.
  EXPECT_FLOAT_EQ(sim->totalTimePlay, 98.0f);
  sim->LoadMusic(song);
  // Ready at once, with no frame run and no audio given.
  EXPECT_TRUE(sim->CanStartGame());
  EXPECT_TRUE(sim->isSimulating);
  RunFrames(6);
  // Six frames of 1/60 s. While paused, the ten frames further down add nothing.
  EXPECT_NEAR(sim->GetCurrentTimePlay(), 0.1f, 1e-4f);
  sim->PauseMusic();
  RunFrames(10);
  EXPECT_NEAR(sim->GetCurrentTimePlay(), 0.1f, 1e-4f);
  sim->SetTimePlayMusic(30);
  EXPECT_FLOAT_EQ(sim->GetCurrentTimePlay(), 30.0f);
  // Standing at the total time is not enough: the end is reported only once the clock plays again
  // and a frame has run.
  sim->SetTimePlayMusic(98.0f);
  EXPECT_FALSE(sim->CheckEndSong());
  sim->PlayMusic();
  RunFrame();
  EXPECT_TRUE(sim->CheckEndSong());

  host.chart.boxes.clear();
  sim->Init(song, &host);
  EXPECT_FLOAT_EQ(sim->totalTimePlay, 1.0f);
}

}  // namespace
}  // namespace game
