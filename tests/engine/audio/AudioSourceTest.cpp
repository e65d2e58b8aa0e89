/*
 * Drives AudioSource components through simulated engine frames and checks position, playing
 * state, volume and mixed output. A default frame is 1/60 s, or 735 samples at 44100 Hz, so
 * expected positions follow from the number of frames run. Most tests use clips whose PCM is
 * unloaded, because positions need only the clip's shape; the tests that read mixed output fill in
 * real samples. Sources refer to clips without owning them, and one-shots play beside the source's
 * main clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/audio/SampleClock.h"

namespace engine {
namespace {

class AudioSourceTest : public EngineTest {
 protected:
  static std::shared_ptr<AudioClip> Clip(double seconds, const std::string& name = "clip") {
    auto c = AudioClip::Create(name, static_cast<int>(seconds * 44100), 1, 44100);
    c->UnloadAudioData();  // positions only
    return c;
  }
  // The source does not keep the clip alive, so the caller must hold its shared_ptr for as long as
  // the source should play it. A null clip is allowed and leaves a source that can still play
  // one-shots.
  AudioSource* NewSource(AudioClip* clip) {
    auto* s = Create("Speaker")->AddComponent<AudioSource>();
    s->set_clip(clip);
    return s;
  }
  std::shared_ptr<AudioClip> song = Clip(10.0, "song");
};

TEST_F(AudioSourceTest, TimeFollowsTheUnscaledClockAndPitch) {
  AudioSource* s = NewSource(song.get());
  s->Play();
  RunFrames(60);
  EXPECT_EQ(s->timeSamples(), 44100);
  EXPECT_FLOAT_EQ(s->time(), 1.0f);

  SetTimeScale(0);  // a paused game does not pause its music
  RunFrames(30);
  EXPECT_FLOAT_EQ(s->time(), 1.5f);

  SetTimeScale(1);
  s->set_pitch(2.0f);
  RunFrames(30);
  // Half a second at pitch 2 adds one second to the 1.5 s already played.
  EXPECT_FLOAT_EQ(s->time(), 2.5f);
  EXPECT_TRUE(s->isPlaying());

  // A voice track started later and seeked to the same place runs in lock-step.
  s->set_pitch(1.0f);
  AudioSource* voice = s->gameObject()->AddComponent<AudioSource>();
  voice->set_clip(song.get());
  voice->Play();
  // The seek comes after Play, so both voices stand on the same sample before the frames run.
  voice->set_timeSamples(s->timeSamples());
  for (int i = 0; i < 100; ++i) {
    RunFrame();
    // Compared on each frame, so the first one out of step is the one reported.
    ASSERT_EQ(voice->timeSamples(), s->timeSamples()) << "frame " << i;
  }
}

TEST_F(AudioSourceTest, NoDriftOverAThreeMinuteRun) {
  auto longSong = Clip(200.0);
  AudioSource* s = NewSource(longSong.get());
  s->Play();
  RunFrames(180 * 60);
  EXPECT_EQ(s->timeSamples(), 180 * 44100);

  s->Stop();
  s->Play();
  SetFrameStep(0.017);  // 749.7 samples a frame
  RunFrames(10000);
  // 10000 frames of 749.7 samples. Rounding each frame down to 749 would end 7000 samples short,
  // at 7490000.
  EXPECT_EQ(s->timeSamples(), 7497000);
}

TEST_F(AudioSourceTest, TimeIsExactToTheSamplePastEightAndAHalfMinutes) {
  auto device = std::make_unique<testutil::SampleClock>();
  // The pointer is taken before the move, since SetDevice receives the ownership. It is valid only
  // while that device stays installed.
  testutil::SampleClock* clock = device.get();
  AudioSettings::SetDevice(std::move(device));
  auto longSong = AudioClip::Create("long", 600 * 48000, 1, 48000);
  longSong->UnloadAudioData();  // positions only
  AudioSource* s = NewSource(longSong.get());
  s->Play();
  // Past 2^9 s a float's step is 61 us, three samples: every sample's time is its own here.
  double last = -1;
  // Runs from 10 samples before 512 s to 0.1 s after it, across the point where float steps double
  // in size.
  for (int64_t k = 512 * 48000 - 10; k < 512 * 48000 + 4800; ++k) {
    // Setting the clock directly moves the position by a single sample, with no engine frame in
    // between.
    clock->frames = k;
    ASSERT_EQ(s->timeSamples(), k);
    ASSERT_EQ(s->time(), static_cast<double>(k) / 48000) << k;
    if (last >= 0) {
      ASSERT_NEAR(s->time() - last, 1.0 / 48000, 1e-9) << k;
    }
    last = s->time();
  }
  // A seek there lands on its sample too.
  s->set_time(570.0 + 7.0 / 48000);
  // The time times 48000 may come out a hair below a whole number, where plain truncation would
  // land one sample early.
  EXPECT_EQ(s->timeSamples(), 570 * 48000 + 7);
}

TEST_F(AudioSourceTest, PauseUnPauseStop) {
  AudioSource* s = NewSource(song.get());
  s->Play();
  RunFrames(30);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  RunFrames(60);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  RunFrames(30);
  EXPECT_FLOAT_EQ(s->time(), 1.0f);

  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  RunFrames(10);
  EXPECT_EQ(s->time(), 0.0f);

  // Seeks clamp to the clip; a seek before Play is where it starts.
  s->set_time(-3);
  EXPECT_EQ(s->time(), 0.0f);
  s->set_time(99);
  // A seek past the end stops at the clip's length, 10 s.
  EXPECT_FLOAT_EQ(s->time(), 10.0f);
  s->set_time(4);
  s->Play();
  RunFrames(60);
  // Play starts from the 4 s set while stopped and adds one second.
  EXPECT_FLOAT_EQ(s->time(), 5.0f);
}

TEST_F(AudioSourceTest, EndsAtClipEndUnlessLooping) {
  auto shortClip = Clip(1.0);
  AudioSource* once = NewSource(shortClip.get());
  AudioSource* looped = NewSource(shortClip.get());
  looped->set_loop(true);
  once->Play();
  looped->Play();
  RunFrames(59);
  EXPECT_TRUE(once->isPlaying());
  RunFrames(31);  // 1.5 s
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->time(), 0.0f);
  EXPECT_TRUE(looped->isPlaying());
  // 59 + 31 frames make 1.5 s, which is 0.5 s into the second lap of a 1 s clip.
  EXPECT_FLOAT_EQ(looped->time(), 0.5f);

  // Turning looping off plays out the current lap, then stops.
  looped->set_loop(false);
  EXPECT_FLOAT_EQ(looped->time(), 0.5f);
  // The lap has 30 frames left from 0.5 s: after 29 it still plays, and the next one reaches the
  // end.
  RunFrames(29);
  EXPECT_TRUE(looped->isPlaying());
  RunFrames(1);
  EXPECT_FALSE(looped->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsEndByThemselvesAndFollowTheSource) {
  auto blip = Clip(0.25, "blip");
  AudioSource* s = NewSource(nullptr);
  s->PlayOneShot(blip.get(), 0.5f);
  s->PlayOneShot(blip.get());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->oneShotCount(), 2u);
  RunFrames(10);
  s->Pause();  // holds the one-shots too
  RunFrames(60);
  EXPECT_EQ(s->oneShotCount(), 2u);
  s->UnPause();
  RunFrames(5);
  // The blip lasts 15 frames. The 10 before the pause and the 5 after it use them up; the 60
  // paused frames do not count.
  EXPECT_EQ(s->oneShotCount(), 0u);
  EXPECT_FALSE(s->isPlaying());

  s->set_clip(song.get());
  s->Play();
  s->PlayOneShot(blip.get());
  s->Stop();  // stops everything
  EXPECT_EQ(s->oneShotCount(), 0u);

  LogCapture log;
  s->PlayOneShot(nullptr);
  EXPECT_EQ(s->oneShotCount(), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot"));
}

TEST_F(AudioSourceTest, WhatSoundsAndWhatStartedWithTheirVolumes) {
  auto blip = Clip(0.25, "blip");
  uint64_t mark = 0;
  // Called only to move the mark forward; the returned list is dropped.
  AudioSource::StartedSince(mark);  // what other cases started is behind the mark
  AudioSource* s = NewSource(song.get());
  s->volume = 0.5f;
  s->Play();
  s->PlayOneShot(blip.get(), 0.5f);
  auto started = AudioSource::StartedSince(mark);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].clip, "song");
  EXPECT_FLOAT_EQ(started[0].volume, 0.5f);
  EXPECT_EQ(started[1].clip, "blip");
  // The one-shot's own scale multiplies the source's volume: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(started[1].volume, 0.25f);
  EXPECT_TRUE(AudioSource::StartedSince(mark).empty()) << "the mark moved on";

  auto sounding = [] {
    std::vector<std::string> names;
    for (const auto& v : AudioSource::SoundingNow()) names.push_back(v.clip);
    return names;
  };
  EXPECT_EQ(sounding(), (std::vector<std::string>{"song", "blip"}));
  RunFrames(30);  // the blip ends by itself
  EXPECT_EQ(sounding(), (std::vector<std::string>{"song"}));
  s->Pause();
  EXPECT_TRUE(sounding().empty()) << "a paused song is not heard";
  s->UnPause();
  // The source was unpaused first, so the silence checked next comes from disabling it and not
  // from the pause.
  s->set_enabled(false);
  EXPECT_TRUE(sounding().empty()) << "nor a disabled source's";
  s->set_enabled(true);
  // Puts anything that enabling the source may have started behind the mark, leaving only the
  // muted one-shot to be counted.
  AudioSource::StartedSince(mark);
  s->mute = true;
  s->PlayOneShot(blip.get());
  started = AudioSource::StartedSince(mark);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].volume, 0.0f) << "a muted start is silent";
}

TEST_F(AudioSourceTest, VolumeThroughMixerGroupAndMute) {
  AudioMixer mixer;
  AudioMixerGroup* music = mixer.AddGroup("Music");
  mixer.ExposeParameter("Music Volume", 0, music);
  AudioSource* s = NewSource(song.get());
  s->volume = 0.5f;
  s->outputMixerGroup = music;
  EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.5f);
  mixer.SetFloat("Music Volume", -20);
  // The source's 0.5 times the group's gain of 0.1 at -20 dB.
  EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.05f);
  s->mute = true;
  EXPECT_EQ(s->effectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, OutputDataMixesClipAndOneShotsAtTheirVolumes) {
  // Frame f of the ramp holds f/1000 on the left, -f/1000 on the right.
  auto ramp = AudioClip::Create("ramp", 44100, 2, 44100);
  std::vector<float> pcm(44100 * 2);
  for (int f = 0; f < 44100; ++f) {
    pcm[f * 2] = f / 1000.0f;
    pcm[f * 2 + 1] = -f / 1000.0f;
  }
  ramp->SetData(pcm, 0);
  auto dc = AudioClip::Create("dc", 44100, 1, 44100);
  dc->SetData(std::vector<float>(44100, 1.0f), 0);

  AudioSource* s = NewSource(ramp.get());
  s->volume = 0.5f;
  // Prefilled with 9 to show that silence is written into the buffer, not merely left there.
  std::vector<float> out(3, 9.0f);
  s->GetOutputData(out, 0);
  EXPECT_EQ(out, (std::vector<float>{0, 0, 0}));  // not playing: silence

  s->Play();
  RunFrames(2);  // position 1470
  // The buffer receives the latest samples before the position, oldest first: frames 1467, 1468
  // and 1469. Channel 1 is the right side, hence the minus sign.
  s->GetOutputData(out, 1);
  EXPECT_FLOAT_EQ(out[2], -0.5f * 1.469f);
  EXPECT_FLOAT_EQ(out[0], -0.5f * 1.467f);

  s->PlayOneShot(dc.get(), 0.5f);
  RunFrame();  // position 2205
  s->GetOutputData(out, 0);
  // The ramp's frame 2204 at volume 0.5, plus the one-shot's 1.0 * 0.5 * 0.5 = 0.25 on top.
  EXPECT_FLOAT_EQ(out[2], 0.5f * 2.204f + 0.25f);
}

TEST_F(AudioSourceTest, MixAllPutsClipsAndOneShotsOnTopOfEachOther) {
  auto dc = AudioClip::Create("dc", 4410, 1, 44100);  // 0.1 s of 1.0
  dc->SetData(std::vector<float>(4410, 1.0f), 0);
  auto stereo = AudioClip::Create("lr", 44100, 2, 44100);
  std::vector<float> lr(44100 * 2);
  for (int f = 0; f < 44100; ++f) lr[f * 2] = 0.25f, lr[f * 2 + 1] = -0.25f;
  stereo->SetData(lr, 0);

  AudioSource* bed = NewSource(stereo.get());
  bed->Play();
  AudioSource* fx = NewSource(nullptr);
  fx->volume = 0.5f;
  fx->PlayOneShot(dc.get(), 0.5f);
  AudioSource* muted = NewSource(stereo.get());
  muted->mute = true;
  muted->Play();

  // 0.2 s from now at 1 kHz: the one-shot sounds for the first 0.1 s only.
  std::vector<float> out(200 * 2, 7.0f);
  AudioSource::MixAll(out, 2, 1000, AudioSettings::dspTime());
  // The bed gives 0.25 and the one-shot 1.0 * 0.5 * 0.5 = 0.25. Being mono, the one-shot sounds on
  // both sides, so it cancels the bed's -0.25 on the right.
  EXPECT_FLOAT_EQ(out[0], 0.25f + 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.25f + 0.25f);
  // Output frame 150 at 1 kHz is 0.15 s, when the 0.1 s one-shot is over.
  EXPECT_FLOAT_EQ(out[2 * 150], 0.25f);
  EXPECT_FLOAT_EQ(out[2 * 150 + 1], -0.25f);

  bed->set_enabled(false);  // a disabled source is silent
  // No frame ran since the first mix, so the clock has not moved and the one-shot is heard from
  // its start again.
  AudioSource::MixAll(out, 2, 1000, AudioSettings::dspTime());
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[2 * 150], 0.0f);
}

TEST_F(AudioSourceTest, AScheduledSourceIsSilentUntilItsStart) {
  auto ramp = AudioClip::Create("ramp", 1000, 1, 1000);
  std::vector<float> pcm(1000);
  // The ramp starts at 0.5 instead of 0, so a first sample sounding too early would show up
  // against silence.
  for (int f = 0; f < 1000; ++f) pcm[f] = 0.5f + f / 2000.0f;
  ramp->SetData(pcm, 0);
  AudioSource* s = NewSource(ramp.get());
  const double now = AudioSettings::dspTime();
  // 0.1 s is 100 output frames at 1 kHz, so index 100 is the first to sound.
  s->PlayScheduled(now + 0.1);
  std::vector<float> out(200);
  AudioSource::MixAll(out, 1, 1000, now);
  EXPECT_FLOAT_EQ(out[0], 0.0f);
  EXPECT_FLOAT_EQ(out[99], 0.0f) << "no first sample held while waiting";
  EXPECT_FLOAT_EQ(out[100], pcm[0]);
  EXPECT_FLOAT_EQ(out[150], pcm[50]);
}

TEST_F(AudioSourceTest, EnableDisableDestroyedClipAndClipChange) {
  GameObject* go = Create("Music");
  // Deactivated before the component is added, so that the clip is already set when activation
  // triggers play on awake.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->set_clip(song.get());
  go->SetActive(true);  // play on awake
  EXPECT_TRUE(s->isPlaying());
  RunFrames(30);
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->playOnAwake = false;
  go->SetActive(true);
  EXPECT_FALSE(s->isPlaying());

  s->Play();
  RunFrames(30);
  auto other = Clip(3.0);
  s->set_clip(other.get());  // a new clip stops the source
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);

  s->Play();
  RunFrames(5);
  // Drops the last reference while the source is playing. The source must notice on its own and
  // report that it no longer plays.
  other.reset();  // clip destroyed under a playing source
  EXPECT_FALSE(s->isPlaying());
  RunFrames(1);
  EXPECT_EQ(s->clip(), nullptr);
}

TEST_F(AudioSourceTest, ScheduledPlayAndEnd) {
  AudioSource* s = NewSource(song.get());
  s->PlayScheduled(AudioSettings::dspTime() + 0.5);
  // 30 frames bring the clock just to the scheduled start, so the source counts as playing while
  // its position is still 0.
  RunFrames(30);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  RunFrames(60);
  EXPECT_FLOAT_EQ(s->time(), 1.0f);
  // The end is an absolute clock time, 15 frames from now, and not a length of play.
  s->SetScheduledEndTime(AudioSettings::dspTime() + 0.25);
  RunFrames(15);
  EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSourceExit, SourcesStillAliveAtExitTearDownCleanly) {
  // In this style the child process runs the test binary afresh instead of continuing from a fork
  // of the running one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // std::exit runs static destructors but does not unwind the stack, so the clip is static in
  // order to be destroyed during teardown along with the engine's own statics. A crash there would
  // change the exit code and fail the test.
  EXPECT_EXIT(
      {
        EngineLoop::ResetEngine();
        static auto clip = AudioClip::Create("c", 100, 1, 44100);
        auto* s = GameObject::Create("Left over")->AddComponent<AudioSource>();
        s->set_clip(clip.get());
        s->Play();
        AudioSettings::OnAudioConfigurationChanged.Add(s, [](bool) {});
        std::exit(0);  // the world is torn down by static destructors
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
