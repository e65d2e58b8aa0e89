#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/VorbisHeaders.h"

#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/threads/MainThread.h"

#include <sndfile.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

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

// Whether an MP3 states its length in an Xing/Info header (frame count and
// stream bytes), and the file holds every byte it promises; a decoder then
// reports the exact length before decoding.
bool Mp3StatesLength(std::span<const uint8_t> b) {
  auto be32 = [&](size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
  };
  size_t at = 0;
  if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {
    size_t tag =
        (size_t{b[6] & 0x7Fu} << 21) | (size_t{b[7] & 0x7Fu} << 14) | (size_t{b[8] & 0x7Fu} << 7) | (b[9] & 0x7Fu);
    at = 10 + tag + ((b[5] & 0x10) ? 10 : 0);
  }
  if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return false;
  const int version = (b[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
  const int layer = (b[at + 1] >> 1) & 3;    // 1: layer III
  const bool mono = ((b[at + 3] >> 6) & 3) == 3;
  if (version == 1 || layer != 1) return false;
  const size_t side = version == 3 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  const size_t x = at + 4 + side;
  if (x + 16 > b.size()) return false;
  const bool tagged = std::memcmp(&b[x], "Xing", 4) == 0 || std::memcmp(&b[x], "Info", 4) == 0;
  const uint32_t flags = tagged ? be32(x + 4) : 0;
  if ((flags & 3) != 3) return false;  // frames and bytes both given
  size_t available = b.size() - at;
  if (b.size() >= at + 128 && std::memcmp(&b[b.size() - 128], "TAG", 3) == 0) available -= 128;
  return available >= be32(x + 12);
}

}  // namespace

namespace detail {

// A decode running on a worker thread into the clip's buffer. The clip
// owns it and ends it (cancel, then join) before its buffer goes.
struct ClipStream {
  Bytes input;
  MemoryReader reader;
  SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
  SNDFILE* sf = nullptr;
  std::unique_ptr<float[]> pcm;
  int64_t frames = 0;
  int channels = 0;
  int frequency = 0;
  std::string name;
  std::atomic<int64_t>* decoded = nullptr;
  std::atomic<bool> cancel{false};
  // Without a device that is heard, only as far as a reader asked for (so
  // a headless play decodes nothing nobody reads, and its frames never
  // compete with the decoder).
  bool ahead = true;
  int64_t wanted = 0;  // under the mutex
  int64_t from = 0;    // frames decoded at load
  std::mutex mutex;
  std::condition_variable moved, asked;
  std::thread worker;  // started under the mutex, or before the clip is shared

  void StartWorker() {
    worker = std::thread([this] { Run(from); });
  }

  ~ClipStream() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      cancel = true;
    }
    asked.notify_all();
    if (worker.joinable()) worker.join();
    if (sf) sf_close(sf);
  }

  // Until a reader wants frames past `at`; false once cancelled.
  bool WaitForReader(int64_t at) {
    if (ahead) return true;
    std::unique_lock<std::mutex> lock(mutex);
    asked.wait(lock, [&] { return cancel.load() || wanted > at; });
    return !cancel.load();
  }

  void Publish(int64_t upTo) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      decoded->store(upTo, std::memory_order_release);
    }
    moved.notify_all();
  }

  // A clip whose shape came from its pages opens its decoder with its first
  // decode: a load sets up none for clips a play never sounds. One that
  // then fails to open is silent, said once.
  bool OpenLate() {
    SF_INFO info{};
    sf = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (sf && info.channels == channels && info.samplerate == frequency) return true;
    std::fill(pcm.get(), pcm.get() + frames * channels, 0.0f);
    const std::string message =
        "AudioClip: '" + name +
        "': " + (sf ? "the decoder reads another shape than its pages state" : "not a readable sound file") +
        "; it plays as silence";
    MainThread::Post([message] { Debug::LogError(message); });
    Publish(frames);
    return false;
  }

  void Run(int64_t from) {
    // Behind the frame loop when they share a core: the play is what must not wait.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    if (!sf && !OpenLate()) return;
    constexpr sf_count_t kChunk = 16384;
    int64_t at = from;
    while (at < frames && !cancel.load(std::memory_order_relaxed)) {
      if (!WaitForReader(at)) return;
      sf_count_t want = std::min<sf_count_t>(kChunk, frames - at);
      sf_count_t got = sf_readf_float(sf, pcm.get() + at * channels, want);
      if (got <= 0) break;
      at += got;
      Publish(at);
    }
    if (cancel.load()) return;
    if (at < frames) {
      // Damaged past what the header promised: the rest stays silent, said once.
      std::fill(pcm.get() + at * channels, pcm.get() + frames * channels, 0.0f);
      std::string why = sf_error(sf) != SF_ERR_NO_ERROR ? std::string(sf_strerror(sf)) : "the file ends early";
      std::string message = "AudioClip: '" + name + "': " + std::to_string(at) + " of " + std::to_string(frames) +
                            " frames decoded (" + why + "); the rest plays as silence";
      MainThread::Post([message] { Debug::LogError(message); });
    }
    Publish(frames);
  }
};

}  // namespace detail

// Decodes through libsndfile; friend of AudioClip so it can fill the buffer in place.
class AudioDecoder {
 public:
  // `owned` holds the same bytes as `bytes` when the caller hands them over;
  // without it a streamed decode copies them.
  static AudioLoadResult Decode(std::span<const uint8_t> bytes, const std::string& nameHint, Bytes* owned = nullptr) {
    AudioLoadResult result;
    auto fail = [&](const std::string& why) {
      result.clip.reset();
      result.error = "AudioClip: cannot load '" + nameHint + "': " + why;
      return result;
    };
    if (bytes.empty()) return fail("the file is empty");
    // A whole Vorbis file states its shape in its pages; its decode waits
    // for a read. Anything its pages leave in doubt goes to the decoder now.
    if (const std::optional<VorbisShape> shape = VorbisHeaders::Shape(bytes); shape && Trusted(*shape, bytes.size()))
      return Deferred(*shape, bytes, nameHint, owned);
    if (!VorbisHeaders::Parse(bytes)) return fail("damaged Ogg Vorbis headers");

    auto stream = std::make_unique<detail::ClipStream>();
    stream->reader = MemoryReader{bytes, 0};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&stream->io, SFM_READ, &info, &stream->reader);
    if (!sf) return fail(std::string("not a readable sound file (") + sf_strerror(nullptr) + ")");
    stream->sf = sf;

    if (info.channels < 1 || info.channels > AudioClip::kMaxChannels)
      return fail("unsupported channel count " + std::to_string(info.channels));
    if (info.samplerate < 1 || info.samplerate > kMaxRate)
      return fail("unsupported sample rate " + std::to_string(info.samplerate));
    // MP3 lengths are estimates until decoded, unless the header states them;
    // every other format states its length.
    const bool mp3 = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    const bool exactLength = !mp3 || Mp3StatesLength(bytes);
    const bool lengthKnown = info.frames > 0 && info.frames < SF_COUNT_MAX;
    if (lengthKnown && exactLength && info.frames > AudioClip::kMaxFrames) return fail("too long");
    if (lengthKnown && info.frames > static_cast<int64_t>(bytes.size()) * kMaxSamplesPerByte / info.channels)
      return fail("states " + std::to_string(info.frames) + " frames, more than its " + std::to_string(bytes.size()) +
                  " bytes can hold");
    if (DataChunkCut(sf)) return fail("truncated: the data chunk runs past the end of the file");

    // Short Vorbis clips too: a start loads several and plays none at once,
    // and their decode is what a load of one costs.
    const bool vorbis = (info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS;
    if (lengthKnown && exactLength &&
        (info.frames >= int64_t{AudioClip::kStreamSeconds} * info.samplerate ||
         (vorbis && info.frames > AudioClip::kFirstFrames)))
      return Stream(std::move(stream), info, bytes, nameHint, owned, fail);

    std::vector<float> data;
    if (lengthKnown)
      data.reserve(static_cast<size_t>(std::min<sf_count_t>(info.frames, AudioClip::kMaxFrames)) * info.channels);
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

    auto clip =
        std::make_shared<AudioClip>(StripExtension(nameHint), static_cast<int>(total), info.channels, info.samplerate);
    clip->data_ = std::move(data);
    clip->pcm_ = clip->data_.data();
    clip->decoded_.store(total);
    result.clip = std::move(clip);
    return result;
  }

 private:
  // A long clip's buffer is made at its stated length before decoding: a
  // few bytes stating an hour of eight channels would ask for gigabytes.
  // Even digital silence packs well under this many samples a byte.
  static constexpr int64_t kMaxSamplesPerByte = 4096;
  static constexpr int kMaxRate = 384000;

  // A shape the decoder would take without a word: one it would refuse
  // is left to it, to be refused as it says.
  static bool Trusted(const VorbisShape& s, size_t bytes) {
    return s.channels >= 1 && s.channels <= AudioClip::kMaxChannels && s.frequency >= 1 && s.frequency <= kMaxRate &&
           s.frames <= AudioClip::kMaxFrames &&
           s.frames <= static_cast<int64_t>(bytes) * kMaxSamplesPerByte / s.channels;
  }

  // The stream takes the bytes (or a copy) and a buffer of the stated length.
  static void Prepare(detail::ClipStream& stream, std::span<const uint8_t> bytes, Bytes* owned, int64_t frames,
                      int channels, int frequency, const std::string& nameHint) {
    // libsndfile reads through the reader: point it at bytes the stream owns.
    if (owned) stream.input = std::move(*owned);
    else stream.input.assign(bytes.begin(), bytes.end());
    stream.reader.bytes = std::span<const uint8_t>(stream.input.data(), stream.input.size());
    stream.frames = frames;
    stream.channels = channels;
    stream.frequency = frequency;
    stream.name = StripExtension(nameHint);
    stream.ahead = AudioSettings::isHeard();
    // Not value-initialised: a long song's buffer is not touched before the decoder fills it.
    stream.pcm.reset(new float[static_cast<size_t>(frames) * static_cast<size_t>(channels)]);
  }

  // The clip over a stream whose first `got` frames are decoded.
  static AudioLoadResult Launch(std::unique_ptr<detail::ClipStream> stream, int64_t got) {
    std::shared_ptr<AudioClip> clip(new AudioClip(AudioClip::Streamed{}, stream->name, static_cast<int>(stream->frames),
                                                  stream->channels, stream->frequency));
    clip->pcm_ = stream->pcm.get();
    stream->decoded = &clip->decoded_;
    clip->decoded_.store(got, std::memory_order_release);
    detail::ClipStream* raw = stream.get();
    raw->from = got;
    clip->stream_ = std::move(stream);
    // Unheard, no thread waits beside a clip nobody plays.
    if (raw->ahead) raw->StartWorker();
    AudioLoadResult result;
    result.clip = std::move(clip);
    return result;
  }

  // Nothing decodes here: the stream's worker opens the decoder.
  static AudioLoadResult Deferred(const VorbisShape& shape, std::span<const uint8_t> bytes, const std::string& nameHint,
                                  Bytes* owned) {
    auto stream = std::make_unique<detail::ClipStream>();
    Prepare(*stream, bytes, owned, shape.frames, shape.channels, shape.frequency, nameHint);
    return Launch(std::move(stream), 0);
  }

  // The first block decodes here (a file that yields nothing fails as
  // before); the rest on the stream's worker.
  template <class Fail>
  static AudioLoadResult Stream(std::unique_ptr<detail::ClipStream> stream, const SF_INFO& info,
                                std::span<const uint8_t> bytes, const std::string& nameHint, Bytes* owned, Fail& fail) {
    Prepare(*stream, bytes, owned, info.frames, info.channels, info.samplerate, nameHint);
    sf_count_t got =
        sf_readf_float(stream->sf, stream->pcm.get(), std::min<sf_count_t>(AudioClip::kFirstFrames, info.frames));
    if (got <= 0) {
      if (sf_error(stream->sf) != SF_ERR_NO_ERROR)
        return fail(std::string("decoding failed (") + sf_strerror(stream->sf) + ")");
      return fail("contains no audio (empty, damaged or truncated)");
    }
    return Launch(std::move(stream), got);
  }
};

AudioClip::AudioClip(std::string name_, int frames, int channels, int frequency)
    : Object(std::move(name_)),
      data_(static_cast<size_t>(std::max(frames, 0)) * std::max(channels, 0), 0.0f),
      pcm_(data_.data()),
      samples_(std::max(frames, 0)),
      channels_(std::max(channels, 0)),
      frequency_(std::max(frequency, 0)),
      decoded_(std::max(frames, 0)) {}

AudioClip::AudioClip(Streamed, std::string name_, int frames, int channels, int frequency)
    : Object(std::move(name_)), samples_(frames), channels_(channels), frequency_(frequency), decoded_(0) {}

AudioClip::~AudioClip() { StopDecoding(); }

void AudioClip::StopDecoding() {
  stream_.reset();  // cancels and joins the worker
}

void AudioClip::WaitSlow(int64_t frames) const {
  detail::ClipStream* s = stream_.get();
  if (!s) return;
  std::unique_lock<std::mutex> lock(s->mutex);
  if (!s->worker.joinable() && !s->cancel.load()) s->StartWorker();
  if (frames > s->wanted) {
    s->wanted = frames;
    s->asked.notify_all();
  }
  s->moved.wait(lock, [&] { return decoded_.load(std::memory_order_acquire) >= std::min<int64_t>(frames, samples_); });
}

std::span<const float> AudioClip::data() const {
  if (!loaded_ || !pcm_) return {};
  WaitForFrames(samples_);
  return {pcm_, static_cast<size_t>(samples_) * static_cast<size_t>(channels_)};
}

void AudioClip::RegisterResourceLoader() {
  Resources::RegisterStandingLoader<AudioClip>("audio clips", {".ogg", ".wav", ".mp3", ".flac"},
                                               [](const std::string& file) {
                                                 AudioLoadResult r = LoadFromFile(file);
                                                 if (!r) Debug::LogWarning(r.error);
                                                 return r.clip;
                                               });
}

namespace {
// Any code that uses clips links this file, and with it the loader.
const bool kClipLoaderRegistered = (AudioClip::RegisterResourceLoader(), true);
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
  std::span<const uint8_t> view(bytes->data(), bytes->size());
  return AudioDecoder::Decode(view, path, &*bytes);
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (!loaded_ || offsetSamples < 0 || offsetSamples >= samples_) return false;
  WaitForFrames(samples_);  // the decoder must not write over what is set here
  size_t start = static_cast<size_t>(offsetSamples) * channels_;
  size_t n = std::min(data.size(), static_cast<size_t>(samples_) * channels_ - start);
  std::copy_n(data.begin(), n, pcm_ + start);
  return true;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  if (!loaded_ || offsetSamples < 0 || offsetSamples >= samples_) return false;
  size_t start = static_cast<size_t>(offsetSamples) * channels_;
  size_t n = std::min(data.size(), static_cast<size_t>(samples_) * channels_ - start);
  WaitForFrames(static_cast<int64_t>((start + n + channels_ - 1) / channels_));
  std::copy_n(pcm_ + start, n, data.begin());
  return true;
}

void AudioClip::UnloadAudioData() {
  StopDecoding();
  data_.clear();
  data_.shrink_to_fit();
  pcm_ = nullptr;
  loaded_ = false;
  decoded_.store(samples_, std::memory_order_release);
}

}  // namespace engine
