#pragma once
// A video asset as a record: no pictures are decoded, only what playback needs.
#include <string>

#include "engine/objects/Object.h"

namespace engine {

class VideoClip : public Object {
 public:
  explicit VideoClip(std::string name_ = "", double length_ = 0.0, double frameRate_ = 30.0)
      : Object(std::move(name_)), length(length_), frameRate(frameRate_) {}
  std::string TypeName() const override { return "VideoClip"; }

  double length;  // seconds
  double frameRate;
  int width = 0;
  int height = 0;
  std::string originalPath;
};

}  // namespace engine
