#pragma once
// A check of the three header packets of an Ogg Vorbis stream, made before
// libsndfile sees the bytes: when those headers do not parse, libsndfile
// fails the open but keeps the Vorbis setup it made (about 6 KB per file).
// The same pages give a whole file's shape without setting up a decoder.
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// What a load needs of a clip before any of it is decoded.
struct VorbisShape {
  int channels = 0;
  int frequency = 0;
  int64_t frames = 0;
};

class VorbisHeaders {
 public:
  // False only for Ogg data whose first stream starts as Vorbis and whose
  // identification, comment and setup headers are not all there and whole.
  // Anything else (other formats, other Ogg codecs) passes.
  static bool Parse(std::span<const uint8_t> bytes);
  // The shape of one Vorbis stream that fills the bytes with whole pages
  // (each checksum right, the last one closing the stream at the end of
  // the bytes) and starts at sample 0, so its last page's position is its
  // length. Nothing for anything else: such a file is left to the decoder.
  static std::optional<VorbisShape> Shape(std::span<const uint8_t> bytes);
};

}  // namespace engine
