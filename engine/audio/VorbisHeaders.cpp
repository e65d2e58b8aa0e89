#include "engine/audio/VorbisHeaders.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// The pages of the bytes, through libogg (which checks each page's checksum),
// and the Vorbis headers read from the first stream.
class PageWalk {
 public:
  explicit PageWalk(std::span<const uint8_t> bytes) : bytes_(bytes) {
    ogg_sync_init(&sync_);
    vorbis_info_init(&info);
    vorbis_comment_init(&comment_);
  }
  ~PageWalk() {
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info);
    if (streamOpen) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync_);
  }
  PageWalk(const PageWalk&) = delete;
  PageWalk& operator=(const PageWalk&) = delete;

  // 1 for a page, 0 at the end of the bytes, -1 for a damaged page or bytes
  // between pages.
  int Next(ogg_page& page) {
    for (;;) {
      const int r = ogg_sync_pageout(&sync_, &page);
      if (r != 0) return r > 0 ? 1 : -1;
      if (!Feed()) return 0;
    }
  }
  // Every byte went into a page.
  bool AllPaged() const { return fed_ == bytes_.size() && sync_.fill == sync_.returned; }

  // Reads pages up to the three headers of the first stream: false when it
  // starts as Vorbis and they are not all there and whole (`vorbis` says
  // whether it does).
  bool ReadHeaders() {
    int headers = 0;
    bool whole = true;
    ogg_page page;
    while (whole && vorbis && headers < 3) {
      const int r = Next(page);
      if (r == 0) break;  // out of data
      if (r < 0) {
        whole = false;
        break;
      }
      if (!streamOpen) {
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        streamOpen = true;
      }
      if (ogg_stream_pagein(&stream, &page) < 0) continue;  // a page of another stream
      ogg_packet packet;
      int p = 0;
      while (whole && headers < 3 && (p = ogg_stream_packetout(&stream, &packet)) != 0) {
        if (p < 0 || (headers > 0 && vorbis_synthesis_headerin(&info, &comment_, &packet) != 0)) {
          whole = false;
        } else if (headers == 0) {
          if (!vorbis_synthesis_idheader(&packet)) vorbis = false;
          else if (vorbis_synthesis_headerin(&info, &comment_, &packet) != 0) whole = false;
        }
        if (!whole || !vorbis) break;
        ++headers;
      }
    }
    return !vorbis || (whole && headers == 3);
  }

  vorbis_info info;
  ogg_stream_state stream;
  bool streamOpen = false;
  bool vorbis = true;

 private:
  // The headers sit in the first pages: the bytes go in a piece at a time.
  bool Feed() {
    if (fed_ == bytes_.size()) return false;
    const size_t n = std::min<size_t>(bytes_.size() - fed_, 64 * 1024);
    char* buffer = ogg_sync_buffer(&sync_, static_cast<long>(n));
    if (!buffer) return false;
    std::memcpy(buffer, bytes_.data() + fed_, n);
    ogg_sync_wrote(&sync_, static_cast<long>(n));
    fed_ += n;
    return true;
  }

  std::span<const uint8_t> bytes_;
  size_t fed_ = 0;
  ogg_sync_state sync_;
  vorbis_comment comment_;
};

bool IsOgg(std::span<const uint8_t> bytes) { return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0; }

}  // namespace

bool VorbisHeaders::Parse(std::span<const uint8_t> bytes) {
  if (!IsOgg(bytes)) return true;
  PageWalk walk(bytes);
  return walk.ReadHeaders();
}

std::optional<VorbisShape> VorbisHeaders::Shape(std::span<const uint8_t> bytes) {
  if (!IsOgg(bytes)) return std::nullopt;
  PageWalk walk(bytes);
  if (!walk.ReadHeaders() || !walk.vorbis || !walk.streamOpen) return std::nullopt;
  ogg_packet packet;
  if (ogg_stream_packetout(&walk.stream, &packet) != 0) return std::nullopt;  // audio on a header page
  const int serial = walk.stream.serialno;
  // The first position a page states must be what its packets decode to
  // (each packet after the first gives a quarter of its block and of the
  // one before): a stream cut from a longer one starts elsewhere.
  int64_t decoded = 0, last = -1;
  long before = 0;
  bool started = false, ended = walk.stream.e_o_s != 0;
  ogg_page page;
  for (int r; (r = walk.Next(page)) != 0;) {
    if (r < 0 || ended || ogg_page_serialno(&page) != serial) return std::nullopt;
    const int64_t at = ogg_page_granulepos(&page);
    ended = ogg_page_eos(&page) != 0;
    if (!started) {
      if (ogg_stream_pagein(&walk.stream, &page) != 0) return std::nullopt;
      for (int p; (p = ogg_stream_packetout(&walk.stream, &packet)) != 0;) {
        const long block = p < 0 ? -1 : vorbis_packet_blocksize(&walk.info, &packet);
        if (block <= 0) return std::nullopt;
        if (before > 0) decoded += before / 4 + block / 4;
        before = block;
      }
      if (at >= 0) {
        // The closing page may cut the last block short.
        if (at > decoded || (at < decoded && !ended)) return std::nullopt;
        started = true;
      }
    }
    if (at >= 0) {
      if (at < last) return std::nullopt;
      last = at;
    }
  }
  if (!started || !ended || !walk.AllPaged() || last <= 0) return std::nullopt;
  return VorbisShape{walk.info.channels, static_cast<int>(walk.info.rate), last};
}

}  // namespace engine
