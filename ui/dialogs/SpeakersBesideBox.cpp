#include "ui/dialogs/SpeakersBesideBox.h"

#include <algorithm>
#include <cmath>

#include "content/skins/ImageAnimate.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectGeometry.h"

namespace game {
using namespace engine;

namespace {

// The frontmost camera that draws the object's layer: the stage's, under the play's.
Camera* DrawingCamera(const GameObject* go) {
  const int bit = 1 << go->layer;
  Camera* front = nullptr;
  for (Camera* c : Camera::allCameras())
    if ((c->cullingMask & bit) && (!front || c->depth > front->depth)) front = c;
  return front ? front : Camera::main();
}

// Each picture with the same texture and cut, about a new pivot.
std::vector<std::shared_ptr<Sprite>> Repivoted(const std::vector<std::shared_ptr<Sprite>>& sprites, Vector2 pivot) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (const auto& s : sprites)
    out.push_back(s ? Sprite::Create(s->sharedTexture(), s->rect(), pivot, s->pixelsPerUnit()) : s);
  return out;
}

// The drawer's picture and the frame list follow the new pictures frame for frame.
void Swap(GameObject* go, const std::vector<std::shared_ptr<Sprite>>& from,
          const std::vector<std::shared_ptr<Sprite>>& to) {
  auto* drawer = go->GetComponent<SpriteRenderer>();
  auto* frames = go->GetComponent<ImageAnimate>();
  for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
    if (drawer && drawer->sprite == from[i]) drawer->sprite = to[i];
    if (!frames) continue;
    for (auto* list : {&frames->spriteList, &frames->activeSprites})
      for (auto& s : *list)
        if (s == from[i]) s = to[i];
  }
}

std::vector<std::shared_ptr<Sprite>> PicturesOf(GameObject* go) {
  if (auto* frames = go->GetComponent<ImageAnimate>(); frames && !frames->spriteList.empty()) return frames->spriteList;
  auto* drawer = go->GetComponent<SpriteRenderer>();
  if (drawer && drawer->sprite) return {drawer->sprite};
  return {};
}

}  // namespace

void SpeakersBesideBox::Add(GameObject* portrait, float side) {
  Portrait p;
  p.go = portrait;
  p.side = side < 0 ? -1.0f : 1.0f;
  portraits_.push_back(std::move(p));
}

void SpeakersBesideBox::Apply() {
  const bool wide = Screen::width() > Screen::height();
  const RectTransform* boxRect = box.get();
  const auto boxOnScreen =
      wide && boxRect ? std::optional<Rect>(RectTransformUtility::ScreenRect(boxRect)) : std::nullopt;
  for (Portrait& p : portraits_) {
    if (!p.go) continue;
    if (boxOnScreen && boxOnScreen->height > 0) PlaceBeside(p, *boxOnScreen);
    else Restore(p);
  }
}

void SpeakersBesideBox::PlaceBeside(Portrait& p, const Rect& boxOnScreen) {
  GameObject* go = p.go.get();
  Camera* cam = DrawingCamera(go);
  const auto pictures = p.built ? p.built->sprites : PicturesOf(go);
  if (!cam || pictures.empty() || !pictures.front()) return;
  const Rect cut = pictures.front()->rect();
  if (cut.width <= 0 || cut.height <= 0) return;

  // Where it stands on the screen: as tall as the box, narrower where the side is.
  const float margin = boxOnScreen.height * kMargin;
  const float room = p.side < 0 ? boxOnScreen.xMin() - 2 * margin
                                : static_cast<float>(Screen::width()) - boxOnScreen.xMax() - 2 * margin;
  const float aspect = cut.width / cut.height;
  float height = std::max(0.0f, std::min(boxOnScreen.height, room / aspect));
  float x = 0, y = boxOnScreen.yMin();
  if (height >= boxOnScreen.height * kLeastBeside) {
    x = p.side < 0 ? boxOnScreen.xMin() - margin - height * aspect : boxOnScreen.xMax() + margin;
  } else {
    // A window near square leaves the sides narrow and room above the box: it stands on the box's end.
    height = boxOnScreen.height * kLeastBeside;
    x = p.side < 0 ? boxOnScreen.xMin() + margin : boxOnScreen.xMax() - margin - height * aspect;
    y = boxOnScreen.yMax();
  }
  const float width = height * aspect;
  const Vector3 low = cam->ScreenToWorldPoint(Vector3(x, y, 0));
  const Vector3 high = cam->ScreenToWorldPoint(Vector3(x + width, y + height, 0));
  const float worldWidth = high.x - low.x, worldHeight = high.y - low.y;
  if (!(worldWidth > 0) || !(worldHeight > 0)) return;

  if (!p.built) p.built = Built{go->transform()->localScale, pictures};
  // Scaled to that height, over whatever scale the stage above it has.
  const Vector3 lossy = go->transform()->lossyScale();
  const Vector3 local = go->transform()->localScale;
  const float perLocal = cut.height / pictures.front()->pixelsPerUnit() * (local.y != 0 ? lossy.y / local.y : 1);
  if (!(perLocal > 0)) return;
  const float scale = worldHeight / perLocal;
  go->transform()->localScale = Vector3(scale, scale, local.z);

  // The pivot carries the picture from where the speaker stands to that place.
  const Vector3 at = go->transform()->position();
  const Vector2 pivot(0.5f - ((low.x + high.x) / 2 - at.x) / worldWidth,
                      0.5f - ((low.y + high.y) / 2 - at.y) / worldHeight);
  const auto now = PicturesOf(go);
  const bool replaced = now != p.built->sprites;
  if (replaced && std::fabs(pivot.x - p.pivot.x) < 1e-4f && std::fabs(pivot.y - p.pivot.y) < 1e-4f) return;
  Swap(go, now, Repivoted(p.built->sprites, pivot));
  p.pivot = pivot;
}

void SpeakersBesideBox::Restore(Portrait& p) {
  if (!p.built) return;
  GameObject* go = p.go.get();
  go->transform()->localScale = p.built->scale;
  Swap(go, PicturesOf(go), p.built->sprites);
  p.built.reset();
}

void SpeakersBesideBox::RemapRefs(const RefRemap& remap) {
  remap(box);
  for (Portrait& p : portraits_) {
    remap(p.go);
  }
}

}  // namespace game
