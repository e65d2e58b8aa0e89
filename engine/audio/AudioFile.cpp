/*
 * Encodes interleaved float PCM into a complete sound file held in memory, then hands those bytes
 * to the file layer in one write. libsndfile does the encoding through virtual I/O callbacks that
 * treat a growing byte vector as a seekable file. Write runs Encode first and touches the path
 * after that has succeeded; the clip overloads feed a clip's samples and shape into the same
 * route.
 */
#include "engine/audio/AudioFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/files/File.h"

namespace engine {

namespace {

struct MemoryWriter {
  std::vector<uint8_t> bytes;
  sf_count_t pos = 0;
};

sf_count_t WLength(void* u) { return static_cast<sf_count_t>(static_cast<MemoryWriter*>(u)->bytes.size()); }
// The position may land past the end; the next write then grows the buffer, and the gap is filled
// with zeros.
sf_count_t WSeek(sf_count_t offset, int whence, void* u) {
  auto* w = static_cast<MemoryWriter*>(u);
  sf_count_t base = whence == SEEK_CUR ? w->pos : whence == SEEK_END ? static_cast<sf_count_t>(w->bytes.size()) : 0;
  if (base + offset < 0) return -1;
  w->pos = base + offset;
  return w->pos;
}
sf_count_t WRead(void* dst, sf_count_t count, void* u) {
  auto* w = static_cast<MemoryWriter*>(u);
  sf_count_t size = static_cast<sf_count_t>(w->bytes.size());
  // After a seek past the end, size - pos is negative; the clamp turns that into a read of 0
  // bytes.
  sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - w->pos));
  if (n > 0) std::memcpy(dst, w->bytes.data() + w->pos, static_cast<size_t>(n));
  w->pos += n;
  return n;
}
// Overwrites in place when the position is inside the buffer, which libsndfile needs to go back
// and patch header sizes, and grows it otherwise.
sf_count_t WWrite(const void* src, sf_count_t count, void* u) {
  auto* w = static_cast<MemoryWriter*>(u);
  size_t end = static_cast<size_t>(w->pos + count);
  if (end > w->bytes.size()) w->bytes.resize(end);
  std::memcpy(w->bytes.data() + w->pos, src, static_cast<size_t>(count));
  w->pos += count;
  return count;
}
sf_count_t WTell(void* u) { return static_cast<MemoryWriter*>(u)->pos; }

int FormatCode(AudioFileFormat f) {
  switch (f) {
    case AudioFileFormat::Wav16: return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case AudioFileFormat::WavFloat: return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    case AudioFileFormat::Ogg: return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case AudioFileFormat::Flac: return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFileFormat::Mp3: return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  }
  return 0;
}

}  // namespace

std::vector<uint8_t> AudioFile::Encode(AudioFileFormat format, std::span<const float> interleaved, int channels,
                                       int frequency, std::string* error, double quality) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "AudioFile: " + why;
    return std::vector<uint8_t>{};
  };
  if (channels < 1 || frequency < 1) return fail("invalid shape");
  // A partial last frame is refused: 7 samples in stereo would leave one channel short.
  if (interleaved.size() % static_cast<size_t>(channels) != 0)
    return fail("sample count is not a whole number of frames");

  MemoryWriter writer;
  SF_VIRTUAL_IO io{WLength, WSeek, WRead, WWrite, WTell};
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = frequency;
  info.format = FormatCode(format);
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &writer);
  // There is no handle after a failed open, so the null argument asks libsndfile for its last open
  // error.
  if (!sf) return fail(std::string("cannot encode (") + sf_strerror(nullptr) + ")");
  // Without clipping, samples beyond full scale could wrap round to the opposite sign when
  // converted to integers.
  sf_command(sf, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  if (quality >= 0) {
    double q = std::min(quality, 1.0);
    sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof q);
  }
  sf_count_t frames = static_cast<sf_count_t>(interleaved.size() / static_cast<size_t>(channels));
  // The Vorbis encoder crashes on very large single writes: feed it in blocks.
  constexpr sf_count_t kBlock = 4096;
  std::string err;
  // For example, 10000 frames go out as 4096, 4096 and 1808. The offset into the samples is at *
  // channels because the count is in frames. The first short write ends the loop.
  for (sf_count_t at = 0; at < frames && err.empty(); at += kBlock) {
    sf_count_t n = std::min(kBlock, frames - at);
    if (sf_writef_float(sf, interleaved.data() + at * channels, n) != n) err = sf_strerror(sf);
  }
  // Closing flushes the encoder and finalises the header through the callbacks, so writer must
  // still be alive here and its bytes are complete from this point on.
  sf_close(sf);
  if (!err.empty()) return fail("write failed (" + err + ")");
  if (error) error->clear();
  return std::move(writer.bytes);
}

AudioWriteResult AudioFile::Write(const std::string& path, AudioFileFormat format, std::span<const float> interleaved,
                                  int channels, int frequency) {
  AudioWriteResult r;
  std::vector<uint8_t> bytes = Encode(format, interleaved, channels, frequency, &r.error);
  // Encode clears the error on success, so an empty string is what tells success from failure.
  if (!r.error.empty()) return r;
  // Atomic: a reader never sees half a file.
  if (!File::WriteAllBytes(path, bytes)) {
    r.error = "AudioFile: cannot write '" + path + "'";
    return r;
  }
  r.ok = true;
  return r;
}

AudioWriteResult AudioFile::WriteWav(const std::string& path, const AudioClip& clip) {
  return Write(path, AudioFileFormat::Wav16, clip.data(), clip.channels(), clip.frequency());
}

AudioWriteResult AudioFile::WriteOgg(const std::string& path, const AudioClip& clip) {
  return Write(path, AudioFileFormat::Ogg, clip.data(), clip.channels(), clip.frequency());
}

}  // namespace engine
