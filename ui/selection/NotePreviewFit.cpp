/*
 * Each frame, measures how far the visible lane strips reach from the preview's place and scales
 * the preview so they stay inside the camera's view less a margin.
 */
#include "ui/selection/NotePreviewFit.h"

#include <algorithm>
#include <limits>

#include "core/play/scene/PlaySceneLooks.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using namespace engine;

void NotePreviewFit::LateUpdate() {
  Transform* lanes = row.get();
  const Camera* cam = Camera::main();
  if (!lanes || !cam || !cam->orthographic || fullScale.x <= 0) return;
  float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
  for (int i = 0; i < lanes->childCount(); ++i) {
    Transform* strip = lanes->GetChild(i);
    auto* picture = strip->gameObject()->GetComponent<SpriteRenderer>();
    if (!picture || !picture->isVisible() || !strip->gameObject()->name.starts_with(kLaneStripName)) continue;
    const Bounds b = picture->bounds();
    lo = std::min(lo, b.min().x);
    hi = std::max(hi, b.max().x);
  }
  // No strip was found, so the scale is left as it is.
  if (lo >= hi) return;
  // The strips' reach either side of the preview's place, at its full scale.
  const float now = transform()->localScale.x;
  if (now <= 0) return;
  // Undoes the current shrink, so the result does not feed on itself: a reach of 2 at scale 0.5
  // counts as 4 at full scale 1.
  const float at = transform()->position().x, full = fullScale.x / now;
  const float left = (at - lo) * full, right = (hi - at) * full;
  const float half = cam->orthographicSize * cam->aspect(), centre = cam->transform()->position().x;
  const float edge = half * 2 * margin;
  float k = 1;
  // With half 5, edge 0.4, the preview at the centre and a reach of 9.2, k is 4.6 / 9.2 = 0.5.
  if (left > 0) k = std::min(k, (at - (centre - half) - edge) / left);
  if (right > 0) k = std::min(k, (centre + half - edge - at) / right);
  // Keeps the scale above zero, without which the strips could not be measured again.
  k = std::max(k, 0.1f);
  transform()->localScale = fullScale * k;
}

void NotePreviewFit::RemapRefs(const RefRemap& remap) { remap(row); }

}  // namespace game
