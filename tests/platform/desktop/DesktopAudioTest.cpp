// Sound output through SDL's disk driver, which writes what the device is
// handed to a file and runs faster than real time.
#include "platform/desktop/DesktopAudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineTest.h"

namespace platform::test {
namespace {

using namespace engine;

class DesktopAudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    file_ = dataDir() + "/handed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // a callback every millisecond: ~10 x real time
  }
  void TearDown() override {
    AudioSettings::SetDevice(nullptr);
    for (const char* v : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(v);
    EngineTest::TearDown();
  }
  std::string file_;
};

// A sound of its own samples, none of them zero, so where it starts in the
// output and that it starts whole both show.
std::shared_ptr<AudioClip> Ramp(const std::string& name, int frames, float from) {
  auto clip = AudioClip::Create(name, frames, 1, 48000);
  std::vector<float> pcm(frames);
  for (int k = 0; k < frames; ++k) pcm[k] = from + static_cast<float>(k) / 65536.0f;
  clip->SetData(pcm, 0);
  return clip;
}

// Where `clip` starts in `out` searching from `near` - 48, or -1; -2 when it starts cut or altered.
int64_t FindWhole(const std::vector<float>& out, int64_t near, const AudioClip& clip) {
  std::vector<float> pcm(clip.samples());
  clip.GetData(pcm, 0);
  for (int64_t i = std::max<int64_t>(0, near - 48); i + clip.samples() <= static_cast<int64_t>(out.size()); ++i) {
    if (out[i] == 0.0f) continue;
    for (int k = 0; k < clip.samples(); ++k)
      if (out[i + k] != pcm[k]) return -2;
    return i;
  }
  return -1;
}

TEST_F(DesktopAudioTest, AThreeMinuteSongIsHandedOverAsDecodedAtItsVolumeOnTheSongClock) {
  // Three minutes of a tone that never crosses zero, so the song's first
  // sample shows where it starts in the output.
  const int frames = 180 * 48000;
  auto clip = AudioClip::Create("tone", frames, 1, 48000);
  std::vector<float> pcm(frames);
  for (int k = 0; k < frames; ++k)
    pcm[k] = 0.5f + 0.4f * static_cast<float>(std::sin(k * 2 * M_PI * 440 / 48000) * std::cos(k * 1e-4));
  ASSERT_TRUE(clip->SetData(pcm, 0));
  // The device runs from its opening on: open it once everything is ready.
  DesktopAudioDevice::Options o;
  o.rate = 48000;
  o.channels = 1;
  o.bufferFrames = 512;
  o.mixAheadSeconds = 2.0;  // 0.2 s of wall time at the disk's pace, should the test machine stall
  std::string error;
  auto opened = DesktopAudioDevice::Open(o, &error);
  ASSERT_TRUE(opened) << error;
  DesktopAudioDevice* device = opened.get();
  ASSERT_EQ(device->bufferFrames(), 512);
  // A buffer's wait until the device takes it; the disk holds nothing after that.
  EXPECT_NEAR(device->outputLatency(), 512.0 / 48000, 1e-9);
  AudioSettings::SetDevice(std::move(opened));
  // The clock time of the device's frame 0.
  const double origin = AudioSettings::dspTime() - device->dspTime();

  auto marker = Ramp("marker", 100, -0.9f);
  auto* markerSource = Create("marker")->AddComponent<AudioSource>();
  markerSource->playOnAwake = false;
  markerSource->set_clip(marker.get());
  auto* source = Create("music")->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->set_clip(clip.get());
  source->volume = 0.8f;
  // The device runs on at its own pace, faster than real time; each frame
  // holds it back only while the frame runs, so a busy test machine cannot
  // make the mix fall behind it (a real device would just drop out then).
  auto frame = [&] {
    SDL_LockAudioDevice(device->deviceId());
    EngineLoop::RunFrame(0.001);
    SDL_UnlockAudioDevice(device->deviceId());
  };
  // Started a little ahead, as the play starts its song, once the clock runs.
  for (int i = 0; i < 5; ++i) {
    frame();
    SDL_Delay(1);
  }
  // A mark at a known frame of the device's stream, as far ahead as the mix
  // (0.2 s of wall time): the file begins with however many buffers of
  // silence SDL wrote before the device's first callback, a loaded machine
  // more; the mark shows where the stream starts in it.
  const int64_t markAt = device->framesHanded() + 96000;
  markerSource->PlayScheduled(origin + static_cast<double>(markAt) / 48000);
  const double scheduledAt = AudioSettings::dspTime() + 3.0;
  source->PlayScheduled(scheduledAt);

  // Frames as fast as the loop goes; the device's own pace sets the clock.
  double lastClock = -1;
  int64_t clockSong = -1, clockHanded = -1;
  double clockAt = 0;
  while (source->isPlaying() || device->framesHanded() < frames + 48000) {
    frame();
    const double clock = AudioSettings::dspTime();
    ASSERT_GE(clock, lastClock) << "the clock never runs backwards";
    lastClock = clock;
    // Near the end: where the song is against what the device has been handed.
    if (clockSong < 0 && source->isPlaying() && source->time() > 175.0f) {
      clockSong = source->timeSamples();
      clockHanded = device->framesHandedAtClock();
      clockAt = clock;
    }
    SDL_Delay(1);
    ASSERT_LT(device->framesHanded(), int64_t{frames} * 2) << "the song never ended";
  }
  const int64_t handed = device->framesHanded();
  const int64_t fullMixes = device->fullMixes();
  AudioSettings::SetDevice(nullptr);  // closes the device and its file

  EXPECT_LE(fullMixes, 20) << "between changes of the sources only new frames are mixed";
  // Everything handed over is in the file, after the whole buffers of silence
  // SDL writes itself until the device's first callback.
  const auto bytes = std::filesystem::file_size(file_);
  EXPECT_GE(static_cast<int64_t>(bytes / sizeof(float)) + 512, handed);
  std::ifstream in(file_, std::ios::binary);
  std::vector<float> out(bytes / sizeof(float));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * sizeof(float)));
  ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(out.size() * sizeof(float)));
  int64_t mark = 0;
  while (mark < static_cast<int64_t>(out.size()) && out[mark] == 0.0f) ++mark;
  ASSERT_EQ(FindWhole(out, mark, *marker), mark) << "the mark comes first, whole";
  const int64_t prefix = mark - markAt;
  EXPECT_EQ(prefix % 512, 0) << "SDL's own silence is whole buffers: " << prefix;
  EXPECT_GE(prefix, 0);
  EXPECT_LE(prefix + handed, static_cast<int64_t>(out.size())) << "and comes before all that was handed over";
  size_t start = mark + marker->samples();
  while (start < out.size() && out[start] == 0.0f) ++start;
  ASSERT_LT(start + frames, out.size());
  // Where in the song the output begins: its first sample (give or take the
  // nearest-sample rounding of the start).
  int first = -1;
  for (int k = 0; k < 4 && first < 0; ++k)
    if (out[start] == 0.8f * pcm[k] && out[start + 1] == 0.8f * pcm[k + 1]) first = k;
  ASSERT_GE(first, 0) << "the output begins with the song's start, not " << out[start];
  // Where it was scheduled in the device's stream.
  const double late =
      static_cast<double>(static_cast<int64_t>(start) - first - prefix) - (scheduledAt - origin) * 48000;
  EXPECT_NEAR(late, 0.0, 1.0);
  int wrong = 0;
  for (int k = first; k < frames; ++k)
    if (out[start + k - first] != 0.8f * pcm[k] && ++wrong <= 3)
      ADD_FAILURE() << "song frame " << k << ": " << out[start + k - first] << " for " << 0.8f * pcm[k];
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(out[start + frames - first], 0.0f) << "silence after the song";

  // Near the end the song's position is the audio clock's, and the clock is
  // the frames handed over within one callback.
  ASSERT_GE(clockSong, 0);
  EXPECT_NEAR(static_cast<double>(clockSong), (clockAt - scheduledAt) * 48000, 1.0);
  EXPECT_LE(std::fabs(static_cast<double>(clockHanded) - (clockAt - origin) * 48000), 512.0);
}

TEST_F(DesktopAudioTest, ASoundStartsWholeWhereTheClockStoodAndIsHeardTheLatencyLater) {
  // At the real pace: a 10 ms buffer written every 10 ms.
  setenv("SDL_DISKAUDIODELAY", "10", 1);
  DesktopAudioDevice::Options o;
  o.rate = 48000;
  o.channels = 1;
  o.bufferFrames = 480;
  o.mixAheadSeconds = 0.2;
  std::string error;
  auto opened = DesktopAudioDevice::Open(o, &error);
  ASSERT_TRUE(opened) << error;
  DesktopAudioDevice* device = opened.get();
  ASSERT_EQ(device->bufferFrames(), 480);
  AudioSettings::SetDevice(std::move(opened));
  // The clock time of the device's frame 0.
  const double origin = AudioSettings::dspTime() - device->dspTime();
  auto marker = Ramp("marker", 100, -0.9f);
  auto click = Ramp("click", 240, 0.25f);
  auto* source = Create("sfx")->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->set_clip(click.get());
  auto* markerSource = Create("marker")->AddComponent<AudioSource>();
  markerSource->playOnAwake = false;
  markerSource->set_clip(marker.get());
  const double perCount = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
  auto frame = [] { EngineLoop::RunFrame(0.004); };
  auto runFor = [&](int ms) {
    const uint64_t until = SDL_GetPerformanceCounter() + static_cast<uint64_t>(ms / 1000.0 / perCount);
    while (SDL_GetPerformanceCounter() < until) {
      frame();
      SDL_Delay(2);
    }
  };
  runFor(100);
  // A mark at a known frame of the device's stream: the file begins with
  // SDL's own silence, the mark shows where the stream starts in it.
  const int64_t markAt = device->framesHanded() + 4800;
  markerSource->PlayScheduled(origin + static_cast<double>(markAt) / 48000);
  runFor(150);

  struct Start {
    int64_t at;      // the clock's frame when it was started
    double latency;  // what the device said then
    double wait;     // until the device took that frame, or -1
  };
  std::vector<Start> starts;
  // The device's own pace, which a loaded machine makes slower than the
  // frames' nominal rate (the disk driver sleeps 10 ms after each buffer).
  uint64_t paceFrom = 0, paceTo = 0;
  const int64_t handedFrom = device->framesHanded(&paceFrom);
  for (int n = 0; n < 16; ++n) {
    runFor(40 + 7 * (n % 5));  // somewhere between two callbacks
    const uint64_t asked = SDL_GetPerformanceCounter();
    frame();  // the clock is read now
    const double t = AudioSettings::dspTime();
    const double latency = device->outputLatency();
    source->Play();
    frame();  // the frame's mix takes the start; the clock moves on, the start stays
    const int64_t at = std::llround((t - origin) * 48000);
    // The callback's own time, not when this thread sees it: a loaded
    // machine may wake the test late, and a tight poll would hold the lock.
    int64_t handed = 0;
    uint64_t taken = 0;
    while ((handed = device->framesHanded(&taken)) <= at) SDL_Delay(1);
    const bool thisCallback = handed - 480 <= at;
    starts.push_back({at, latency, thisCallback ? static_cast<double>(taken - asked) * perCount : -1.0});
  }
  const int64_t handedTo = device->framesHanded(&paceTo);
  const double perFrame =
      static_cast<double>(paceTo - paceFrom) * perCount / static_cast<double>(handedTo - handedFrom);
  // A start left unmixed while three buffers go: it is taken whole, later.
  auto longer = Ramp("longer", 4800, 0.25f);
  auto* lateSource = Create("late")->AddComponent<AudioSource>();
  lateSource->playOnAwake = false;
  lateSource->set_clip(longer.get());
  runFor(60);
  const int64_t lateAt = std::llround((AudioSettings::dspTime() - origin) * 48000);
  lateSource->Play();
  SDL_Delay(35);
  frame();
  runFor(30);
  const int64_t lateSample = lateSource->timeSamples();
  const int64_t lateClock = std::llround((AudioSettings::dspTime() - origin) * 48000);
  // Until the late sound has ended on the clock and the device took its frames.
  for (int i = 0; i < 10000 && lateSource->isPlaying(); ++i) runFor(2);
  const int64_t through = std::llround((AudioSettings::dspTime() - origin) * 48000) + 480;
  while (device->framesHanded() < through) runFor(2);
  AudioSettings::SetDevice(nullptr);  // closes the device and its file

  const auto bytes = std::filesystem::file_size(file_);
  std::vector<float> out(bytes / sizeof(float));
  std::ifstream in(file_, std::ios::binary);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(bytes));
  ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(bytes));
  int64_t mark = -1;
  for (size_t i = 0; i < out.size() && mark < 0; ++i)
    if (out[i] < -0.5f) mark = static_cast<int64_t>(i);
  ASSERT_GE(mark, 0) << "the mark is written";
  const int64_t prefix = mark - markAt;
  ASSERT_EQ(FindWhole(out, mark, *marker), mark);

  std::vector<double> latencies, delays;
  int onTime = 0;
  for (const Start& s : starts) {
    const int64_t found = FindWhole(out, prefix + s.at, *click);
    ASSERT_NE(found, -2) << "the sound started at frame " << s.at << " lost its head";
    ASSERT_GE(found, 0) << "the sound started at frame " << s.at << " is missing";
    const int64_t late = found - prefix - s.at;
    EXPECT_GE(late, -1) << "never before the clock";
    // A callback that takes the clock's frame between the clock's reading and
    // the mix moves the start to the next frame still to come.
    EXPECT_LE(late, 480) << "no later than the buffer the device took meanwhile";
    if (late <= 48) ++onTime;
    if (s.wait < 0) continue;  // the poll slept past the callback that took it
    latencies.push_back(s.latency);
    // The callbacks take whole 480-frame buffers; the frame plays that far into its own.
    delays.push_back(s.wait + static_cast<double>(s.at % 480) * perFrame);
  }
  ASSERT_GE(delays.size(), 8u);
  EXPECT_GE(onTime, 12) << "most start within 1 ms of where the clock stood";
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  EXPECT_NEAR(median(latencies), median(delays), 0.001) << "the latency is the measured delay";

  const int64_t late = FindWhole(out, prefix + lateAt, *longer);
  ASSERT_GE(late, 0) << "a start whose frames went meanwhile is not cut";
  EXPECT_GT(late - prefix, lateAt + 480) << "it moved on to the frames still to come";
  EXPECT_NEAR(static_cast<double>(lateSample), static_cast<double>(lateClock - (late - prefix)), 1.0)
      << "and its position follows what is heard";
}

TEST_F(DesktopAudioTest, ACallbackTheMachineWakesLateDoesNotMoveTheLatency) {
  // At the real pace: a 10 ms buffer written every 10 ms.
  setenv("SDL_DISKAUDIODELAY", "10", 1);
  DesktopAudioDevice::Options o;
  o.rate = 48000;
  o.channels = 1;
  o.bufferFrames = 480;
  std::string error;
  auto opened = DesktopAudioDevice::Open(o, &error);
  ASSERT_TRUE(opened) << error;
  DesktopAudioDevice* device = opened.get();
  AudioSettings::SetDevice(std::move(opened));
  auto runCallbacks = [&](int count) {
    const int64_t until = device->framesHanded() + int64_t{480} * count;
    while (device->framesHanded() < until) {
      EngineLoop::RunFrame(0.004);
      SDL_Delay(2);
    }
    EngineLoop::RunFrame(0.004);
  };
  runCallbacks(20);
  const double steady = device->outputLatency();
  EXPECT_NEAR(steady, 0.010, 0.002) << "a callback's interval";
  // One callback held back 60 ms, as a busy machine wakes the audio thread late.
  SDL_LockAudioDevice(device->deviceId());
  SDL_Delay(60);
  SDL_UnlockAudioDevice(device->deviceId());
  runCallbacks(3);
  EXPECT_NEAR(device->outputLatency(), steady, 0.001) << "the device's pace is unchanged";
}

TEST_F(DesktopAudioTest, WithoutAnOutputTheClockOnlyDeviceTakesOver) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::string error;
    EXPECT_FALSE(DesktopAudioDevice::Open({}, &error)) << driver;
    EXPECT_FALSE(error.empty());
    auto device = DesktopAudioDevice::OpenOrClockOnly({});
    ASSERT_TRUE(device);
    EXPECT_EQ(device->name(), "headless") << driver;
    EXPECT_EQ(device->outputSampleRate(), 48000);
  }
}

}  // namespace
}  // namespace platform::test
