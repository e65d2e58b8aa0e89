#include "ui/toolkit/CanvasAspect.h"

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Canvas.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {

engine::Vector2 ReferenceFollowsAspect::ReferenceFor(int width, int height) const {
  const float shortSide = portrait.x < portrait.y ? portrait.x : portrait.y;
  const float longSide = portrait.x < portrait.y ? portrait.y : portrait.x;
  return width > height ? engine::Vector2(longSide, shortSide) : engine::Vector2(shortSide, longSide);
}

void ReferenceFollowsAspect::Apply() {
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  const engine::Vector2 want = ReferenceFor(engine::Screen::width(), engine::Screen::height());
  if (scaler->referenceResolution.x == want.x && scaler->referenceResolution.y == want.y) return;
  scaler->referenceResolution = want;
  // The aspect's match is worked out again for the turned reference.
  if (auto* match = gameObject()->GetComponent<CanvasScaleMatchModifier>()) {
    match->ReferenceResolution = want;
    match->lastScreenWidth = 0;
  }
}

}  // namespace game
