#include "core/play/scene/StagePicture.h"

#include <algorithm>

#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/objects/Transform.h"
#include "engine/ui/RectGeometry.h"

namespace game {

using namespace engine;

void StagePicture::OnEnable() {
  IGameUIHost* host = PlayScreenServices::HostAbove(*this);
  MapData* map = host ? host->GetMapData() : nullptr;
  Character* player = map ? map->CurrentMyPlayer() : nullptr;
  SpriteRenderer* body = player ? player->spriteRenderer.get() : nullptr;
  if (Image* image = picture.get()) {
    if (body && body->sprite) image->sprite = body->sprite;
    image->preserveAspect = true;
  }
  Place();
}

void StagePicture::Place() {
  // The height may change with the window's shape while the picture shows.
  if (Image* image = picture.get())
    if (auto* rt = image->rectTransform(); rt && image->sprite && image->sprite->rect().height > 0) {
      const Rect r = image->sprite->rect();
      rt->sizeDelta = Vector2(height * r.width / r.height, height);
    }
  Camera* cam = stageCamera.get();
  auto* rt = dynamic_cast<RectTransform*>(transform());
  auto* parent = rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
  if (!cam || !parent) return;
  const Vector3 screen = cam->WorldToScreenPoint(transform()->position());
  // A screen-space display: its world units are screen pixels.
  const Vector3 local = RectGeometry::InverseTransformPoint(parent, Vector3(screen.x, screen.y, 0));
  const Rect area = parent->rect();
  // Kept whole on the display: a stage point near its edge (the hop's stage
  // centre high in its top band) would leave the picture standing past it.
  const Vector2 size = rt->sizeDelta, pivot = rt->pivot;
  auto within = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi); };
  const float x = within(local.x, area.x + size.x * pivot.x, area.x + area.width - size.x * (1 - pivot.x));
  const float y = within(local.y, area.y + size.y * pivot.y, area.y + area.height - size.y * (1 - pivot.y));
  const Vector2 anchor(area.x + area.width * rt->anchorMin.x, area.y + area.height * rt->anchorMin.y);
  rt->anchoredPosition = Vector2(x - anchor.x, y - anchor.y);
}

}  // namespace game
