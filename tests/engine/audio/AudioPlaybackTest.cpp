#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSettings.h"

namespace engine {
namespace {

// A clip with its shape only: positions need no PCM.
std::shared_ptr<AudioClip> ShapeClip(double seconds, int rate = 44100) {
  auto clip = AudioClip::Create("song", static_cast<int>(std::llround(seconds * rate)), 1, rate);
  clip->UnloadAudioData();
  return clip;
}

class AudioPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override { AudioSettings::ResetForTests(); }
  double now() const { return AudioSettings::dspTime(); }
  void Run(int frames, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) AudioSettings::Tick(dt);
  }
  std::shared_ptr<AudioClip> clip = ShapeClip(10.0);
  AudioPlayback voice;
};

TEST_F(AudioPlaybackTest, PositionFollowsClockTimesPitch) {
  struct Case {
    double pitch;
    int frames;
    int64_t expected;
  };
  // 60 frames of 1/60 s = 1 s of clock.
  for (Case c : {Case{1.0, 60, 44100}, Case{0.5, 60, 22050}, Case{2.0, 60, 88200}, Case{0.0, 60, 0},
                 Case{std::pow(2.0, 3.0 / 12), 60, static_cast<int64_t>(44100 * std::pow(2.0, 3.0 / 12))}}) {
    AudioSettings::ResetForTests();
    voice = AudioPlayback{};
    voice.clip = clip.get();
    voice.set_pitch(now(), c.pitch);
    voice.Play(now(), now());
    Run(c.frames);
    EXPECT_EQ(voice.TimeSamples(now()), c.expected) << "pitch " << c.pitch;
    EXPECT_TRUE(voice.IsPlaying(now()));
  }
}

TEST_F(AudioPlaybackTest, NoDriftOverAThreeMinuteSong) {
  auto song = ShapeClip(181.0);
  voice.clip = song.get();
  voice.Play(now(), now());
  Run(180 * 60);
  EXPECT_EQ(voice.TimeSamples(now()), 180LL * 44100);
  EXPECT_DOUBLE_EQ(voice.Time(now()), 180.0);

  // A step that is not a whole number of samples (17 ms = 749.7 samples):
  // per-frame rounding would lose 0.7 samples a frame.
  AudioSettings::ResetForTests();
  voice.Stop();
  voice.Play(now(), now());
  Run(10000, 0.017);
  EXPECT_EQ(voice.TimeSamples(now()), 7497000);
}

TEST_F(AudioPlaybackTest, PitchChangeKeepsPosition) {
  voice.clip = clip.get();
  voice.Play(now(), now());
  Run(30);  // 0.5 s
  voice.set_pitch(now(), 2.0);
  EXPECT_EQ(voice.TimeSamples(now()), 22050);
  Run(30);  // 0.5 s at double speed
  EXPECT_EQ(voice.TimeSamples(now()), 22050 + 44100);
}

TEST_F(AudioPlaybackTest, PauseUnPauseStopAndSeek) {
  voice.clip = clip.get();
  voice.Play(now(), now());
  Run(60);
  voice.Pause(now());
  EXPECT_FALSE(voice.IsPlaying(now()));
  Run(120);
  EXPECT_EQ(voice.TimeSamples(now()), 44100);  // held while paused
  voice.UnPause(now());
  Run(60);
  EXPECT_EQ(voice.TimeSamples(now()), 88200);

  voice.SetTimeSamples(now(), 441000 + 5000);  // past the end clamps to it
  voice.Settle(now());
  EXPECT_FALSE(voice.IsPlaying(now()));

  voice.Stop();
  voice.SetTimeSamples(now(), 3 * 44100);  // a seek while stopped is where Play starts
  voice.Play(now(), now());
  Run(60);
  EXPECT_EQ(voice.TimeSamples(now()), 4 * 44100);
  voice.SetTimeSamples(now(), -10);
  EXPECT_EQ(voice.TimeSamples(now()), 0);

  voice.Stop();
  EXPECT_EQ(voice.TimeSamples(now()), 0);
  EXPECT_EQ(voice.state(), AudioPlayback::State::Stopped);
  voice.UnPause(now());  // not paused: nothing happens
  EXPECT_FALSE(voice.IsPlaying(now()));
}

TEST_F(AudioPlaybackTest, EndStopsUnlessLooping) {
  auto shortClip = ShapeClip(1.0);
  voice.clip = shortClip.get();
  voice.Play(now(), now());
  Run(59);
  EXPECT_TRUE(voice.IsPlaying(now()));
  Run(1);
  EXPECT_FALSE(voice.IsPlaying(now()));
  EXPECT_EQ(voice.TimeSamples(now()), 0);
  EXPECT_TRUE(voice.Settle(now()));

  voice.loop = true;
  voice.Play(now(), now());
  Run(90);  // 1.5 s into a 1 s clip
  EXPECT_TRUE(voice.IsPlaying(now()));
  EXPECT_EQ(voice.TimeSamples(now()), 22050);
  voice.Pause(now());
  voice.UnPause(now());
  Run(30);
  EXPECT_EQ(voice.TimeSamples(now()), 0);  // wrapped exactly onto the start
}

TEST_F(AudioPlaybackTest, NegativePitchPlaysBackFromTheEnd) {
  auto shortClip = ShapeClip(1.0);
  voice.clip = shortClip.get();
  voice.set_pitch(now(), -1.0);
  voice.Play(now(), now());
  Run(15);
  EXPECT_EQ(voice.TimeSamples(now()), 44100 - 11025);
  Run(45);
  EXPECT_FALSE(voice.IsPlaying(now()));
}

TEST_F(AudioPlaybackTest, ScheduledStartAndEnd) {
  voice.clip = clip.get();
  voice.Play(now(), now() + 0.5);
  Run(15);
  EXPECT_TRUE(voice.IsPlaying(now()));  // counts as playing while it waits
  EXPECT_EQ(voice.TimeSamples(now()), 0);
  Run(45);
  EXPECT_EQ(voice.TimeSamples(now()), 22050);

  voice.SetScheduledEnd(now() + 0.25);
  Run(10);
  EXPECT_TRUE(voice.IsPlaying(now()));
  Run(10);
  EXPECT_FALSE(voice.IsPlaying(now()));
}

TEST_F(AudioPlaybackTest, AnOutputMovesAStartItHasNotTakenToItsFirstFrameStillToCome) {
  voice.clip = clip.get();
  Run(60);
  const double t = now();
  voice.Play(t, t);
  // The output had already handed over 5 ms from t on: the start moves there, whole.
  EXPECT_TRUE(voice.DelayStart(t + 0.005));
  EXPECT_EQ(voice.TimeSamples(t + 0.005), 0);
  EXPECT_EQ(voice.TimeSamples(t + 0.015), 441);
  voice.StartTaken();
  EXPECT_FALSE(voice.DelayStart(t + 0.010)) << "a start the output took stays";
  EXPECT_EQ(voice.TimeSamples(t + 0.015), 441);

  // A start still ahead of the output's frames stays where it was asked for.
  voice.Stop();
  voice.Play(t, t + 1);
  EXPECT_TRUE(voice.DelayStart(t + 0.005));
  EXPECT_EQ(voice.TimeSamples(t + 1.01), 441);
  voice.StartTaken();

  // Resuming and seeking start again from a new place; pausing does not.
  Run(120);
  voice.Pause(now());
  EXPECT_FALSE(voice.DelayStart(now() + 0.005));
  voice.UnPause(now());
  EXPECT_TRUE(voice.DelayStart(now()));
  voice.StartTaken();
  voice.SetTimeSamples(now(), 1000);
  EXPECT_TRUE(voice.DelayStart(now() + 0.01));
  EXPECT_EQ(voice.TimeSamples(now() + 0.01), 1000) << "the seek is heard from the first frame to come";
}

TEST_F(AudioPlaybackTest, AStartAnywhereBetweenTwoFramesSoundsTheClipFromItsFirstSample) {
  voice.clip = clip.get();
  Run(60);
  const double t0 = now();
  // Where the start stands after output frame 10, in frames: on it, a hair
  // before or after it (the clock read between two callbacks), or well inside.
  struct Case {
    double after;
    int first;  // the output frame that sounds the clip's first sample
  };
  for (Case c : {Case{0.0, 10}, Case{-1e-7, 10}, Case{1e-7, 10}, Case{5e-5, 10}, Case{0.3, 11}, Case{0.9999, 11}}) {
    voice.Stop();
    voice.Play(t0, t0 + (10 + c.after) / 44100);
    int64_t frames[16];
    voice.FramesAt(t0, 44100, frames);
    for (int k = 0; k < 16; ++k)
      EXPECT_EQ(frames[k], k < c.first ? -1 : k - c.first)
          << "a start " << c.after << " after frame 10, at frame " << k;
  }
}

TEST_F(AudioPlaybackTest, DestroyedClipEndsTheVoice) {
  auto temp = ShapeClip(5.0);
  voice.clip = temp.get();
  voice.Play(now(), now());
  Run(10);
  temp.reset();
  EXPECT_FALSE(voice.IsPlaying(now()));
  EXPECT_EQ(voice.TimeSamples(now()), 0);
}

TEST_F(AudioPlaybackTest, ClockKeepsRunningAcrossDeviceChange) {
  Run(60);
  double before = AudioSettings::dspTime();
  AudioSettings::SetDevice(std::make_unique<HeadlessAudioDevice>(44100));
  EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), before);
  EXPECT_EQ(AudioSettings::outputSampleRate(), 44100);
  AudioSettings::Tick(0.5);
  EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), before + 0.5);
}

TEST_F(AudioPlaybackTest, ConfigurationEventReachesListenersUntilRemoved) {
  std::vector<bool> seen;
  int token = AudioSettings::OnAudioConfigurationChanged.Add([&](bool changed) { seen.push_back(changed); });
  AudioSettings::RaiseConfigurationChanged(true);
  AudioSettings::OnAudioConfigurationChanged.Remove(token);
  AudioSettings::RaiseConfigurationChanged(false);
  EXPECT_EQ(seen, std::vector<bool>{true});
}

}  // namespace
}  // namespace engine
