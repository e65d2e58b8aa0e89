/*
 * Checks how a voice chart is matched against a play chart and how its notes are then handed out
 * as time advances. Small charts are built as JSON text and read through LevelData's own Init, so
 * parsing is part of what runs. PrepareVoiceData compares the two charts in time, marks the singer
 * on the notes of both and sums up the pitches by singer. GetNextNote works on one chart alone and
 * remembers how far it has got, so the order of its calls matters.
 */
#include "core/stage/MapData.h"
#include "tests/core/play/chart/ChartFixture.h"

namespace game::test {
namespace {

class VoiceDataTest : public ChartTest {
 protected:
  // A compact chart: each entry (time, player side, midi).
  LevelData* Chart(const std::vector<std::tuple<float, bool, int>>& notes, int bpm = 120) {
    std::string items;
    for (auto [t, side, midi] : notes) {
      if (!items.empty()) items += ",";
      // The time is written with six decimals, so 1.85 becomes 1.850000 and the window tests keep
      // their hundredths.
      items += R"({"b1":)" + std::to_string(t) + R"(,"f1":)" + (side ? "true" : "false") + R"(,"midi":)" +
               std::to_string(midi) + "}";
    }
    LevelData* chart = NewChart();
    EXPECT_TRUE(chart->Init(Text("c", CompactChart(items, bpm))));
    return chart;
  }
  // In each pair the player's character comes first and the opponent second; both can be true at
  // once.
  static std::vector<std::pair<bool, bool>> Singers(const LevelData* chart) {
    std::vector<std::pair<bool, bool>> out;
    for (const auto& n : chart->boxes) out.emplace_back(n.isHeroVoice, n.isOpVoice);
    return out;
  }
};

TEST_F(VoiceDataTest, VoiceNotesNearAPlayNoteTakeItsSingerWithinTheOpenWindow) {
  // 120 bpm: the default window is 0.1 s before to 0.25 s after a play note.
  LevelData* play = Chart({{2.0f, false, 0}});
  LevelData* voice = Chart({{1.85f, true, 50}, {1.91f, true, 60}, {2.24f, true, 70}, {2.25f, true, 80}});
  voice->PrepareVoiceData(*play, nullptr);
  std::vector<bool> mapped;
  for (const auto& n : voice->boxes) mapped.push_back(n.isMapped);
  EXPECT_EQ(mapped, (std::vector<bool>{false, true, true, false})) << "the window's ends are outside";
  // The first note has no note before it, so the player's character sings it; the last follows the one before.
  EXPECT_EQ(Singers(voice),
            (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, true}, {false, true}}));
  // Preparing the voice chart also writes to the play chart: the matched note there gets its
  // singer too.
  EXPECT_TRUE(play->boxes[0].isOpVoice);
  EXPECT_FALSE(play->boxes[0].isHeroVoice);
  EXPECT_EQ(voice->averageHeroMidi, 50);
  // The opponent's mean is (60 + 70 + 80) / 3 = 70. The note at 2.25 is unmapped yet counted, so
  // the averages go by singer and not by isMapped.
  EXPECT_EQ(voice->averageOpMidi, 70);
  EXPECT_EQ(voice->opMidiNoteCount, 3);
}

TEST_F(VoiceDataTest, SwapAndTheMapsOwnWindowChangeTheSinger) {
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->voiceBpmDeltaBefore = 1.0f;  // 0.5 s at 120 bpm
  map->voiceBpmDeltaAfter = -1.0f;  // the configured 0.5 beat
  context.isSwapCharacter = true;
  LevelData* play = Chart({{2.0f, true, 0}, {4.0f, false, 0}});
  // The note at 1.6 lies 0.4 s before the one at 2.0: inside this map's 0.5 s, but outside the
  // default 0.1 s. The other two follow the note at 4.0 by 0.1 and 0.2 s.
  LevelData* voice = Chart({{1.6f, true, 61}, {4.1f, true, 40}, {4.2f, true, 42}});
  voice->PrepareVoiceData(*play, map);
  EXPECT_EQ(Singers(voice), (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}, {true, false}}));
  EXPECT_TRUE(play->boxes[0].isOpVoice) << "a player-side note is sung by the opponent when swapped";
}

TEST_F(VoiceDataTest, AVoiceNoteNearBothSidesCountsForBoth) {
  LevelData* play = Chart({{1.0f, true, 0}, {1.1f, false, 0}});
  // The windows run from 0.9 to 1.25 and from 1.0 to 1.35, and 1.05 falls in both.
  LevelData* voice = Chart({{1.05f, true, 64}});
  voice->PrepareVoiceData(*play, nullptr);
  EXPECT_EQ(Singers(voice), (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_EQ(voice->averageHeroMidi, 64);
  EXPECT_EQ(voice->averageOpMidi, 64);

  // A chart's pitch can be any int: the mean of the largest and 3 does not overflow.
  LevelData* loud = Chart({{1.0f, true, 2147483647}, {1.1f, true, 3}});
  // The note at 1.0 sits on the open start of the opponent's window and is left out there. The
  // player's mean is (2147483647 + 3) / 2 = 1073741825, whose sum does not fit in 32 signed bits.
  loud->PrepareVoiceData(*play, nullptr);
  EXPECT_EQ(loud->averageHeroMidi, 1073741825);
  EXPECT_EQ(loud->averageOpMidi, 3) << "only the second is near the opponent's note";
}

TEST_F(VoiceDataTest, NotesReachedAreDeliveredOnceAndOnlyForward) {
  LevelData* voice = Chart({{1.0f, true, 0}, {2.0f, true, 0}, {3.0f, true, 0}, {4.0f, true, 0}});
  // Marks the note at 2.0 as already released, so the later jump has something to pass over.
  voice->boxes[1].isGenerate = true;
  EXPECT_TRUE(voice->GetNextNote(0.5f).empty());
  EXPECT_EQ(voice->GetNextNote(1.0f).size(), 1u);
  EXPECT_TRUE(voice->GetNextNote(1.0f).empty()) << "twice at the same time";
  auto jump = voice->GetNextNote(10.0f);
  ASSERT_EQ(jump.size(), 2u) << "the released note is passed over";
  EXPECT_FLOAT_EQ(jump[0]->start_time, 3.0f);
  // The index counts passed notes, skipped ones included, so it ends on the last of four.
  EXPECT_EQ(voice->lastPassedNoteIndex, 3);
  EXPECT_TRUE(voice->GetNextNote(0.0f).empty()) << "seeking back returns nothing";
}

}  // namespace
}  // namespace game::test
