#pragma once
// A video asset as a record: no pictures are decoded, only what playback needs.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/objects/Object.h"

namespace engine {

class RenderTexture;
// Draws frame `frame` of a scripted video into the player's output texture.
using VideoPicture = std::function<void(int64_t frame, RenderTexture& target)>;

class VideoClip : public Object {
 public:
  explicit VideoClip(std::string name_ = "", double length_ = 0.0, double frameRate_ = 30.0)
      : Object(std::move(name_)), length(length_), frameRate(frameRate_) {}
  std::string TypeName() const override { return "VideoClip"; }

  double length;  // seconds
  double frameRate;
  int width = 0;
  int height = 0;
  // Nothing is decoded: frames are black unless this draws them.
  VideoPicture picture;
  std::string originalPath;
};

}  // namespace engine
