#include "core/stage/ViewFitsFrame.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectGeometry.h"

namespace game {
using namespace engine;

void ViewFitsFrame::LateUpdate() {
  auto* cam = GetComponent<Camera>();
  const RectTransform* r = frame.get();
  const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
  if (!cam || !r || width <= 0 || height <= 0) return;
  const Rect box = RectTransformUtility::ScreenRect(r);
  if (box.height <= 0) return;
  // Another piece set the view anew (a canvas's view grown with the window's shape): that is the view to fit.
  if (applied_ > 0 && cam->orthographicSize != applied_) size = cam->orthographicSize;
  // The view grows by what the frame is shorter than the window, its foot and
  // middle set so the built view's foot stands on the frame's.
  const float grown = size * height / box.height;
  const float unit = 2 * grown / height;  // world units a pixel
  cam->orthographicSize = grown;
  applied_ = grown;
  Vector3 at = transform()->position();
  at.y = centre.y - size + grown - box.yMin() * unit;
  at.x = centre.x - (box.center().x - width / 2) * unit;
  transform()->set_position(at);
}

void ViewFitsFrame::RemapRefs(const RefRemap& remap) { remap(frame); }

}  // namespace game
