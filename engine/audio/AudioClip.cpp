#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisHeaders.h"

#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// libsndfile reads from our byte buffer through these callbacks.
struct MemoryReader {
  std::span<const uint8_t> bytes;
  sf_count_t pos = 0;
};

sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size()); }

sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
  auto* r = static_cast<MemoryReader*>(user);
  sf_count_t size = static_cast<sf_count_t>(r->bytes.size());
  sf_count_t base = whence == SEEK_CUR ? r->pos : whence == SEEK_END ? size : 0;
  sf_count_t next = base + offset;
  if (next < 0) return -1;
  r->pos = std::min(next, size);
  return r->pos;
}

sf_count_t MemRead(void* dst, sf_count_t count, void* user) {
  auto* r = static_cast<MemoryReader*>(user);
  sf_count_t size = static_cast<sf_count_t>(r->bytes.size());
  sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - r->pos));
  if (n > 0) std::memcpy(dst, r->bytes.data() + r->pos, static_cast<size_t>(n));
  r->pos += n;
  return n;
}

sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryReader*>(user)->pos; }

// libsndfile shortens a WAV/AIFF whose data chunk runs past the end of the
// file and only says so in its log ("data : 176400 (should be 88178)").
bool DataChunkCut(SNDFILE* sf) {
  char log[8192] = {};
  sf_command(sf, SFC_GET_LOG_INFO, log, sizeof log);
  std::string text(log);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    size_t s = line.find_first_not_of(' ');
    if (s == std::string::npos) continue;
    line = line.substr(s);
    if ((line.rfind("data :", 0) == 0 || line.rfind("SSND :", 0) == 0) && line.find("(should be") != std::string::npos)
      return true;
  }
  return false;
}

std::string StripExtension(const std::string& name) {
  auto slash = name.find_last_of("/\\");
  std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  auto dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  return base;
}

}  // namespace

// Decodes through libsndfile; friend of AudioClip so it can fill the buffer in place.
class AudioDecoder {
 public:
  static AudioLoadResult Decode(std::span<const uint8_t> bytes, const std::string& nameHint) {
    AudioLoadResult result;
    auto fail = [&](const std::string& why) {
      result.clip.reset();
      result.error = "AudioClip: cannot load '" + nameHint + "': " + why;
      return result;
    };
    if (bytes.empty()) return fail("the file is empty");
    if (!VorbisHeaders::Parse(bytes)) return fail("damaged Ogg Vorbis headers");

    MemoryReader reader{bytes, 0};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!sf) return fail(std::string("not a readable sound file (") + sf_strerror(nullptr) + ")");
    struct Closer {
      SNDFILE* f;
      ~Closer() { sf_close(f); }
    } closer{sf};

    if (info.channels < 1 || info.channels > AudioClip::kMaxChannels)
      return fail("unsupported channel count " + std::to_string(info.channels));
    if (info.samplerate < 1 || info.samplerate > 384000)
      return fail("unsupported sample rate " + std::to_string(info.samplerate));
    // MP3 lengths are estimates until decoded; every other format states its length.
    const bool exactLength = (info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG;
    const bool lengthKnown = info.frames > 0 && info.frames < SF_COUNT_MAX;
    if (lengthKnown && exactLength && info.frames > AudioClip::kMaxFrames) return fail("too long");
    if (DataChunkCut(sf)) return fail("truncated: the data chunk runs past the end of the file");

    std::vector<float> data;
    if (lengthKnown) data.reserve(static_cast<size_t>(std::min<sf_count_t>(info.frames, AudioClip::kMaxFrames)) * info.channels);
    constexpr sf_count_t kChunk = 16384;
    std::vector<float> chunk(static_cast<size_t>(kChunk) * info.channels);
    sf_count_t total = 0;
    for (;;) {
      sf_count_t got = sf_readf_float(sf, chunk.data(), kChunk);
      if (got <= 0) break;
      total += got;
      if (total > AudioClip::kMaxFrames) return fail("too long");
      data.insert(data.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    if (sf_error(sf) != SF_ERR_NO_ERROR) return fail(std::string("decoding failed (") + sf_strerror(sf) + ")");
    if (total == 0) return fail("contains no audio (empty, damaged or truncated)");
    if (lengthKnown && exactLength && total < info.frames)
      return fail("truncated: " + std::to_string(total) + " of " + std::to_string(info.frames) + " frames present");

    auto clip = std::make_shared<AudioClip>(StripExtension(nameHint), static_cast<int>(total), info.channels,
                                            info.samplerate);
    clip->data_ = std::move(data);
    result.clip = std::move(clip);
    return result;
  }
};

AudioClip::AudioClip(std::string name_, int frames, int channels, int frequency)
    : Object(std::move(name_)),
      data_(static_cast<size_t>(std::max(frames, 0)) * std::max(channels, 0), 0.0f),
      samples_(std::max(frames, 0)),
      channels_(std::max(channels, 0)),
      frequency_(std::max(frequency, 0)) {}

AudioClip::~AudioClip() = default;

void AudioClip::RegisterResourceLoader() {
  Resources::RegisterStandingLoader<AudioClip>("audio clips", {".ogg", ".wav", ".mp3", ".flac"}, [](const std::string& file) {
    AudioLoadResult r = LoadFromFile(file);
    if (!r) Debug::LogWarning(r.error);
    return r.clip;
  });
}

namespace {
// Any code that uses clips links this file, and with it the loader.
const bool kLoaderRegistered = (AudioClip::RegisterResourceLoader(), true);
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int frames, int channels, int frequency) {
  if (frames < 1 || frames > kMaxFrames || channels < 1 || channels > kMaxChannels || frequency < 1) return nullptr;
  return std::make_shared<AudioClip>(name, frames, channels, frequency);
}

AudioLoadResult AudioClip::LoadFromMemory(std::span<const uint8_t> bytes, const std::string& nameHint) {
  return AudioDecoder::Decode(bytes, nameHint);
}

AudioLoadResult AudioClip::LoadFromFile(const std::string& path) {
  std::optional<Bytes> bytes = File::ReadAllBytes(path);
  if (!bytes) {
    AudioLoadResult r;
    r.error = "AudioClip: cannot load '" + path + "': the file cannot be opened";
    return r;
  }
  return AudioDecoder::Decode(*bytes, path);
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (!loaded_ || offsetSamples < 0 || offsetSamples >= samples_) return false;
  size_t start = static_cast<size_t>(offsetSamples) * channels_;
  size_t n = std::min(data.size(), data_.size() - start);
  std::copy_n(data.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(start));
  return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  if (!loaded_ || offsetSamples < 0 || offsetSamples >= samples_) return false;
  size_t start = static_cast<size_t>(offsetSamples) * channels_;
  size_t n = std::min(data.size(), data_.size() - start);
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), n, data.begin());
  return true;
}

void AudioClip::UnloadAudioData() {
  data_.clear();
  data_.shrink_to_fit();
  loaded_ = false;
}

}  // namespace engine
