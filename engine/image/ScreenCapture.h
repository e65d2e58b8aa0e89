#pragma once
// Pictures of what the screen shows, for tools. The window that draws the
// frames answers while it is attached: the next frame it draws is handed to
// each caller that asked. Without such a window the answer is none, at once.
#include <functional>
#include <memory>

#include "engine/image/Texture2D.h"

namespace engine {

class ScreenCapture {
 public:
  // Bottom row first, as textures are.
  using FrameCallback = std::function<void(std::shared_ptr<Texture2D>)>;
  static void RequestNextFrame(FrameCallback onFrame) {
    if (requester) requester(std::move(onFrame));
    else if (onFrame) onFrame(nullptr);
  }
  // Installed by the drawing window.
  static inline std::function<void(FrameCallback)> requester;
};

}  // namespace engine
