/*
 * Turns short note lists into chart JSON, lets LevelData read and prepare them, and checks the
 * marks left on the notes: thinned rows, chord main notes, turns, sorting offsets, MIDI lanes and
 * mapping rules. Reading a chart already runs the preparation, so the fixture's context and the
 * random seed have to be set before the read. Both sides end up in one list in time order, which
 * is why many tests split it by mustHitSection first. The two reference walks near the end are
 * slow, plain versions of row and chord marking that the real results are compared with note by
 * note.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/notes/NoteMappingData.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/PlaySession.h"
#include "core/stage/MapData.h"
#include "engine/math/Random.h"
#include "tests/core/play/chart/ChartFixture.h"

namespace game::test {
namespace {

// Builds a section chart with one section per side from (time ms, lane, length ms, tag) entries.
struct N {
  N(int ms_, int lane_, int lengthMs_ = 0, std::string tag_ = "")
      : ms(ms_), lane(lane_), lengthMs(lengthMs_), tag(std::move(tag_)) {}
  int ms;
  int lane;
  int lengthMs;
  std::string tag;
};

// An entry {1000, 1, 500} becomes [1000,1,500,""]. The tag is written without escaping, so test
// tags must hold no quotes or backslashes. An empty list gives an empty string, which leaves a
// valid empty array in Sides.
std::string Entries(const std::vector<N>& notes) {
  std::string out;
  for (const auto& n : notes) {
    if (!out.empty()) out += ",";
    out += "[" + std::to_string(n.ms) + "," + std::to_string(n.lane) + "," + std::to_string(n.lengthMs) + ",\"" +
           n.tag + "\"]";
  }
  return out;
}

// The player's section is written first, so where both sides have a note at one time the player's
// comes first in the sorted list. The default of 100 bpm makes a beat 0.6 s, the base of the
// window sums in the tests.
std::string Sides(const std::vector<N>& player, const std::vector<N>& opponent, int bpm = 100) {
  return R"({"song":{"bpm":)" + std::to_string(bpm) + R"(,"notes":[{"mustHitSection":true,"sectionNotes":[)" +
         Entries(player) + R"(]},{"mustHitSection":false,"sectionNotes":[)" + Entries(opponent) + "]}]}}";
}

class NotePreparationTest : public ChartTest {
 protected:
  // Init prepares the notes under the context and random state of this moment. The check is an
  // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value, so the
  // chart is returned even after a failed Init.
  LevelData* Read(const std::string& text) {
    LevelData* chart = NewChart();
    EXPECT_TRUE(chart->Init(Text("c", text)));
    return chart;
  }
  // The result follows the order of boxes, that is time order. An index matches the position in
  // the test's entry list only if that list is in time order and the other side is empty.
  static std::vector<bool> Flags(const LevelData* chart, bool BoxBaseData::*flag) {
    std::vector<bool> out;
    for (const auto& n : chart->boxes) out.push_back(n.*flag);
    return out;
  }
};

TEST_F(NotePreparationTest, CrowdedRowKeepsOneOfTheFirstTwoAndOneOfTheRest) {
  // At 100 bpm the window is 0.6 s x 0.36 = 0.216 s.
  const std::vector<N> row3 = {{1000, 0}, {1050, 1}, {1100, 2}};
  // Collects the distinct skip patterns over the seeds. Just two can occur, {false, true, false}
  // and {true, false, false}, so a size of 2 shows that both were drawn.
  std::set<std::vector<bool>> seen;
  for (int seed = 0; seed < 24; ++seed) {
    // Seeding has to come before Read, since the draws are made while the chart is read.
    engine::Random::InitState(seed);
    Playing(ChartPlayContext::kEasy);
    LevelData* chart = Read(Sides(row3, {{1000, 0}, {1050, 1}, {1100, 2}}));
    auto skip = Flags(chart, &BoxBaseData::isSkip);
    // The three player notes come first in time order with the opponent's interleaved; pick them by side.
    std::vector<bool> playerSkip;
    for (const auto& n : chart->boxes)
      if (n.mustHitSection) {
        playerSkip.push_back(n.isSkip);
        EXPECT_TRUE(n.isCombineNote);
      } else {
        EXPECT_FALSE(n.isSkip) << "the side the player does not play is left alone";
        EXPECT_FALSE(n.isCombineNote);
      }
    ASSERT_EQ(playerSkip.size(), 3u);
    EXPECT_FALSE(playerSkip[2]) << "the third note always stays";
    EXPECT_NE(playerSkip[0], playerSkip[1]) << "exactly one of the first two is dropped";
    seen.insert(playerSkip);
  }
  EXPECT_EQ(seen.size(), 2u) << "the kept one of the first two is drawn at random";

  // The same seed draws the same notes.
  engine::Random::InitState(7);
  auto first = Flags(Read(Sides(row3, {})), &BoxBaseData::isSkip);
  engine::Random::InitState(7);
  EXPECT_EQ(Flags(Read(Sides(row3, {})), &BoxBaseData::isSkip), first);
}

TEST_F(NotePreparationTest, RowOfFourKeepsTwoAndRowsOfTwoOrOtherTagsStay) {
  Playing(ChartPlayContext::kNormal);
  for (int seed = 0; seed < 12; ++seed) {
    engine::Random::InitState(seed);
    // The five notes lie within 40 ms, well inside the window, so it is the limit of four that
    // leaves the fifth out. That note then heads a row of one, which is too short to thin.
    LevelData* chart = Read(Sides({{1000, 0}, {1010, 1}, {1020, 2}, {1030, 3}, {1040, 0}}, {}));
    auto skip = Flags(chart, &BoxBaseData::isSkip);
    EXPECT_EQ(std::count(skip.begin(), skip.end(), false), 3) << "two of the first four, and the fifth";
    // With two skips in total and at most one in each pair, each pair loses exactly one note.
    EXPECT_TRUE(!skip[0] || !skip[1]);
    EXPECT_TRUE(!skip[2] || !skip[3]);
    EXPECT_FALSE(skip[4]) << "only 4 notes form a row";
    EXPECT_FALSE(chart->boxes[4].isCombineNote);
  }
  // Two notes, a note outside the window, and notes of another tag are no crowded row.
  LevelData* chart = Read(Sides({{1000, 0}, {1100, 1}, {1300, 2}, {1000, 3, 0, "x"}}, {}));
  // From 1000 ms the window ends at 1216 ms and holds two notes; from 1100 ms it ends at 1316 ms
  // and again holds two. A row needs at least three, and the "x" note stands alone.
  EXPECT_EQ(Flags(chart, &BoxBaseData::isSkip), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(Flags(chart, &BoxBaseData::isCombineNote), (std::vector<bool>{false, false, false, false}));
}

TEST_F(NotePreparationTest, RowThinningOnlyOnEasyAndNormalWithTheSettingOn) {
  // Both sides get the same notes, so a difference between them can come only from the context of
  // the case.
  const std::string text = Sides({{1000, 0}, {1050, 1}, {1100, 2}}, {{1000, 0}, {1050, 1}, {1100, 2}});
  struct Case {
    const char* name;
    bool controller;
    int difficulty;
    bool setting;
    bool swap;
    bool thinsPlayer;
    bool thinsOpponent;
  };
  const Case cases[] = {
      {"hard", true, ChartPlayContext::kHard, true, false, false, false},
      {"hell", true, ChartPlayContext::kHell, true, false, false, false},
      {"setting off", true, ChartPlayContext::kEasy, false, false, false, false},
      {"no level controller", false, ChartPlayContext::kEasy, true, false, false, false},
      {"swapped sides", true, ChartPlayContext::kEasy, true, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from defaults, so that no switch of the case before stays set.
    context = {};
    context.hasLevelController = c.controller;
    context.gameDifficultMode = c.difficulty;
    context.isCombineNote = c.setting;
    context.isSwapCharacter = c.swap;
    LevelData* chart = Read(text);
    bool player = false, opponent = false;
    // The conditional picks the variable of the note's side and ORs the flag into it.
    // isCombineNote is set on kept and dropped notes of a row alike, so the result does not depend
    // on the draw and no seed is needed.
    for (const auto& n : chart->boxes) (n.mustHitSection ? player : opponent) |= n.isCombineNote;
    EXPECT_EQ(player, c.thinsPlayer);
    EXPECT_EQ(opponent, c.thinsOpponent);
  }
}

TEST_F(NotePreparationTest, WithoutAProviderThePlaySessionAndStoredSettingsAreRead) {
  // With a provider set, Current would not have to look at the session or the stored settings this
  // test is about.
  ChartPlayContext::provider = nullptr;
  EXPECT_TRUE(ChartPlayContext::Current(nullptr).isCombineNote);
  // The flag is true before this line with nothing stored by the test, so the stored 0 is what
  // turns it off.
  engine::Settings::SetInt("is_combine_note", 0);
  engine::Settings::SetInt("multi_note_hit_effect", 0);
  EXPECT_FALSE(ChartPlayContext::Current(nullptr).isCombineNote);
  EXPECT_FALSE(ChartPlayContext::Current(nullptr).multiNoteHitEffectEnable);
  EXPECT_FALSE(ChartPlayContext::Current(nullptr).hasLevelController);

  LevelController* level = Create("Level")->AddComponent<LevelController>();
  EXPECT_FALSE(ChartPlayContext::Current(nullptr).hasLevelController) << "a level no session names is not read";
  const PlaySession session(level);
  level->gameDifficultMode = LevelController::Difficulty::hell;
  level->isSwapCharacter = true;
  level->gameMode = LevelController::GameMode::Food;
  // This is a copy of the values at the time of the call. The later change to gameMode is seen
  // only because Current is called again.
  ChartPlayContext c = ChartPlayContext::Current(&session);
  EXPECT_TRUE(c.hasLevelController);
  EXPECT_EQ(c.gameDifficultMode, ChartPlayContext::kHell);
  EXPECT_TRUE(c.isSwapCharacter);
  EXPECT_TRUE(c.isIgnoreSubCharacter);
  EXPECT_FALSE(c.isCharacterTestMode);
  level->gameMode = LevelController::GameMode::CharacterTest;
  EXPECT_TRUE(ChartPlayContext::Current(&session).isCharacterTestMode);
}

TEST_F(NotePreparationTest, ChordMainNoteIsTheOneThatEndsLast) {
  // Row thinning is off on hard, so the three notes at 1000 ms all reach the chord marking
  // unskipped.
  Playing(ChartPlayContext::kHard);
  // A chord of lengths 0, 500 and 200 ms; 50 ms apart still one chord, 100 ms apart not.
  LevelData* chart = Read(Sides(
      {{1000, 0}, {1000, 1, 500}, {1000, 2, 200}, {3000, 0}, {3050, 1, 100}, {5000, 0, 300}, {5100, 1}}, {{1000, 3}}));
  // Pairs of length in seconds and main flag, in time order. The chord at 1 s ends at 1.0, 1.5 and
  // 1.2 s, so its second note is main. The notes at 3.0 and 3.05 s end at 3.0 and 3.15 s, so the
  // later one is.
  std::vector<std::pair<float, bool>> main;
  for (const auto& n : chart->boxes)
    if (n.mustHitSection) main.emplace_back(n.length, n.isMainNote);
  EXPECT_EQ(main, (std::vector<std::pair<float, bool>>{
                      {0, false}, {0.5f, true}, {0.2f, false}, {0, false}, {0.1f, true}, {0.3f, true}, {0, true}}));
  for (const auto& n : chart->boxes) {
    if (!n.mustHitSection) {
      EXPECT_TRUE(n.isMainNote) << "another side is another chord";
    }
  }

  // Equal end times: the first in list order; a skipped note stays main and takes no part.
  for (auto& n : chart->boxes) n.isSkip = false;
  // The first note was marked false in the list above. It turns true again because the marking
  // first resets the notes to main and a skipped note then joins no chord that could demote it.
  chart->boxes[0].isSkip = true;
  chart->SetupNoteMainOrSub();
  EXPECT_TRUE(chart->boxes[0].isMainNote);
}

TEST_F(NotePreparationTest, MainNoteMarkingNeedsTheSettingAControllerAndNoFoodMode) {
  const std::string text = Sides({{1000, 0}, {1000, 1, 500}}, {});
  struct Case {
    const char* name;
    bool controller;
    bool food;
    bool setting;
    std::vector<bool> main;
  };
  // The notes end at 1.0 and 1.5 s, so marking the chord gives {false, true}. With the setting off
  // the false set by hand is overwritten with true. In food mode or without a controller it stays,
  // next to the second note's untouched true.
  const Case cases[] = {
      {"on", true, false, true, {false, true}},
      {"setting off marks every note main", true, false, false, {true, true}},
      {"food mode leaves the notes as they are", true, true, true, {false, true}},
      {"no level controller", false, false, true, {false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    context = {};
    context.hasLevelController = c.controller;
    context.isIgnoreSubCharacter = c.food;
    context.multiNoteHitEffectEnable = c.setting;
    LevelData* chart = Read(text);
    // A note left false by an earlier run shows whether the pass ran at all.
    chart->boxes[0].isMainNote = false;
    chart->SetupNoteMainOrSub();
    EXPECT_EQ(Flags(chart, &BoxBaseData::isMainNote), c.main);
  }
}

TEST_F(NotePreparationTest, TurnsSplitEachSideAtGapsOverTwoSeconds) {
  // The player's gaps are 1.0, 2.5 and 2.0 s, so a new turn starts at 3.5 s. Measured over both
  // sides together, that note would follow the opponent's 3.0 s note by just 0.5 s and no turn
  // would split.
  LevelData* chart = Read(Sides({{0, 0}, {1000, 1}, {3500, 2}, {5500, 3}}, {{0, 0}, {1000, 1}, {2500, 2}, {3000, 3}}));
  std::vector<std::pair<int, bool>> player, opponent;
  for (const auto& n : chart->boxes)
    (n.mustHitSection ? player : opponent).emplace_back(n.turnIndex, n.isLastNoteOfTurn);
  EXPECT_EQ(player, (std::vector<std::pair<int, bool>>{{0, false}, {0, true}, {1, false}, {1, true}}))
      << "a gap of exactly 2 s is no new turn";
  EXPECT_EQ(opponent, (std::vector<std::pair<int, bool>>{{0, false}, {0, false}, {0, false}, {0, true}}));
}

TEST_F(NotePreparationTest, OverlappingNotesOfALaneCountUpTowardsTheEarlier) {
  // Lane 1 player notes 0.3 s apart (1.2 units at speed 4), then a 0.5 s gap (2.0 units).
  LevelData* chart = Read(Sides({{0, 0}, {1000, 1}, {1300, 5}, {1600, 1}, {2100, 1}}, {{1300, 1}}));
  // The argument turns seconds into distance: 0.3 s x 4 = 1.2 units overlaps, 0.5 s x 4 = 2.0
  // units does not.
  chart->CalculateOffsetSortingOrderForEachNote(4.0f);
  std::vector<int> player;
  for (const auto& n : chart->boxes)
    if (n.mustHitSection) player.push_back(n.offsetSortingOrder);
  // Lane 5 counts as lane 1 here, so the notes at 1.0, 1.3 and 1.6 s form a chain numbered 2, 1, 0
  // from its end. The opponent's note at 1.3 s adds nothing to it.
  EXPECT_EQ(player, (std::vector<int>{0, 2, 1, 0, 0}));
  for (size_t i = 0; i < chart->boxes.size(); ++i)
    EXPECT_EQ(chart->boxes[i].offsetSortingOrder, chart->NotesAsRead()[i].offsetSortingOrder);
}

TEST_F(NotePreparationTest, NotesByTagAndMeanGap) {
  LevelData* chart = Read(Sides({{0, 0, 0, "a"}, {1000, 1}, {1500, 2, 0, "a"}, {4000, -1, 0, "a"}}, {}));
  // The pointers lead into chart->boxes, so they hold only while that vector is neither resized
  // nor replaced.
  std::vector<BoxBaseData*> all;
  for (auto& n : chart->boxes) all.push_back(&n);
  // The search starts at index 1 and passes over the untagged note there, leaving the "a" notes at
  // 1.5 and 4.0 s. The last argument limits how many are returned, a start beyond the end gives
  // none, and tags are case-sensitive.
  auto tagged = LevelData::GetNextBoxsByTag(all, "a", 1, 4);
  ASSERT_EQ(tagged.size(), 2u);
  EXPECT_FLOAT_EQ(tagged[0]->start_time, 1.5f);
  EXPECT_EQ(LevelData::GetNextBoxsByTag(all, "a", 0, 1).size(), 1u);
  EXPECT_TRUE(LevelData::GetNextBoxsByTag(all, "a", 9, 4).empty());
  EXPECT_TRUE(LevelData::GetNextBoxsByTag(all, "A", 0, 4).empty());

  // Pairs with a note without lane are left out: (1.0 + 0.5) / 2.
  ASSERT_TRUE(chart->CalculateAvarageTimeBetweenTwoNote().has_value());
  EXPECT_FLOAT_EQ(*chart->CalculateAvarageTimeBetweenTwoNote(), 0.75f);
  LevelData* single = Read(Sides({{0, 1}}, {}));
  EXPECT_FALSE(single->CalculateAvarageTimeBetweenTwoNote().has_value()) << "no 0 / 0";
}

TEST_F(NotePreparationTest, LanesAndAveragePitchFromMidi) {
  // The fifth value of an entry is the pitch. The second section has no mustHitSection key, and
  // its notes count for the opponent.
  LevelData* chart = Read(R"({"song":{"bpm":100,"notes":[{"mustHitSection":true,"sectionNotes":[
      [0,0,0,"",62],[100,0,0,"",65]]},{"sectionNotes":[[200,0,0,"",-3],[300,0,0,"",50]]}]}})");
  chart->CaculateMidi();
  std::vector<int> lanes;
  for (const auto& n : chart->boxes) lanes.push_back(n.note_id);
  // The lane is the pitch modulo 4: 62 gives 2, 65 gives 1, -3 stays -3 and 50 gives 2. The
  // player's mean (62 + 65) / 2 = 63.5 is cut to 63.
  EXPECT_EQ(lanes, (std::vector<int>{2, 1, -3, 2})) << "the remainder keeps the sign";
  EXPECT_EQ(chart->averageHeroMidi, 63);
  EXPECT_EQ(chart->averageOpMidi, 23) << "47 / 2 toward zero";
  EXPECT_EQ(chart->heroMidiNoteCount, 2);
  EXPECT_EQ(chart->opMidiNoteCount, 2);

  // A pitch can be any int: the mean of the largest and 503 does not overflow.
  LevelData* loud = Read(R"({"song":{"bpm":100,"notes":[{"mustHitSection":true,"sectionNotes":[
      [0,0,0,"",2147483647],[100,0,0,"",503]]}]}})");
  loud->CaculateMidi();
  // The sum 2147484150 is past the largest 32-bit int, so it has to be built in a wider type
  // before it is halved.
  EXPECT_EQ(loud->averageHeroMidi, 1073742075);
}

TEST_F(NotePreparationTest, MappingRulesMatchTheUnmappedNotesOfNotYetReleasedNotes) {
  // The map is handed a plain pointer taken from this shared pointer, which therefore has to live
  // until the last ProcessData call.
  auto mapping = std::make_shared<NoteMappingData>();
  NoteMappingItem toLane3;
  toLane3.id = 1;
  toLane3.mappingId = 3;
  toLane3.mappingTag = "x";
  toLane3.noteType = 2;
  NoteMappingItem skipTagged;
  skipTagged.id = NoteMappingData::ID_FOR_ALL_NOTE;
  skipTagged.tag = "x";
  skipTagged.mappingId = NoteMappingData::ID_FOR_ALL_NOTE;
  skipTagged.mappingTag = "x";
  skipTagged.mappingNoteType = -1;
  mapping->list = {toLane3, skipTagged};
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->noteMappingData = mapping.get();
  map->noteDatas = {Text("n", Sides({{0, 1}, {1000, 1}}, {{500, 1}}))};

  LevelData* chart = NewChart();
  ASSERT_TRUE(chart->Init("s", "s", map));
  // In time order these are the player's note at 0 s, the opponent's at 0.5 s and the player's at
  // 1 s.
  ASSERT_EQ(chart->boxes.size(), 3u);
  // The rewritten tag "x" does not make the skip rule apply: rules see the unmapped note.
  EXPECT_EQ(chart->boxes[0].note_id, 3);
  EXPECT_EQ(chart->boxes[0].note_tag, "x");
  EXPECT_FALSE(chart->boxes[0].isSkip);
  EXPECT_TRUE(chart->boxes[0].isMapped);
  ASSERT_TRUE(chart->boxes[0].mappingItem != nullptr);
  EXPECT_EQ(chart->boxes[0].mappingItem->mappingId, 3);
  EXPECT_EQ(chart->boxes[1].note_id, 1) << "opponent note: the player-only rule does not match";
  EXPECT_FALSE(chart->boxes[1].isMapped);
  // The list as read keeps lane 1, which is what lets a later run match rules against unmapped
  // notes.
  EXPECT_EQ(chart->boxesOriginal[0].note_id, 1);

  // Run-time rules come first; released notes keep their mapping.
  NoteMappingItem runtime;
  runtime.id = 1;
  runtime.mappingId = 0;
  mapping->listRuntime = {runtime};
  // Marks the player's second note as released, so the next run must leave it on lane 3 from the
  // first mapping.
  chart->boxes[2].isGenerate = true;
  chart->ProcessData();
  // The note now stands on lane 3, yet the rule for lane 1 applies, because matching starts from
  // the unmapped note. The run-time rule sets no note type and so reaches the opponent's note too.
  EXPECT_EQ(chart->boxes[0].note_id, 0);
  EXPECT_EQ(chart->boxes[1].note_id, 0);
  EXPECT_EQ(chart->boxes[2].note_id, 3) << "already released";
}

// The walks the preparation made before rows and chords were indexed by tag:
// every later note searched for each row, every note tested for each chord.
void ReferenceRows(const LevelData& chart, std::vector<BoxBaseData>& boxes, bool playerSide) {
  // Pointers let the marks land in boxes itself. List order is kept, since it decides which rows
  // form first and thus which draw each row gets.
  std::vector<BoxBaseData*> candidates;
  for (auto& n : boxes)
    if (!n.isGenerate && n.mustHitSection == playerSide) candidates.push_back(&n);
  for (size_t k = 0; k < candidates.size(); ++k) {
    BoxBaseData& head = *candidates[k];
    // A note that already belongs to a row heads no other one. It can still be collected by a
    // later head if it was not skipped, which matters for lists out of time order.
    if (head.isGenerate || head.isSkip || head.isCombineNote) continue;
    float window = 60.0f / chart.BpmByTime(head.start_time) * GameConfig::NUM_BEAT_COMBINE_NOTE;
    std::vector<BoxBaseData*> row;
    // Takes up to four notes of the head's tag from the head onwards, then filters them by time.
    // The window reaches back as well, because a later entry of an unsorted list can be earlier in
    // time.
    for (BoxBaseData* n : LevelData::GetNextBoxsByTag(candidates, head.note_tag, static_cast<int>(k), 4))
      if (!n->isSkip && n->start_time >= head.start_time - window && n->start_time <= head.start_time + window)
        row.push_back(n);
    if (row.size() <= 2) continue;
    int count = static_cast<int>(row.size());
    // The upper bound is exclusive, so this keeps index 0 or 1 and the next draw keeps 2 or, in a
    // row of four, 3. The order and number of draws must match the tested code, or later rows
    // would differ under the same seed.
    int keepA = engine::Random::Range(0, 2);
    int keepB = engine::Random::Range(2, count);
    while (keepB == keepA) keepB = engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
      if (i != keepA && i != keepB) row[i]->isSkip = true;
      row[i]->isCombineNote = true;
    }
  }
}

void ReferenceChords(std::vector<BoxBaseData>& boxes) {
  const float window = GameConfig::MIN_TIME_SHOW_MULTI_NOTE_HIT_FADE_EFFECT;
  // Starting from true lets the walk below treat a false as "already demoted by an earlier chord".
  for (auto& n : boxes) n.isMainNote = true;
  for (auto& head : boxes) {
    if (!head.isMainNote) continue;
    const float lo = head.start_time - window, hi = head.start_time + window;
    std::vector<BoxBaseData*> chord;
    BoxBaseData* main = nullptr;
    for (auto& n : boxes) {
      if (n.start_time < lo || n.start_time > hi) continue;
      // A skipped note can still be the head and gather its neighbours, but it never enters the
      // chord and so stays main itself.
      if (n.isSkip || n.mustHitSection != head.mustHitSection || n.note_tag != head.note_tag) continue;
      chord.push_back(&n);
      // The strict comparison keeps the first note in list order when two end at the same time.
      if (!main || n.end_time() > main->end_time()) main = &n;
    }
    // Each chord member is written, not just the losers, so a note demoted by an earlier chord can
    // become main again here.
    for (BoxBaseData* n : chord) n->isMainNote = n == main;
  }
}

TEST_F(NotePreparationTest, IndexedRowsAndChordsMarkWhatTheFullWalksMarked) {
  uint32_t state = 1;
  // A small generator of its own, giving 0 to below - 1, so building the cases takes no draws from
  // engine::Random. The unsigned arithmetic wraps by definition, which keeps the cases the same
  // from run to run.
  auto next = [&](uint32_t below) { return (state = state * 1103515245u + 12345u) / 65536u % below; };
  // Notes on a coarse grid, so rows and chords form; tags drawn from `tags` kinds ("t<i>" for each its own).
  auto notes = [&](int count, int tags, int stepMs) {
    std::vector<N> out;
    for (int i = 0; i < count; ++i) {
      // With tags at 1 the first draw is 0 every time and all tags are empty. With 3, about a
      // third are empty and the rest are k0 to k2.
      std::string tag = tags == 0 ? "t" + std::to_string(i) : (next(tags) == 0 ? "" : "k" + std::to_string(next(tags)));
      out.push_back({static_cast<int>(next(static_cast<uint32_t>(count)) * stepMs), static_cast<int>(next(4)),
                     static_cast<int>(next(3) * 100), tag});
    }
    return out;
  };
  struct Case {
    const char* name;
    std::vector<N> player, opponent;
    bool swap = false;
    bool shuffled = false;
  };
  std::vector<Case> cases;
  cases.push_back({"a tag for every note", notes(300, 0, 20), notes(100, 0, 20)});
  cases.push_back({"three tags, crowded", notes(300, 3, 10), notes(200, 3, 10)});
  cases.push_back({"one tag, very crowded", notes(300, 1, 5), {}});
  cases.push_back({"the other side plays", notes(200, 2, 10), notes(200, 2, 10), true});
  cases.push_back({"a list out of time order", notes(300, 3, 10), notes(200, 3, 10), false, true});

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Playing(ChartPlayContext::kEasy, c.swap);
    // Both passes are off for the first read, so raw holds notes without row or chord marks as a
    // common start for both versions.
    context.isCombineNote = false;
    context.multiNoteHitEffectEnable = false;
    LevelData* chart = Read(Sides(c.player, c.opponent));
    std::vector<BoxBaseData> raw = chart->boxes;
    // Shuffles from the back, swapping each place with one at or before it. The index-by-index
    // comparison below also relies on ProcessData leaving this order alone.
    if (c.shuffled)
      for (size_t i = raw.size(); i > 1; --i) std::swap(raw[i - 1], raw[next(static_cast<uint32_t>(i))]);

    context.isCombineNote = true;
    context.multiNoteHitEffectEnable = true;
    chart->boxes = raw;
    engine::Random::InitState(11);
    chart->ProcessData();
    std::vector<BoxBaseData> expected = raw;
    // The same seed again, right before the reference draws, so that both versions see the same
    // random sequence.
    engine::Random::InitState(11);
    // Rows come before chords because a note skipped by a row takes no part in a chord. The
    // thinned side is the opponent's when the sides are swapped.
    ReferenceRows(*chart, expected, !c.swap);
    ReferenceChords(expected);

    ASSERT_EQ(chart->boxes.size(), expected.size());
    int skipped = 0, secondary = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
      const BoxBaseData &got = chart->boxes[i], &want = expected[i];
      ASSERT_EQ(got.start_time, want.start_time) << i;
      EXPECT_EQ(got.isSkip, want.isSkip) << i;
      EXPECT_EQ(got.isCombineNote, want.isCombineNote) << i;
      EXPECT_EQ(got.isMainNote, want.isMainNote) << i;
      skipped += want.isSkip;
      secondary += !want.isMainNote;
    }
    // Rows thin and chords form wherever tags repeat.
    if (c.player.empty() || c.player[0].tag != "t0") {
      // Guards against an empty comparison: two versions that marked nothing would agree as well.
      // With a tag of its own for each note of a side, neither a row nor a chord can form.
      EXPECT_GT(skipped, 0);
      EXPECT_GT(secondary, 0);
    } else {
      EXPECT_EQ(skipped, 0);
      EXPECT_EQ(secondary, 0);
    }
  }
}

// Notes of one time keep the order the chart gives them: a chord's notes
// decide which ones a thinned row holds.
struct ChartSorting : LevelData {
  using LevelData::SortByStartTime;
};
TEST_F(NotePreparationTest, SortingByTimeKeepsTheChartOrderOfNotesAtOneTime) {
  uint32_t state = 5;
  auto next = [&] { return (state = state * 1103515245u + 12345u) / 65536u; };
  // Times drawn from few values (many ties), or written in order in chords of four.
  for (const bool inOrder : {false, true}) {
    // Covers the empty list, a single note, a short list and one long enough for heavy ties: 600
    // random notes share 40 times.
    for (int count : {0, 1, 17, 600}) {
      std::vector<BoxBaseData> notes(static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) {
        const uint32_t step = inOrder ? static_cast<uint32_t>(i / 4) : next() % 40;
        // Multiples of 0.25 are exact in a float, so notes of the same step have truly equal
        // times.
        notes[static_cast<size_t>(i)].start_time = static_cast<float>(step) * 0.25f;
        // The tag numbers the notes by their original place. Two tied notes that changed places
        // would have the same times, and only this shows it.
        notes[static_cast<size_t>(i)].note_tag = "n" + std::to_string(i);
      }
      std::vector<BoxBaseData> expected = notes;
      std::stable_sort(expected.begin(), expected.end(),
                       [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; });
      ChartSorting::SortByStartTime(notes);
      ASSERT_EQ(notes.size(), expected.size());
      for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ(notes[i].note_tag, expected[i].note_tag) << (inOrder ? "in order " : "") << count << " @" << i;
    }
  }
}

TEST_F(NotePreparationTest, WorkingCopiesStartTheirPlayMarksAfresh) {
  BoxBaseData original;
  original.note_id = 4;
  original.note_tag = "t";
  original.isSkip = true;
  original.isMainNote = false;
  original.offsetSortingOrder = 3;
  original.isCombineNote = true;
  original.turnIndex = 5;
  original.isLastNoteOfTurn = true;
  // Copying carries over the lane, tag, skip and main marks and the sorting offset, but puts the
  // row flag and both turn fields back to their defaults. A new field of BoxBaseData has to be
  // placed in one of these two groups.
  BoxBaseData copy(original);
  EXPECT_EQ(copy.note_id, 4);
  EXPECT_EQ(copy.note_tag, "t");
  EXPECT_TRUE(copy.isSkip);
  EXPECT_FALSE(copy.isMainNote);
  EXPECT_EQ(copy.offsetSortingOrder, 3);
  EXPECT_FALSE(copy.isCombineNote);
  EXPECT_EQ(copy.turnIndex, 0);
  EXPECT_FALSE(copy.isLastNoteOfTurn);
}

}  // namespace
}  // namespace game::test
