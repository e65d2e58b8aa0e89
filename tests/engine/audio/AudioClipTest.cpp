/*
 * Encodes synthetic sound with AudioFile, decodes it through AudioClip from disk or from memory,
 * and compares shape, name and samples with what went in. Damaged and impossible inputs go down
 * the same path and must come back as an error text or a null clip. PCM is interleaved floats, and
 * sizes and offsets count frames, where one frame holds one sample for each channel. The last clip
 * test goes through Resources, which depends on engine state and an assets path that outlive a
 * single test, so it resets both when done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/time/EngineLoop.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

using testutil::TempDir;
using testutil::Tone;

// One row of the format table. A tolerance of 0 is also a switch: it selects the energy check in
// place of the sample comparison.
struct RoundTrip {
  const char* file;
  AudioFileFormat format;
  bool exactLength;
  float tolerance;  // worst sample error allowed; lossy formats are checked by energy instead
};

class AudioClipRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(AudioClipRoundTrip, DecodesWhatWasWritten) {
  const RoundTrip& c = GetParam();
  TempDir dir;
  // 22050 frames at 44100 Hz last 0.5 s, the length expected further down.
  const int frames = 22050, channels = 2, rate = 44100;
  std::vector<float> tone = Tone(frames, channels, rate);
  std::string path = dir / c.file;
  ASSERT_TRUE(AudioFile::Write(path, c.format, tone, channels, rate)) << c.file;

  AudioLoadResult r = AudioClip::LoadFromFile(path);
  ASSERT_TRUE(r.ok()) << r.error;
  const AudioClip& clip = *r.clip;
  // The name is the file name without directory and extension, so each row's file has to be called
  // "tone".
  EXPECT_EQ(clip.name, "tone");
  EXPECT_EQ(clip.channels(), channels);
  EXPECT_EQ(clip.frequency(), rate);
  if (c.exactLength) {
    EXPECT_EQ(clip.samples(), frames);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
  } else {
    // Encoder delay and padding add a little.
    EXPECT_NEAR(clip.length(), 0.5f, 0.1f);
  }

  if (c.tolerance > 0) {
    float worst = 0;
    // Reads as many clip samples as the tone holds, so a row with a tolerance must also be one
    // that keeps its exact length.
    for (size_t i = 0; i < tone.size(); ++i) worst = std::max(worst, std::fabs(clip.data()[i] - tone[i]));
    EXPECT_LE(worst, c.tolerance);
  } else {
    // Lossy: same energy per channel within a few percent (a 0.5 sine has RMS 0.354).
    for (int ch = 0; ch < channels; ++ch) {
      double sum = 0;
      // Channel ch of frame f sits at f * channels + ch. The cast widens f before the
      // multiplication, so the index is not computed in int.
      for (int f = 0; f < clip.samples(); ++f) sum += std::pow(clip.data()[static_cast<size_t>(f) * channels + ch], 2);
      // The sum is divided by the decoded length, so any padding the encoder added counts too and
      // has to fit in the 0.03 margin (RMS from about 0.324 to 0.384).
      EXPECT_NEAR(std::sqrt(sum / clip.samples()), 0.3536, 0.03) << "channel " << ch;
    }
  }
}

// 1/16384 is two steps of 16-bit audio, whose step is 1/32768. Ogg is lossy yet keeps its frame
// count, so it pairs an exact length with tolerance 0; MP3 keeps neither.
INSTANTIATE_TEST_SUITE_P(Formats, AudioClipRoundTrip,
                         ::testing::Values(RoundTrip{"tone.wav", AudioFileFormat::Wav16, true, 1.0f / 16384},
                                           RoundTrip{"tone.wav", AudioFileFormat::WavFloat, true, 1e-7f},
                                           RoundTrip{"tone.flac", AudioFileFormat::Flac, true, 1.0f / 16384},
                                           RoundTrip{"tone.ogg", AudioFileFormat::Ogg, true, 0},
                                           RoundTrip{"tone.mp3", AudioFileFormat::Mp3, false, 0}));

TEST(AudioClip, LoadFromMemoryMatchesFileAndNamesFromHint) {
  std::vector<float> tone = Tone(1000, 1, 22050);
  std::string err;
  std::vector<uint8_t> bytes = AudioFile::Encode(AudioFileFormat::Ogg, tone, 1, 22050, &err);
  // Encode reports failure as an empty vector, with the reason in err.
  ASSERT_FALSE(bytes.empty()) << err;
  // With no file to take a name from, the hint supplies it: "songs/intro.ogg" loses its directory
  // and extension and gives "intro".
  AudioLoadResult r = AudioClip::LoadFromMemory(bytes, "songs/intro.ogg");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.clip->name, "intro");
  EXPECT_EQ(r.clip->samples(), 1000);
  EXPECT_EQ(r.clip->frequency(), 22050);
}

TEST(AudioClip, LongOggRoundTrip) {
  // 100 s in one call: more PCM than the encoder can take at once on an 8 MB stack.
  const int rate = 22050, frames = 100 * rate;
  // 2,205,000 mono floats take 8,820,000 bytes, just over the 8,388,608 bytes of an 8 MB stack.
  std::vector<float> pcm(frames, 0.0f);
  for (int f = 0; f < frames; f += 100) pcm[f] = 0.25f;
  std::string err;
  std::vector<uint8_t> bytes = AudioFile::Encode(AudioFileFormat::Ogg, pcm, 1, rate, &err);
  ASSERT_FALSE(bytes.empty()) << err;
  AudioLoadResult r = AudioClip::LoadFromMemory(bytes, "long.ogg");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.clip->samples(), frames);
}

TEST(AudioClip, BadFilesGiveAnErrorNotAClip) {
  TempDir dir;
  std::vector<float> tone = Tone(44100, 2, 44100);
  std::string err;
  std::vector<uint8_t> wav = AudioFile::Encode(AudioFileFormat::Wav16, tone, 2, 44100, &err);
  std::vector<uint8_t> ogg = AudioFile::Encode(AudioFileFormat::Ogg, tone, 2, 44100, &err);
  std::vector<uint8_t> flac = AudioFile::Encode(AudioFileFormat::Flac, tone, 2, 44100, &err);
  std::vector<uint8_t> silentWav = AudioFile::Encode(AudioFileFormat::Wav16, {}, 1, 44100, &err);
  // The cases below slice the first 44 bytes of the wav and the first 200 of the ogg, so both must
  // be longer than that.
  ASSERT_GT(wav.size(), 1000u);
  ASSERT_GT(ogg.size(), 1000u);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // A whole flac whose header states 150 million frames: its buffer would be
  // 1.2 GB for 2 KB of sound.
  std::vector<uint8_t> overstated = flac;
  ASSERT_EQ(std::string(overstated.begin(), overstated.begin() + 4), "fLaC");
  const uint64_t stated = 150'000'000;  // 36 bits from the low nibble of byte 21
  // The high nibble of byte 21 belongs to another header field and is kept. 150,000,000 is
  // 0x08F0D180, which fits in 32 bits, so the low nibble becomes 0 and bytes 22 to 25 become 08 F0
  // D1 80.
  overstated[21] = static_cast<uint8_t>((overstated[21] & 0xF0) | ((stated >> 32) & 0x0F));
  for (int i = 0; i < 4; ++i) overstated[22 + i] = static_cast<uint8_t>(stated >> (24 - 8 * i));
  const AudioLoadResult overstatedLoad = AudioClip::LoadFromMemory(overstated, "overstated.flac");
  EXPECT_FALSE(overstatedLoad.ok());
  EXPECT_NE(overstatedLoad.error.find("states 150000000 frames"), std::string::npos) << overstatedLoad.error;

  std::vector<uint8_t> garbage(4096);
  // A fixed pattern (0, 138, 25, ...) instead of random bytes, so a failure repeats exactly.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7919 % 251);
  std::vector<Case> cases = {
      {"empty", {}},
      {"garbage", garbage},
      {"wav header only", std::vector<uint8_t>(wav.begin(), wav.begin() + 44)},
      {"wav cut in half", std::vector<uint8_t>(wav.begin(), wav.begin() + wav.size() / 2)},
      {"ogg cut after its headers", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 200)},
      {"ogg cut in the middle", std::vector<uint8_t>(ogg.begin(), ogg.begin() + ogg.size() * 6 / 10)},
      {"flac cut in half", std::vector<uint8_t>(flac.begin(), flac.begin() + flac.size() / 2)},
      {"wav with no frames", silentWav},
  };
  // Ogg and flac bytes are also stored as "bad.wav", so the extension does not match the content
  // there. The error of a file load must name the path; a load from memory only has to give some
  // text.
  for (const Case& c : cases) {
    std::string path = dir / "bad.wav";
    testutil::WriteBytes(path, c.bytes);
    AudioLoadResult fromFile = AudioClip::LoadFromFile(path);
    EXPECT_FALSE(fromFile.ok()) << c.what;
    EXPECT_NE(fromFile.error.find(path), std::string::npos) << c.what << ": " << fromFile.error;
    AudioLoadResult fromMemory = AudioClip::LoadFromMemory(c.bytes, "bad.wav");
    EXPECT_FALSE(fromMemory.ok()) << c.what;
    EXPECT_FALSE(fromMemory.error.empty()) << c.what;
  }

  // Damage inside the Vorbis headers (the pages before the first audio
  // page) is refused before the audio library sees it, which would keep
  // its setup of the stream otherwise; the test run checks for leaks.
  size_t audioStart = 0;
  // Starting at 1 skips the page mark at offset 0, so the second hit is the third page, where the
  // audio starts. The count only goes up on a match, because && stops at a failed comparison.
  for (size_t i = 1, pages = 0; i + 4 <= ogg.size(); ++i)
    if (std::equal(ogg.begin() + i, ogg.begin() + i + 4, "OggS") && ++pages == 2) {
      audioStart = i;
      break;
    }
  ASSERT_GT(audioStart, 100u);
  std::vector<uint8_t> flipped = ogg;
  // XOR with a nonzero value changes every one of the eight bytes, whatever they held.
  for (size_t i = audioStart / 2; i < audioStart / 2 + 8; ++i) flipped[i] ^= 0x5a;
  // Three kinds of damage: a cut inside the first page, a cut three quarters through the headers,
  // and full length with eight changed bytes in the middle of the headers.
  for (const auto& bad : {std::vector<uint8_t>(ogg.begin(), ogg.begin() + 40),
                          std::vector<uint8_t>(ogg.begin(), ogg.begin() + audioStart * 3 / 4), flipped}) {
    AudioLoadResult r = AudioClip::LoadFromMemory(bad, "bad.ogg");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("damaged Ogg Vorbis headers"), std::string::npos) << r.error;
  }

  AudioLoadResult missing = AudioClip::LoadFromFile(dir / "nope.ogg");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error.find("cannot be opened"), std::string::npos) << missing.error;
}

TEST(AudioFile, WriterRefusesBadInputAndUnwritablePaths) {
  std::string err;
  std::vector<float> oneAndAHalfFrames = {0.1f, 0.2f, 0.3f};
  // Three samples on two channels make one and a half frames.
  EXPECT_TRUE(AudioFile::Encode(AudioFileFormat::Wav16, oneAndAHalfFrames, 2, 44100, &err).empty());
  EXPECT_NE(err.find("whole number of frames"), std::string::npos) << err;
  EXPECT_TRUE(AudioFile::Encode(AudioFileFormat::Wav16, oneAndAHalfFrames, 0, 44100, &err).empty());
  // On one channel the same three samples are valid, which leaves the path as the reason to fail.
  AudioWriteResult w = AudioFile::WriteWav("/nonexistent-dir/x.wav", oneAndAHalfFrames, 1, 44100);
  EXPECT_FALSE(w.ok);
  EXPECT_NE(w.error.find("/nonexistent-dir/x.wav"), std::string::npos) << w.error;
}

TEST(AudioClip, CreateSetAndGetData) {
  EXPECT_EQ(AudioClip::Create("x", 0, 1, 44100), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 10, 0, 44100), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 10, 9, 44100), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 10, 1, 0), nullptr);

  auto clip = AudioClip::Create("beep", 4, 2, 8000);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "beep");
  EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000);

  std::vector<float> in = {1, 2, 3, 4, 5, 6};  // three frames from frame 2: only two fit
  EXPECT_TRUE(clip->SetData(in, 2));
  std::vector<float> out(8, -1);
  EXPECT_TRUE(clip->GetData(out, 0));
  // Offsets count frames: frame 2 of a stereo clip is index 4. Samples 5 and 6 fall past the end
  // and are dropped, yet SetData still returns true.
  EXPECT_EQ(out, (std::vector<float>{0, 0, 0, 0, 1, 2, 3, 4}));

  std::vector<float> tail(4, -1);
  EXPECT_TRUE(clip->GetData(tail, 3));
  // Only frame 3 is left to read, so the rest of the caller's buffer keeps its -1.
  EXPECT_EQ(tail, (std::vector<float>{3, 4, -1, -1}));
  // Offset 4 equals the frame count, so not even one frame would fit. That is refused, unlike a
  // write that merely runs over the end.
  EXPECT_FALSE(clip->SetData(in, 4));
  EXPECT_FALSE(clip->GetData(out, -1));

  clip->UnloadAudioData();
  EXPECT_FALSE(clip->GetData(out, 0));
  EXPECT_EQ(clip->samples(), 4);  // shape survives the unload
}

TEST(AudioClip, ResourcesLoadClipsByPathWithoutExtension) {
  EngineLoop::ResetEngine();
  // The loader comes with the engine and outlives other tests' resets.
  TempDir assets;
  std::filesystem::create_directories(assets / "Audio");
  std::vector<float> tone = Tone(4410, 1, 44100);
  ASSERT_TRUE(AudioFile::WriteOgg(assets / "Audio/intro.ogg", tone, 1, 44100));
  testutil::WriteBytes(assets / "Audio/broken.wav", {'R', 'I', 'F', 'F', 1, 2, 3});
  Application::set_streamingAssetsPath(assets.path());

  auto clip = Resources::Load<AudioClip>("Audio/intro");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "intro");
  EXPECT_EQ(clip->samples(), 4410);
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/intro"), clip);  // cached

  // The capture has to exist before the failing load, or its warning would be missed.
  LogCapture log;
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioClip: cannot load"));
  EngineLoop::ResetEngine();
  // The assets path is static state and would otherwise still point at this test's directory.
  Application::ResetForTests();
}

}  // namespace
}  // namespace engine
