#pragma once
// A check of the three header packets of an Ogg Vorbis stream, made before
// libsndfile sees the bytes: when those headers do not parse, libsndfile
// fails the open but keeps the Vorbis setup it made (about 6 KB per file).
#include <cstdint>
#include <span>

namespace engine {

class VorbisHeaders {
 public:
  // False only for Ogg data whose first stream starts as Vorbis and whose
  // identification, comment and setup headers are not all there and whole.
  // Anything else (other formats, other Ogg codecs) passes.
  static bool Parse(std::span<const uint8_t> bytes);
};

}  // namespace engine
