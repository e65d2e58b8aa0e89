/*
 * Checks that charts can be written as JSON text, saved, and loaded again, both by the chart
 * loader and by the reader used in play. The writer puts an empty lead-in section before the real
 * ones and works on its own text without changing the record. Loading is asynchronous, so the
 * fixture pumps the file tasks and the main thread until the load is done. Failures come back as
 * false from a save and as an error text from a load.
 */
#include <filesystem>
#include <fstream>

#include "content/charts/ChartFileData.h"
#include "content/charts/ChartFileWriter.h"
#include "core/play/chart/LevelData.h"
#include "engine/files/File.h"
#include "engine/files/FileTask.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/threads/MainThread.h"

namespace game {
namespace {

// sectionNotes is optional and has to be created before notes are added. A Note without it counts
// as broken, which the failed-save test relies on.
Note Section(int bpm, bool player, std::vector<SectionNote> notes) {
  Note s;
  s.bpm = bpm;
  s.mustHitSection = player;
  s.lengthInSteps = 16.0;
  s.sectionNotes.emplace();
  for (const auto& n : notes) s.sectionNotes->AddNote(n);
  return s;
}

// The values are picked to show what writing changes: names with blanks, and times and lengths
// with fractions.
ChartFileData Sample() {
  ChartFileData c;
  c.song = "My Song";
  c.speed = 1.5f;
  c.needsVoices = true;
  c.player1 = "hero";
  c.player2 = "big rival";
  c.notes = {Section(150, true, {{1000.7, 2, 250.9}, {2000, 5, 0.5}})};
  return c;
}

class ChartFileTest : public engine::EngineTest {
 protected:
  // The load needs both background file work and a hand-over on the main thread, so each round
  // waits for the first and then runs the second. The loop stops after 100 rounds, so a load that
  // hangs fails the test instead of blocking it.
  std::shared_ptr<ChartLoad> LoadNow(const std::string& path) {
    auto load = ChartFileData::Load(path);
    for (int i = 0; i < 100 && !load->isDone(); ++i) {
      engine::FileTasks::WaitIdle();
      engine::MainThread::Drain();
    }
    EXPECT_TRUE(load->isDone());
    return load;
  }
  std::string Path(const std::string& name) { return dataDir() + "/" + name; }
};

TEST_F(ChartFileTest, WriterTextHasTheLeadInSectionTwiceTheNotesAndNoBlanks) {
  const std::string section =
      R"({"lengthInSteps":16,"bpm":150,"changeBPM":false,"mustHitSection":true,"typeOfSection":0,"sectionNotes":)";
  // The lead-in repeats the first section's settings with an empty note list. Fractions are cut
  // off, not rounded: 1000.7 becomes 1000, 250.9 becomes 250 and 0.5 becomes 0.
  const std::string notes = "[" + section + "[]}," + section + "[[1000,2,250],[2000,5,0]]}]";
  // The "sections" count of 1 leaves the lead-in out, although it is in the list. The same list is
  // written inside "song" and again beside it.
  EXPECT_EQ(ChartFileWriter(Sample()).BuildText(),
            R"({"song":{"song":"MySong","player1":"hero","player2":"bigrival","needsVoices":true,"sectionLengths":[],)"
            R"("sections":1,"notes":)" +
                notes + R"(,"bpm":150,"speed":1.5},"notes":)" + notes + "}");
}

TEST_F(ChartFileTest, SavedFileReadsBackThroughTheLoaderAndTheChartReader) {
  ChartFileData chart = Sample();
  chart.notes.push_back(Section(120, false, {{3000, 1, 0}}));
  chart.notes.back().changeBPM = true;
  chart.notes.back().typeOfSection = 1;
  ChartFileWriter writer(chart);
  ASSERT_TRUE(writer.Save(Path("out.json")));
  EXPECT_EQ(writer.GetChart().song, "My Song") << "the record is not changed";

  auto load = LoadNow(Path("out.json"));
  // The result is an optional inside the load object; load is kept in a variable so that the
  // reference taken below stays valid.
  ASSERT_TRUE(load->result().has_value()) << load->error();
  const ChartFileData& back = *load->result();
  EXPECT_EQ(back.song, "MySong");
  ASSERT_EQ(back.notes.size(), 3u) << "the lead-in section comes back too";
  EXPECT_EQ(back.notes[0].lengthInSteps, 16);
  EXPECT_TRUE(back.notes[0].sectionNotes->notes.empty());
  EXPECT_TRUE(back.notes[1].mustHitSection);
  ASSERT_EQ(back.notes[1].sectionNotes->notes.size(), 2u);
  EXPECT_EQ(back.notes[1].sectionNotes->notes[0].time, 1000);
  EXPECT_EQ(back.notes[1].sectionNotes->notes[0].lane, 2);
  EXPECT_EQ(back.notes[1].sectionNotes->notes[0].length, 250);
  EXPECT_EQ(back.notes[2].bpm, 120);
  EXPECT_TRUE(back.notes[2].changeBPM);
  EXPECT_FALSE(back.notes[2].mustHitSection);
  EXPECT_EQ(back.notes[2].typeOfSection, 1);

  // The play's chart reader takes the same file.
  LevelData* level = Create("Music")->AddComponent<LevelData>();
  engine::TextAsset asset;
  asset.name = "out";
  asset.text = *engine::File::ReadAllText(Path("out.json"));
  // This reader differs from the loader: it puts the song name in lower case and turns
  // milliseconds into seconds, so 1000 becomes 1.0 and 250 becomes 0.25.
  ASSERT_TRUE(level->Init(&asset));
  EXPECT_EQ(level->bpm, 150);
  EXPECT_EQ(level->level->song.song, "mysong");
  // Two notes from the first real section and one from the second; the lead-in adds none.
  ASSERT_EQ(level->boxes.size(), 3u);
  EXPECT_FLOAT_EQ(level->boxes[0].start_time, 1.0f);
  EXPECT_FLOAT_EQ(level->boxes[0].length, 0.25f);
  EXPECT_TRUE(level->boxes[0].mustHitSection);
  EXPECT_FALSE(level->boxes[2].mustHitSection);
  ASSERT_EQ(level->listBPMChanged.size(), 2u) << "a change at the third section";
  EXPECT_EQ(level->listBPMChanged[1].toBpm, 120);
}

TEST_F(ChartFileTest, FailedSavesWriteNothingAndSaySo) {
  // An existing file is the real test here: a refused chart must be turned down before the target
  // is opened for writing, or the old text would be lost.
  engine::File::WriteAllText(Path("keep.json"), "old");
  ChartFileData noSections = Sample();
  noSections.notes.clear();
  ChartFileData noList = Sample();
  noList.notes.push_back(Note());
  engine::LogCapture log;
  EXPECT_FALSE(ChartFileWriter(noSections).Save(Path("keep.json")));
  EXPECT_FALSE(ChartFileWriter(noList).Save(Path("keep.json")));
  // A missing folder is an error and is not created on the way.
  EXPECT_FALSE(ChartFileWriter(Sample()).Save(Path("missing/folder/x.json")));
  EXPECT_EQ(engine::File::ReadAllText(Path("keep.json")), "old");
  EXPECT_FALSE(std::filesystem::exists(Path("missing")));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST_F(ChartFileTest, LoaderReadsOlderFilesAndSkipsShortEntries) {
  std::string text =
      R"({"song":"Old","notes":[{"lengthInSteps":12.9,"bpm":90,"changeBPM":false,"mustHitSelection":true,)"
      R"("typeOfSection":0,"sectionNotes":[[100,1],[200,2,30,"tag",61],[300,3,0.5]]}]})";
  // Position 5 falls between the "n" and the "g" of the first key, so "song" is only recognised if
  // zero bytes are removed before parsing.
  text.insert(text.begin() + 5, '\0');
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // load starts. Binary mode and the string's own length carry the zero byte through.
  std::ofstream(Path("old.json"), std::ios::binary) << text;
  auto load = LoadNow(Path("old.json"));
  ASSERT_TRUE(load->result().has_value()) << load->error();
  const auto& sections = load->result()->notes;
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_DOUBLE_EQ(sections[0].lengthInSteps, 12.9);
  // The older key "mustHitSelection" is accepted in place of "mustHitSection".
  EXPECT_TRUE(sections[0].mustHitSection);
  // The entry [100,1] has no length and is skipped, so index 0 is the note at 200. Items after the
  // third, here "tag" and 61, are ignored.
  ASSERT_EQ(sections[0].sectionNotes->notes.size(), 2u);
  EXPECT_EQ(sections[0].sectionNotes->notes[0].lane, 2);
  EXPECT_DOUBLE_EQ(sections[0].sectionNotes->notes[1].length, 0.5);
  EXPECT_EQ(load->result()->speed, 0.0f) << "only the name and the sections are read";
}

TEST_F(ChartFileTest, LoaderFailuresCarryTheirReason) {
  EXPECT_EQ(LoadNow(Path("none.json"))->error(), "File not found");
  struct Case {
    const char* name;
    std::string text;
  };
  // The deeply nested text has matching brackets, so it is the depth of 100000 that must be
  // refused, before recursion can use up the stack. The last row has all its keys but a text where
  // a number belongs.
  const Case cases[] = {
      {"not JSON", R"({"song":"a","notes":[)"},
      {"nested too deep", R"({"song":"a","notes":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
      {"not an object", R"([1,2])"},
      {"no notes", R"({"song":"a"})"},
      {"section key missing", R"({"song":"a","notes":[{"bpm":1}]})"},
      {"wrong kind", R"({"song":"a","notes":[{"lengthInSteps":"x","bpm":1,"changeBPM":false,)"
                     R"("mustHitSection":true,"typeOfSection":0,"sectionNotes":[]}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::File::WriteAllText(Path("bad.json"), c.text);
    auto load = LoadNow(Path("bad.json"));
    // Only the presence of a reason is checked, not its wording, so parser messages may change
    // freely.
    EXPECT_TRUE(load->failed());
    EXPECT_FALSE(load->error().empty());
  }
}

}  // namespace
}  // namespace game
