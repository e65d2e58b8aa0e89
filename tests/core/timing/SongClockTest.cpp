// The song clock over a music source of its own: the lead-in, the handover
// from the frame time to the music, the note position, and one sample a
// frame; and over the play's music, exact to the sample ten minutes in.
#include "core/timing/SongClock.h"

#include <gtest/gtest.h>

#include "core/music/MusicController.h"
#include "core/music/MusicPlayer.h"
#include "core/play/controller/MusicControllerLink.h"
#include "core/play/controller/PlayMusicTimeSource.h"
#include "engine/audio/AudioSettings.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/audio/SampleClock.h"

namespace game {
namespace {

class FakeMusic : public ISongTimeSource {
 public:
  bool present = true;
  bool running = false;
  double time = 0;
  int reads = 0;
  bool HasSource() override { return present; }
  double SourceTime() override {
    ++reads;
    return time;
  }
  bool IsSourceRunning() override { return running; }
};

constexpr float kFrame = 1.0f / 60.0f;

class SongClockTest : public ::testing::Test {
 protected:
  FakeMusic music;
  SongClock clock{music};
};

TEST_F(SongClockTest, NotesWaitForTheLeadInThenScrollOnTheFrameTime) {
  clock.ProcessFrame(kFrame);
  EXPECT_FALSE(clock.NotesMove()) << "before the play begins nothing moves";
  EXPECT_DOUBLE_EQ(clock.scroll.time, 0);

  clock.travel = 2;
  clock.Begin();
  EXPECT_FLOAT_EQ(clock.leadIn.untilMusic, 2);
  clock.ProcessFrame(kFrame);
  EXPECT_TRUE(clock.NotesMove());
  EXPECT_NEAR(clock.leadIn.untilMusic, 2 - kFrame, 1e-6);
  EXPECT_NEAR(clock.scroll.time, kFrame, 1e-9);
  EXPECT_DOUBLE_EQ(clock.notePosition, clock.scroll.time) << "within the travel the notes follow the scroll";
}

TEST_F(SongClockTest, ScrollJoinsTheMusicWithoutSummingFrames) {
  clock.travel = 1;
  clock.Begin();
  for (int i = 0; i < 60; ++i) clock.ProcessFrame(kFrame);  // the lead-in over silent music
  const double atStart = clock.scroll.time;
  music.running = true;
  clock.ProcessFrame(kFrame);  // the handover frame still takes the frame time
  EXPECT_NEAR(clock.scroll.time, atStart + kFrame, 1e-9);
  const double lead = clock.scroll.time - music.time;
  // Frames of odd lengths: the scroll stays the music's time plus the lead.
  for (float music_at : {0.013f, 0.5f, 7.25f, 93.0f}) {
    music.time = music_at;
    clock.ProcessFrame(0.3f);
    EXPECT_DOUBLE_EQ(clock.scroll.time, lead + music_at) << music_at;
    EXPECT_DOUBLE_EQ(clock.notePosition, static_cast<double>(music_at) + clock.travel) << music_at;
  }
}

TEST_F(SongClockTest, AShiftOrAPauseLeavesTheMusicAndJoinsItAgainFromThere) {
  clock.Begin();
  music.running = true;
  music.time = 10;
  clock.ProcessFrame(kFrame);
  clock.ProcessFrame(kFrame);
  const double before = clock.scroll.time;
  clock.scroll.Shift(-3);
  music.time = 10.5f;
  clock.ProcessFrame(kFrame);
  EXPECT_NEAR(clock.scroll.time, before - 3 + kFrame, 1e-9) << "one frame on the frame time after the shift";
  const double lead = clock.scroll.time - 10.5;
  music.time = 11;
  clock.ProcessFrame(kFrame);
  EXPECT_NEAR(clock.scroll.time, lead + 11, 1e-9);

  music.running = false;  // paused: the music stands, the frames go on
  clock.ProcessFrame(0.5f);
  EXPECT_NEAR(clock.scroll.time, lead + 11 + 0.5, 1e-9);
}

TEST_F(SongClockTest, WithoutMusicTheNotesFollowTheScrollAndNowIsZero) {
  music.present = false;
  music.time = 42;
  clock.travel = 0.1f;
  clock.Begin();
  for (int i = 0; i < 30; ++i) clock.ProcessFrame(kFrame);
  EXPECT_DOUBLE_EQ(clock.notePosition, clock.scroll.time);
  EXPECT_FLOAT_EQ(clock.Now(), 0);
  EXPECT_FLOAT_EQ(clock.FrameMusicTime(), 0);
  EXPECT_EQ(music.reads, 0);
}

TEST_F(SongClockTest, TheMusicIsSampledOnceAFrame) {
  clock.Begin();
  music.running = true;
  music.time = 3;
  clock.ProcessFrame(kFrame);
  EXPECT_EQ(music.reads, 1);
  music.time = 4;  // a jump within the frame
  EXPECT_FLOAT_EQ(clock.FrameMusicTime(), 3) << "the frame's readers keep the frame's time";
  EXPECT_FLOAT_EQ(clock.Now(), 4) << "a reader after the jump sees it";
}

TEST_F(SongClockTest, RetimeAndPlaceAfterAJump) {
  clock.travel = 2;
  clock.scroll.time = 1;
  music.time = 30;
  clock.notePosition = -1;
  clock.Retime();
  EXPECT_DOUBLE_EQ(clock.notePosition, -1) << "still in the travel: the position is the frame's";
  clock.PlaceNotes();
  EXPECT_DOUBLE_EQ(clock.notePosition, 1);
  clock.scroll.time = 5;
  clock.Retime();
  EXPECT_DOUBLE_EQ(clock.notePosition, 32);
  clock.travel = 3;
  clock.PlaceNotes();
  EXPECT_DOUBLE_EQ(clock.notePosition, 33);

  clock.Reset();
  EXPECT_DOUBLE_EQ(clock.scroll.time, 0);
  EXPECT_FLOAT_EQ(clock.leadIn.elapsed, 0);
}

class SongClockOnTheMusicTest : public engine::EngineTest {};

TEST_F(SongClockOnTheMusicTest, TheSongClockIsExactToTheSampleTenMinutesIn) {
  auto device = std::make_unique<engine::testutil::SampleClock>();
  engine::testutil::SampleClock* output = device.get();
  engine::AudioSettings::SetDevice(std::move(device));
  // The play's chain: the music player's track, the music controller, the
  // play's music seam and the song clock's source.
  auto clip = engine::AudioClip::Create("long", 11 * 60 * 48000, 1, 48000);
  clip->UnloadAudioData();  // positions only
  Song song;
  auto* player = Create("Player")->AddComponent<MusicPlayer>();
  player->LoadSongAudio(&song, clip.get());
  player->Play();
  auto* controller = Create("Music")->AddComponent<MusicController>();
  controller->musicPlayer = player;
  MusicControllerLink link(controller);
  IPlayMusic* music = &link;
  PlayMusicTimeSource source(music);
  SongClock clock(source);
  clock.travel = 0.25f;
  clock.Begin();
  // The notes join the music ten minutes in and follow it past their travel.
  const int64_t from = 600 * 48000;
  for (int64_t k = from; k < from + 24000; k += 800) {
    output->frames = k;
    clock.ProcessFrame(1.0f / 60);
  }
  double last = -1;
  for (int64_t k = from + 24000; k < from + 28800; ++k) {
    output->frames = k;
    clock.ProcessFrame(1.0f / 48000);
    const double t = static_cast<double>(k) / 48000;
    ASSERT_EQ(clock.Now(), t) << k;
    ASSERT_EQ(clock.FrameMusicTime(), t) << k;
    ASSERT_EQ(clock.notePosition, t + 0.25) << k;
    // A float's step here is 61 us, three samples: every sample must still show.
    if (last >= 0) {
      ASSERT_NEAR(clock.notePosition - last, 1.0 / 48000, 1e-9) << k;
    }
    last = clock.notePosition;
  }
}

}  // namespace
}  // namespace game
