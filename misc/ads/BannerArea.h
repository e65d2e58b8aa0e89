#pragma once
// The bottom banner's shape as the ad manager publishes it: its height
// divided by its width, 0 while none is on show. Screens clear a strip of
// the canvas width times the ratio plus 10 units, cut to a whole number.
// The run's (GameRun): a new run starts with no banner.
#include "engine/objects/Event.h"
#include "engine/objects/GameRun.h"

namespace game {

struct BannerArea {
  float ratio = 0;
  static float& HeightDevideWidth() { return engine::GameRun::Part<BannerArea>().ratio; }

  static int HeightFor(float canvasWidth, float ratio) { return static_cast<int>(canvasWidth * ratio + 10.0f); }
  // Writes the ratio and tells the listeners when it changed.
  static void Set(float ratio, engine::Event<>& onChanged) {
    if (ratio == HeightDevideWidth()) return;
    HeightDevideWidth() = ratio;
    onChanged.Invoke();
  }
};

}  // namespace game
