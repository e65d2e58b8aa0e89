// A whole Vorbis file's shape comes from its pages alone, and only when the
// decoder reads the same shape; a file its pages leave in doubt has none.
#include <gtest/gtest.h>

#include <ogg/ogg.h>
#include <sndfile.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioFile.h"
#include "engine/audio/VorbisHeaders.h"
#include "tests/engine/audio/AudioTestUtil.h"

namespace engine {
namespace {

using testutil::TempDir;
using testutil::Tone;

// An encoding failure is recorded without stopping the test, and the caller then gets an empty
// vector, so callers that index into the result check it first.
std::vector<uint8_t> Ogg(int frames, int channels, int rate) {
  std::string err;
  std::vector<uint8_t> bytes =
      AudioFile::Encode(AudioFileFormat::Ogg, Tone(frames, channels, rate), channels, rate, &err);
  EXPECT_FALSE(bytes.empty()) << err;
  return bytes;
}

// Where each page starts, from the page headers.
std::vector<size_t> PageStarts(const std::vector<uint8_t>& b) {
  std::vector<size_t> starts;
  // A page has 27 fixed header bytes, the last of them a segment count, then one length byte per
  // segment, then the body. With two segments of lengths 255 and 10, the header takes 29 bytes and
  // the body 265, so the next page starts 294 bytes on. The walk ends at the first place without
  // the "OggS" mark or without room for a fixed header.
  for (size_t at = 0; at + 27 <= b.size() && std::memcmp(&b[at], "OggS", 4) == 0;) {
    starts.push_back(at);
    const size_t segments = b[at + 26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += b[at + 27 + i];
    at += 27 + segments + body;
  }
  return starts;
}

// The page at `at` with its checksum made right again after an edit.
void Restamp(std::vector<uint8_t>& b, size_t at) {
  // The page only points into `b` and copies nothing, so ogg_page_checksum_set writes the new
  // checksum straight into the caller's vector.
  ogg_page page;
  page.header = &b[at];
  page.header_len = 27 + b[at + 26];
  page.body = &b[at] + page.header_len;
  page.body_len = 0;
  for (long i = 0; i < b[at + 26]; ++i) page.body_len += b[at + 27 + static_cast<size_t>(i)];
  ogg_page_checksum_set(&page);
}

TEST(VorbisHeaders, AWholeFilesShapeIsWhatItsDecoderReads) {
  TempDir dir;
  struct Case {
    int frames, channels, rate;
  };
  // One audio page that cuts its last block short, and many pages.
  for (const Case& c : {Case{1000, 1, 44100}, Case{4000, 2, 44100}, Case{44100, 2, 44100}, Case{150000, 1, 8000},
                        Case{96000, 3, 48000}}) {
    const std::string what = std::to_string(c.frames) + " x" + std::to_string(c.channels);
    const std::vector<uint8_t> bytes = Ogg(c.frames, c.channels, c.rate);
    const std::string path = dir / "clip.ogg";
    testutil::WriteBytes(path, bytes);
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(sf, nullptr) << what;
    // sf_readf_float counts frames, not samples, so 4096 frames need 4096 times the channel count
    // in floats.
    std::vector<float> chunk(4096 * static_cast<size_t>(info.channels));
    sf_count_t decoded = 0;
    // Counting what really comes out gives a frame total that does not rest on the length the
    // library reports in `info`.
    for (sf_count_t got; (got = sf_readf_float(sf, chunk.data(), 4096)) > 0;) decoded += got;
    sf_close(sf);

    const std::optional<VorbisShape> shape = VorbisHeaders::Shape(bytes);
    ASSERT_TRUE(shape) << what;
    EXPECT_EQ(shape->frames, c.frames) << what;
    EXPECT_EQ(shape->frames, info.frames) << what;
    EXPECT_EQ(shape->frames, decoded) << what;
    EXPECT_EQ(shape->channels, info.channels) << what;
    EXPECT_EQ(shape->frequency, info.samplerate) << what;
  }
}

TEST(VorbisHeaders, FilesThePagesLeaveInDoubtHaveNoShape) {
  const std::vector<uint8_t> ogg = Ogg(400000, 2, 44100);
  const std::vector<size_t> pages = PageStarts(ogg);
  // Page 4 gets damaged and the last page gets edited below; six pages or more keep those two
  // apart.
  ASSERT_GE(pages.size(), 6u);
  // The untouched file must have a shape, or the refusals below would prove nothing about the
  // edits.
  ASSERT_TRUE(VorbisHeaders::Shape(ogg));

  std::vector<uint8_t> flipped = ogg;  // a byte of an audio page: its checksum fails
  flipped[pages[4] + 40] ^= 0x5a;
  std::vector<uint8_t> shifted = ogg;  // positions past sample 0, checksums right
  // Pages 0 and 1 hold the Vorbis headers, so the shift starts with the first audio page.
  for (size_t k = 2; k < pages.size(); ++k) {
    // The position is a little-endian number starting at byte 6 of the page, so byte 8 counts in
    // steps of 65536. For 400000 frames (0x061A80) that byte is at most 6, and adding one never
    // carries.
    shifted[pages[k] + 8] = static_cast<uint8_t>(shifted[pages[k] + 8] + 1);  // +65536 samples
    Restamp(shifted, pages[k]);
  }
  std::vector<uint8_t> unclosed = ogg;  // the closing page says it closes nothing
  // Byte 5 holds the page flags and 0x04 marks the end of the stream. Restamping afterwards leaves
  // the cleared flag as the one thing wrong.
  unclosed[pages.back() + 5] &= static_cast<uint8_t>(~0x04);
  Restamp(unclosed, pages.back());
  std::vector<uint8_t> chained = ogg;
  chained.insert(chained.end(), ogg.begin(), ogg.end());
  std::vector<uint8_t> trailing = ogg;
  trailing.insert(trailing.end(), 300, uint8_t{7});
  std::vector<uint8_t> badHeaders = ogg;
  for (size_t i = pages[1] + 30; i < pages[1] + 38; ++i) badHeaders[i] ^= 0x5a;
  std::string err;
  const std::vector<uint8_t> wav = AudioFile::Encode(AudioFileFormat::Wav16, Tone(4000, 1, 44100), 1, 44100, &err);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The cut at the last page falls on a page boundary, so each page left is whole with a good
  // checksum and just the closing one is absent. The headers-only case likewise ends cleanly, just
  // before the first audio page.
  const std::vector<Case> cases = {
      {"cut in the middle", std::vector<uint8_t>(ogg.begin(), ogg.begin() + static_cast<long>(ogg.size() * 6 / 10))},
      {"cut at a page before its last",
       std::vector<uint8_t>(ogg.begin(), ogg.begin() + static_cast<long>(pages.back()))},
      {"a damaged audio page", flipped},
      {"starting past sample 0", shifted},
      {"never closed", unclosed},
      {"two streams in a row", chained},
      {"bytes after the stream", trailing},
      {"damaged headers", badHeaders},
      {"headers only", std::vector<uint8_t>(ogg.begin(), ogg.begin() + static_cast<long>(pages[2]))},
      {"a wav", wav},
      {"empty", {}},
  };
  for (const Case& c : cases) EXPECT_FALSE(VorbisHeaders::Shape(c.bytes)) << c.what;
}

}  // namespace
}  // namespace engine
