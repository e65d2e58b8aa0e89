#include "core/play/scene/ScreenSizeWatch.h"

#include "core/play/controller/GameController.h"
#include "engine/input/Screen.h"

namespace game {

void ScreenSizeWatch::Start() {
  width_ = engine::Screen::width();
  height_ = engine::Screen::height();
}

void ScreenSizeWatch::LateUpdate() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  // Until the load has fitted the cameras there is nothing to fit again.
  if (GameController* gc = controller.get(); gc && gc->LevelLoaded()) gc->OnScreenResized();
}

}  // namespace game
