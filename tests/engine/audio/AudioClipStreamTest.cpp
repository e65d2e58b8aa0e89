// Files decode past their first frames on a worker thread: the shape is
// known at once and every read gets the samples a full decode gives,
// whenever it comes.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/threads/MainThread.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

using testutil::TempDir;

constexpr int kRate = 8000;

// A rising tone, so any frame read from the wrong place shows.
std::vector<float> Sweep(int frames) {
  std::vector<float> out(static_cast<size_t>(frames));
  double phase = 0;
  for (int f = 0; f < frames; ++f) {
    phase += 2 * 3.14159265 * (200.0 + 1800.0 * f / frames) / kRate;
    out[static_cast<size_t>(f)] = 0.5f * static_cast<float>(std::sin(phase));
  }
  return out;
}

std::vector<uint8_t> Mp3(double seconds) {
  std::string err;
  auto bytes = AudioFile::Encode(AudioFileFormat::Mp3, Sweep(static_cast<int>(seconds * kRate)), 1, kRate, &err);
  EXPECT_FALSE(bytes.empty()) << err;
  return bytes;
}

// What the decoding library gives for the whole file, read in one go.
std::vector<float> FullDecode(const std::string& path) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
  EXPECT_NE(sf, nullptr) << path;
  std::vector<float> out;
  if (!sf) return out;
  std::vector<float> chunk(4096 * static_cast<size_t>(info.channels));
  sf_count_t got;
  while ((got = sf_readf_float(sf, chunk.data(), 4096)) > 0)
    out.insert(out.end(), chunk.begin(), chunk.begin() + got * info.channels);
  sf_close(sf);
  return out;
}

class AudioClipStreamTest : public EngineTest {
 protected:
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = dir / name;
    testutil::WriteBytes(path, bytes);
    return path;
  }
  TempDir dir;
};

TEST_F(AudioClipStreamTest, LongSongHasItsShapeAtOnceAndEveryReadMatchesAFullDecode) {
  const std::string path = Write("song.mp3", Mp3(30));
  const std::vector<float> full = FullDecode(path);
  ASSERT_GT(full.size(), 29u * kRate);

  AudioLoadResult r = AudioClip::LoadFromFile(path);
  ASSERT_TRUE(r.ok()) << r.error;
  AudioClip& clip = *r.clip;
  // The header's length, before anything has waited for the decoder.
  EXPECT_EQ(clip.samples(), static_cast<int>(full.size()));
  EXPECT_EQ(clip.frequency(), kRate);
  EXPECT_EQ(clip.channels(), 1);

  // Reads far ahead of the decoder first: they wait rather than read zeros.
  for (int at : {clip.samples() - 50, clip.samples() / 2, 1000}) {
    std::vector<float> got(50, 9.0f);
    ASSERT_TRUE(clip.GetData(got, at));
    EXPECT_EQ(got, std::vector<float>(full.begin() + at, full.begin() + at + 50)) << "frame " << at;
  }
  std::span<const float> all = clip.data();
  ASSERT_EQ(all.size(), full.size());
  EXPECT_TRUE(std::equal(all.begin(), all.end(), full.begin()));
  EXPECT_TRUE(clip.isDecoded());
}

// A start loads short clips it plays later or never: unheard, none of a
// whole Vorbis clip decodes until a read asks, and then it reads as a
// decode at load would.
TEST_F(AudioClipStreamTest, AShortClipDecodesOnlyOnceRead) {
  ASSERT_FALSE(AudioSettings::isHeard());
  std::string err;
  const std::string path = Write("count.ogg", AudioFile::Encode(AudioFileFormat::Ogg, Sweep(kRate), 1, kRate, &err));
  ASSERT_TRUE(err.empty()) << err;
  const std::vector<float> full = FullDecode(path);
  AudioLoadResult r = AudioClip::LoadFromFile(path);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.clip->samples(), static_cast<int>(full.size()));
  EXPECT_EQ(r.clip->channels(), 1);
  EXPECT_EQ(r.clip->frequency(), kRate);
  EXPECT_EQ(r.clip->decodedFrames(), 0);
  std::vector<float> some(300, 9.0f);
  ASSERT_TRUE(r.clip->GetData(some, 5000));
  EXPECT_EQ(some, std::vector<float>(full.begin() + 5000, full.begin() + 5300));
  std::span<const float> all = r.clip->data();
  ASSERT_EQ(all.size(), full.size());
  EXPECT_TRUE(std::equal(all.begin(), all.end(), full.begin()));
}

// Where a device is heard, a whole Vorbis clip decodes from its load on,
// with no read asking: its first play finds its samples there.
TEST_F(AudioClipStreamTest, AHeardClipDecodesAheadOfItsFirstRead) {
  struct HeardClock : HeadlessAudioDevice {
    bool isHeard() const override { return true; }
  };
  AudioSettings::SetDevice(std::make_unique<HeardClock>());
  ASSERT_TRUE(AudioSettings::isHeard());
  std::string err;
  const std::vector<uint8_t> bytes = AudioFile::Encode(AudioFileFormat::Ogg, Sweep(3 * kRate), 1, kRate, &err);
  ASSERT_FALSE(bytes.empty()) << err;
  AudioLoadResult r = AudioClip::LoadFromMemory(bytes, "voice.ogg");
  ASSERT_TRUE(r.ok()) << r.error;
  // Polled, never waited on: a wait would start the decoder itself.
  for (int i = 0; i < 2000 && !r.clip->isDecoded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(r.clip->isDecoded()) << r.clip->decodedFrames() << " of " << r.clip->samples();
  AudioSettings::SetDevice(nullptr);
}

TEST_F(AudioClipStreamTest, MixingNearTheEndRightAfterTheLoadHearsTheRealSamples) {
  const std::string path = Write("song.mp3", Mp3(30));
  const std::vector<float> full = FullDecode(path);
  AudioLoadResult streamed = AudioClip::LoadFromFile(path);
  ASSERT_TRUE(streamed.ok()) << streamed.error;
  auto decoded = AudioClip::Create("decoded", static_cast<int>(full.size()), 1, kRate);
  decoded->SetData(full, 0);

  auto mixAt = [&](AudioClip* clip, float seconds) {
    auto* s = Create("Speaker")->AddComponent<AudioSource>();
    s->set_clip(clip);
    s->Play();
    s->set_time(seconds);
    std::vector<float> out(400, 0.0f);
    s->MixInto(out, 1, kRate, AudioSettings::dspTime());
    Object::DestroyImmediate(s->gameObject());
    return out;
  };
  EXPECT_EQ(mixAt(streamed.clip.get(), 29.0f), mixAt(decoded.get(), 29.0f));
  EXPECT_EQ(mixAt(streamed.clip.get(), 0.5f), mixAt(decoded.get(), 0.5f));
}

TEST_F(AudioClipStreamTest, UnloadOrDestroyWhileDecodingStopsTheDecoder) {
  const std::vector<uint8_t> bytes = Mp3(120);
  AudioLoadResult a = AudioClip::LoadFromMemory(bytes, "a.mp3");
  AudioLoadResult b = AudioClip::LoadFromMemory(bytes, "b.mp3");
  ASSERT_TRUE(a.ok() && b.ok());
  const int frames = a.clip->samples();
  a.clip->UnloadAudioData();
  EXPECT_FALSE(a.clip->isLoaded());
  EXPECT_TRUE(a.clip->data().empty());
  std::vector<float> out(10);
  EXPECT_FALSE(a.clip->GetData(out, 0));
  EXPECT_EQ(a.clip->samples(), frames);  // the shape stays
  b.clip.reset();                        // gone mid-decode: the worker ends with it
}

TEST_F(AudioClipStreamTest, FilesThatDoNotKeepTheirHeadersPromiseAreNotTrusted) {
  const std::vector<uint8_t> bytes = Mp3(30);
  const int promised = AudioClip::LoadFromMemory(bytes, "whole.mp3").clip->samples();

  // Cut short: the header's length is not believed; the clip is what decodes.
  const std::string cut = Write("cut.mp3", std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2));
  AudioLoadResult r = AudioClip::LoadFromFile(cut);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.clip->isDecoded());
  EXPECT_LT(r.clip->samples(), promised * 6 / 10);
  EXPECT_EQ(r.clip->samples(), static_cast<int>(FullDecode(cut).size()));

  // Whole in size but damaged past the first third: the clip keeps the
  // promised length, what cannot be decoded is silent, and the log says so.
  std::vector<uint8_t> damaged = bytes;
  std::fill(damaged.begin() + static_cast<std::ptrdiff_t>(damaged.size() / 3), damaged.end(), uint8_t{0});
  LogCapture log;
  AudioLoadResult d = AudioClip::LoadFromMemory(damaged, "damaged.mp3");
  ASSERT_TRUE(d.ok()) << d.error;
  EXPECT_EQ(d.clip->samples(), promised);
  std::span<const float> pcm = d.clip->data();
  EXPECT_TRUE(std::all_of(pcm.end() - kRate, pcm.end(), [](float v) { return v == 0.0f; }));
  MainThread::Drain();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the rest plays as silence"));
}

}  // namespace
}  // namespace engine
