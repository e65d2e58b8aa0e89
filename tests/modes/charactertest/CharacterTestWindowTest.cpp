// The window the second character test cuts out of a song: its random
// start's range, the snaps to notes, the song's end as the limit, and a
// short song played whole.
#include <gtest/gtest.h>

#include <vector>

#include "modes/charactertest/CharacterTestSimulatorMusicControllerV2.h"

namespace game {
namespace {

using Window = CharacterTestSimulatorMusicControllerV2::Window;

// A chart of notes every `step` seconds, the player's side every other one.
struct Chart {
  std::vector<BoxBaseData> notes;
  Chart(float length, float step) {
    for (float t = 0.5f; t < length; t += step) {
      BoxBaseData n;
      n.start_time = t;
      n.mustHitSection = notes.size() % 2 == 1;
      notes.push_back(n);
    }
  }
  CharacterTestSimulatorMusicControllerV2::NoteAfter After() const {
    return [this](float time, int kind) -> const BoxBaseData* {
      for (const BoxBaseData& n : notes)
        if (n.start_time > time && (kind == 0 || !n.mustHitSection)) return &n;
      return nullptr;
    };
  }
};

TEST(CharacterTestWindowTest, AWindowStartsOnANoteAndEndsOnTheNextNoteWithinTheSong) {
  const Chart chart(200, 0.7f);
  struct Case {
    float random01;
    float lowStart, highStart;
  } cases[] = {{0, 0, 1.3f}, {0.5f, 77.5f, 79}, {1, 155, 156.5f}};
  for (const Case& c : cases) {
    const Window w = CharacterTestSimulatorMusicControllerV2::ChooseWindow(200, 45, c.random01, chart.After());
    EXPECT_GE(w.start, c.lowStart) << c.random01;
    EXPECT_LE(w.start, c.highStart) << c.random01;
    const BoxBaseData* first = chart.After()(c.random01 * 155, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(w.start, first->start_time) << "snapped to the next note of its side";
    const BoxBaseData* after = chart.After()(w.start + 45, 0);
    EXPECT_FLOAT_EQ(w.end, after ? std::min(after->start_time, 200.0f) : 200.0f);
    EXPECT_LE(w.end, 200);
    if (w.end < 200) {
      EXPECT_GE(w.end - w.start, 45) << "only the song's end cuts it short";
    }
  }
}

TEST(CharacterTestWindowTest, NoNoteToSnapToKeepsTheCutAndTheSongsEndBoundsIt) {
  const Chart none(0, 1);
  const Window w = CharacterTestSimulatorMusicControllerV2::ChooseWindow(200, 45, 0.2f, none.After());
  EXPECT_FLOAT_EQ(w.start, 31);
  EXPECT_FLOAT_EQ(w.end, 76);
  // A note past the song's end (a chart longer than its audio) gives the song's end.
  Chart late(0, 1);
  BoxBaseData n;
  n.start_time = 230;
  late.notes.push_back(n);
  const Window end = CharacterTestSimulatorMusicControllerV2::ChooseWindow(200, 45, 1, late.After());
  EXPECT_FLOAT_EQ(end.end, 200);
}

TEST(CharacterTestWindowTest, ASongShorterThanTheWindowPlaysWhole) {
  const Chart chart(40, 0.5f);
  for (float r : {0.0f, 0.7f, 1.0f}) {
    const Window w = CharacterTestSimulatorMusicControllerV2::ChooseWindow(40, 45, r, chart.After());
    EXPECT_FLOAT_EQ(w.start, 0);
    EXPECT_FLOAT_EQ(w.end, 40);
  }
}

}  // namespace
}  // namespace game
