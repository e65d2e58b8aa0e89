#include "ui/selection/PreviewStagePin.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectGeometry.h"
#include "misc/ads/BannerArea.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {

void PreviewStagePin::LateUpdate() {
  engine::RectTransform* at = mark.get();
  engine::Transform* shown = stage.get();
  const engine::Camera* cam = engine::Camera::main();
  if (!at || !shown || !cam) return;
  const auto centre = [cam](const engine::Rect& r) {
    return BannerArea::ScreenToWorldInOtherCamera(engine::Vector3(r.x + r.width / 2, r.y + r.height / 2, 0), *cam);
  };
  auto* fit = at->GetComponentInParent<BannerFitFrame>();
  const float z = shown->position().z;
  // Square is wide, as the pieces that place the mark count it.
  if (engine::Screen::width() >= engine::Screen::height()) {
    const float k = wideScale * (fit ? fit->transform()->localScale.y : 1.0f);
    shown->localScale = engine::Vector3(k, k, 1);
    const engine::Vector3 world = centre(engine::RectGeometry::WorldRect(at));
    shown->set_position(engine::Vector3(world.x, world.y, z));
    return;
  }
  // Tall, a page on a banner's dock is scaled down about its middle, or a
  // whole screen about its top: the stage follows from its own place.
  auto* frame = fit ? at->GetComponentInParent<WideFrame>() : nullptr;
  auto* panel = frame               ? dynamic_cast<engine::RectTransform*>(frame->transform())
                : fit && fit->whole ? dynamic_cast<engine::RectTransform*>(fit->transform())
                                    : nullptr;
  if (!panel) {
    shown->localScale = engine::Vector3(tallScale, tallScale, 1);
    return;
  }
  const float k = tallScale * panel->localScale.y;
  const engine::Rect whole(0, 0, static_cast<float>(engine::Screen::width()),
                           static_cast<float>(engine::Screen::height()));
  const engine::Vector3 now = centre(engine::RectGeometry::WorldRect(panel));
  const engine::Vector3 home = centre(whole);
  shown->localScale = engine::Vector3(k, k, 1);
  shown->set_position(engine::Vector3(now.x + k * (tallPlace.x - home.x), now.y + k * (tallPlace.y - home.y), z));
}

void PreviewStagePin::RemapRefs(const engine::RefRemap& remap) {
  remap(mark);
  remap(stage);
}

}  // namespace game
