// The hop chart in both formats: the notes and sides read, long notes cut
// into pieces, the list ordered and linked in time, and every text that does
// not read refused whole.
#include "modes/bounceway/BouncewayLevelData.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/config/GameConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// Each test hands one or more chart texts to Read, which puts a new BouncewayLevelData on an
// object, runs Init and leaves the component in chart. Assertions then look at both the returned
// result and the component's fields, so a text has to be read before chart is used. Sections
// supplies the JSON around bare note entries for tests that care only about cutting, ordering or
// rejection, while the others write the whole chart out.
class BouncewayLevelDataTest : public engine::EngineTest {
 protected:
  // Every call builds another component, so a test that loops over texts can't pass on notes left
  // from an earlier one. The asset lives only for this call; the checks afterwards use data held
  // by the component.
  ChartReadResult Read(const std::string& text) {
    chart = Create("Chart")->AddComponent<BouncewayLevelData>();
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = "hop";
    asset->text = text;
    return chart->Init(asset.get());
  }
  // A section chart of one section of the player's notes [time ms, id, length ms].
  static std::string Sections(const std::string& notes) {
    return R"({"song":{"song":"Hop","bpm":120,"notes":[{"mustHitSection":true,"sectionNotes":[)" + notes + "]}]}}";
  }
  BouncewayLevelData* chart = nullptr;
};

TEST_F(BouncewayLevelDataTest, CompactChartExpandsItsShortKeysAndReadsEveryNoteValue) {
  // "q1" is no key of the hop charts: it stays as written and names no tag.
  const ChartReadResult r =
      Read(R"({"c1":3,"e1":4,"bpm":150,"speed_offset":2.5,"g1":[{"o1":[)"
           R"({"x":{"h1":2,"b1":1.5,"f1":true,"n1":0,"note_tag":"pal"},"y":{"h1":-1,"b1":1.6,"f1":true,"n1":0}},)"
           R"({"z":{"h1":7,"b1":0.5,"f1":"false","n1":0,"q1":"rival"}}]}]})");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(chart->minLength, 3);
  // The count comes from the chart's own e1 value, not from counting: the text holds just three
  // notes.
  EXPECT_EQ(chart->numNote, 4);
  EXPECT_EQ(chart->bpm, 150);
  EXPECT_FLOAT_EQ(chart->offsetSpeed, 2.5f) << "read unscaled";
  ASSERT_EQ(chart->listNotesData.size(), 2u) << "the negative id is skipped";
  // Order follows time, not place in the text: the note at 0.5 is written last, in the second
  // group, yet comes before the one at 1.5.
  const BouncewayNoteData& first = chart->listNotesData[0];
  EXPECT_FLOAT_EQ(first.startTime, 0.5f);
  EXPECT_EQ(first.noteId, 7);
  // The side was given as the string "false", which has to count as false just as a bare boolean
  // would.
  EXPECT_FALSE(first.mustHit);
  EXPECT_EQ(first.tag, "");
  EXPECT_EQ(chart->listNotesData[1].tag, "pal");
  EXPECT_TRUE(chart->listNotesData[1].mustHit);
  EXPECT_EQ(chart->listNotesData[1].kind, 1);
}

TEST_F(BouncewayLevelDataTest, SectionChartReadsSidesTagsSpeedAndTheSongName) {
  const ChartReadResult r = Read(R"({"song":{"song":"My Song","bpm":140.9,"speed":1.2,"partner":"pal","notes":[)"
                                 R"({"mustHitSection":false,"sectionNotes":[[2000,1,0],[1000,5,0,"rival"]]},)"
                                 R"({"mustHitSection":true,"sectionNotes":[[1500,-1,0],[3000,2,0]]}]}})");
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_TRUE(chart->level);
  // The name is normalised on reading: lower case, with a dash for the space.
  EXPECT_EQ(chart->level->song.song, "my-song");
  EXPECT_EQ(chart->level->song.partnerVersion.value_or(""), "pal");
  // The fraction is cut off, not rounded, or 140.9 would give 141.
  EXPECT_EQ(chart->bpm, 140);
  // Only the part of the speed above 1 becomes an offset: 1.2 leaves 0.2, scaled by the default
  // box speed.
  EXPECT_NEAR(chart->offsetSpeed, 0.2f * GameConfig::DEFAULT_BOX_SPEED, 1e-4);
  EXPECT_EQ(chart->numNote, 0) << "the base box list stays empty";
  ASSERT_EQ(chart->listNotesData.size(), 3u);
  const auto& n = chart->listNotesData;
  EXPECT_FLOAT_EQ(n[0].startTime, 1.0f);
  EXPECT_EQ(n[0].tag, "rival");
  // This note has id 5 in a section that is not the player's. The section alone sets the side; an
  // id above 3 does not flip it.
  EXPECT_FALSE(n[0].mustHit);
  EXPECT_EQ(n[1].tag, "") << "three entries: no tag";
  EXPECT_FALSE(n[1].mustHit);
  EXPECT_TRUE(n[2].mustHit);
  // Indexes are given after the negative id is dropped and the notes are sorted, so they run 0, 1,
  // 2 without gaps.
  for (size_t i = 0; i < n.size(); ++i) EXPECT_EQ(n[i].index, static_cast<int>(i));
}

TEST_F(BouncewayLevelDataTest, SectionNotesAnywhereChoosesTheSectionReader) {
  // A compact chart whose tag holds the word is read as a section chart, which finds no notes in it.
  const ChartReadResult r =
      Read(R"({"bpm":120,"g1":[{"o1":[{"x":{"h1":1,"b1":1,"f1":true,"n1":0,"note_tag":"sectionNotes"}}]}]})");
  EXPECT_EQ(r.status, ChartReadStatus::NoNotes);
  EXPECT_TRUE(chart->listNotesData.empty());
}

// A step is 0.2 s. A hold of 0.39 s is under two steps and stays whole, 0.4 s gives pieces at 0
// and 0.2, and 1 s gives five, the last at 4 x 0.2 = 0.8.
TEST_F(BouncewayLevelDataTest, LongNotesSplitAtTwoStepsIntoPiecesAStepApart) {
  struct Row {
    int lengthMs;
    size_t pieces;
    float lastOffset;
  };
  for (const Row& row : {Row{390, 1, 0}, Row{400, 2, 0.2f}, Row{1000, 5, 0.8f}}) {
    SCOPED_TRACE(row.lengthMs);
    ASSERT_TRUE(Read(Sections("[1000,3," + std::to_string(row.lengthMs) + "]")).ok());
    const auto& n = chart->listNotesData;
    ASSERT_EQ(n.size(), row.pieces);
    EXPECT_NEAR(n.back().startTime, 1.0f + row.lastOffset, 1e-5);
    for (size_t i = 0; i < n.size(); ++i) {
      EXPECT_FLOAT_EQ(n[i].length, row.lengthMs / 1000.0f) << "every piece keeps the whole length";
      EXPECT_EQ(n[i].noteId, 3);
      // An uncut note carries neither mark. In a cut one the first piece is no continuation, and
      // only the final piece is marked last.
      EXPECT_EQ(n[i].isContinuation, row.pieces > 1 && i > 0);
      EXPECT_EQ(n[i].isLastPiece, row.pieces > 1 && i + 1 == n.size());
    }
  }
}

TEST_F(BouncewayLevelDataTest, PiecesAreOrderedAmongLaterNotesAndLinkedInTimeOrder) {
  // The hold's pieces at 1.0, 1.2, 1.4 stand around the note at 1.3.
  ASSERT_TRUE(Read(Sections("[1000,0,600],[1300,1,0],[2000,2,0]")).ok());
  const auto& n = chart->listNotesData;
  ASSERT_EQ(n.size(), 5u);
  const float times[] = {1.0f, 1.2f, 1.3f, 1.4f, 2.0f};
  for (size_t i = 0; i < n.size(); ++i) {
    EXPECT_NEAR(n[i].startTime, times[i], 1e-5);
    // The links are addresses inside the vector, so they hold only while the list is neither
    // reordered nor grown after linking.
    EXPECT_EQ(n[i].previous, i > 0 ? &n[i - 1] : nullptr);
    EXPECT_EQ(n[i].next, i + 1 < n.size() ? &n[i + 1] : nullptr);
  }
  EXPECT_EQ(n[2].noteId, 1);
}

TEST_F(BouncewayLevelDataTest, SwapDataFlipsEverySide) {
  // One note of each side, so setting all sides to the same value would not pass for a flip.
  ASSERT_TRUE(Read(R"({"song":{"song":"s","bpm":120,"notes":[{"mustHitSection":true,"sectionNotes":[[0,1,0]]},)"
                   R"({"mustHitSection":false,"sectionNotes":[[500,2,0]]}]}})")
                  .ok());
  chart->SwapData();
  EXPECT_FALSE(chart->listNotesData[0].mustHit);
  EXPECT_TRUE(chart->listNotesData[1].mustHit);
}

TEST_F(BouncewayLevelDataTest, TextsThatDoNotReadFailTheLoadWithNoNotesKept) {
  struct Row {
    const char* what;
    std::string text;
  };
  // The section rows keep the word sectionNotes even where the shape is wrong, because without it
  // the text would go to the compact reader. The day-long hold is well-formed, but 86,000 s at 0.2
  // s a piece would mean 430,000 pieces.
  const Row rows[] = {
      {"not JSON", R"({"bpm":120,"g1":[)"},
      {"root not an object", "[1,2]"},
      {"tracks not an array", R"({"g1":{"o1":[]}})"},
      {"groups not an array", R"({"g1":[{"o1":{"x":{"h1":1,"b1":1}}}]})"},
      {"group neither object nor array", R"({"g1":[{"o1":[7]}]})"},
      {"a note not an object", R"({"g1":[{"o1":[[{"h1":1,"b1":1},3]]}]})"},
      {"sections not an array", R"({"song":{"song":"s","notes":{"sectionNotes":[]}}})"},
      {"section notes not an array", R"({"song":{"song":"s","notes":[{"sectionNotes":{"a":[0,1,0]}}]}})"},
      {"a section note not an array", R"({"song":{"song":"s","notes":[{"sectionNotes":[5]}]}})"},
      {"a day-long hold", Sections("[0,1,86000000]")},
      {"no notes", Sections("")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const ChartReadResult r = Read(row.text);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error.empty());
    // Some rows place a readable note before the broken entry, so this also checks that a partly
    // read list is dropped.
    EXPECT_TRUE(chart->listNotesData.empty());
  }
}

}  // namespace
}  // namespace game
