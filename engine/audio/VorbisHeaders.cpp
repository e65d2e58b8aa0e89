#include "engine/audio/VorbisHeaders.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstring>

namespace engine {

bool VorbisHeaders::Parse(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) return true;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  size_t fed = 0;
  // The headers sit in the first pages: the bytes go in a piece at a time.
  auto feed = [&]() {
    if (fed == bytes.size()) return false;
    const size_t n = std::min<size_t>(bytes.size() - fed, 64 * 1024);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(n));
    if (!buffer) return false;
    std::memcpy(buffer, bytes.data() + fed, n);
    ogg_sync_wrote(&sync, static_cast<long>(n));
    fed += n;
    return true;
  };

  ogg_stream_state stream;
  bool streamOpen = false;
  vorbis_info info;
  vorbis_comment comment;
  vorbis_info_init(&info);
  vorbis_comment_init(&comment);
  int headers = 0;
  bool whole = true, vorbis = true;
  ogg_page page;
  while (whole && vorbis && headers < 3) {
    int r = ogg_sync_pageout(&sync, &page);
    if (r == 0) {
      if (feed()) continue;
      break;  // out of data
    }
    if (r < 0) {  // a damaged page or bytes between pages
      whole = false;
      break;
    }
    if (!streamOpen) {
      ogg_stream_init(&stream, ogg_page_serialno(&page));
      streamOpen = true;
    }
    if (ogg_stream_pagein(&stream, &page) < 0) continue;  // a page of another stream
    ogg_packet packet;
    while (whole && headers < 3 && (r = ogg_stream_packetout(&stream, &packet)) != 0) {
      if (r < 0 || (headers > 0 && vorbis_synthesis_headerin(&info, &comment, &packet) != 0)) {
        whole = false;
      } else if (headers == 0) {
        if (!vorbis_synthesis_idheader(&packet)) vorbis = false;
        else if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) whole = false;
      }
      if (!whole || !vorbis) break;
      ++headers;
    }
  }
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  if (streamOpen) ogg_stream_clear(&stream);
  ogg_sync_clear(&sync);
  return !vorbis || (whole && headers == 3);
}

}  // namespace engine
