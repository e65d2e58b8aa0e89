/*
 * Sizes and places root canvases so that they cover the screen, and works out the scale, sorting
 * order and group settings that UI objects inherit. Fit() does the placing; OnEnable, LateUpdate
 * and ForceUpdateCanvases run it, and it overwrites the rect each time. The scale comes from the
 * CanvasScaler on the root, so nested canvases share it. Canvas and group look-ups climb the
 * parent chain on each call and cache nothing.
 */
#include "engine/render/Canvas.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
Canvas* ParentCanvas(const Canvas* c) {
  GameObject* go = c->gameObject();
  // The climb starts at the parent, so a canvas never finds itself, and it passes over disabled
  // canvases to reach an enabled one higher up.
  for (GameObject* p = go ? go->ParentObject() : nullptr; p; p = p->ParentObject())
    if (auto* pc = p->GetComponent<Canvas>(); pc && pc->enabled()) return pc;
  return nullptr;
}

template <class F>
void ForGroups(const GameObject* go, F&& f) {
  for (const GameObject* o = go; o; o = o->ParentObject()) {
    bool stop = false;
    for (auto* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      f(*g);
      if (g->ignoreParentGroups) stop = true;
    }
    // Tested only after the whole object is done: the group that ignores its parents still
    // applies, and so do its enabled siblings on the same object. Only the ancestors above are cut
    // off.
    if (stop) return;
  }
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(c)) c = p;
  return c;
}

float Canvas::scaleFactor() const {
  Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  auto* scaler = root->GetComponent<CanvasScaler>();
  // A world-space root has its size in world units, so a scaler on it has no effect.
  if (!scaler || !scaler->enabled() || root->renderMode == RenderMode::WorldSpace) return 1.0f;
  return scaler->ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Rect Canvas::pixelRect() const {
  if (renderMode != RenderMode::WorldSpace)
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  auto* rt = dynamic_cast<RectTransform*>(transform());
  return rt ? Rect(0, 0, rt->rect().width, rt->rect().height) : Rect();
}

int Canvas::effectiveSortingOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  return const_cast<Canvas*>(this)->rootCanvas()->sortingOrder;
}

void Canvas::Fit() {
  // Nested and world-space canvases keep the rect they were given.
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  rt->anchorMin = rt->anchorMax = Vector2(0, 0);
  rt->pivot = Vector2(0.5f, 0.5f);
  // Dividing by the scale here and multiplying by it in localScale cancel out: on a 1920 x 1080
  // screen with s = 2 the rect is 960 x 540 units and still covers every pixel.
  rt->sizeDelta = Vector2(w / s, h / s);
  Camera* cam = worldCamera.get();
  if (renderMode == RenderMode::ScreenSpaceCamera && cam && cam->transform() && h > 0) {
    // A plane planeDistance in front of the camera, filling its view.
    Transform* ct = cam->transform();
    float viewHeight = cam->orthographic ? 2 * cam->orthographicSize
                                         : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit. With orthographicSize 5, h = 1080 and s = 2, the rect is 540
    // units tall and each unit is 10 / 1080 x 2, about 0.0185, which makes 10 world units again.
    float unit = viewHeight / h * s;
    Vector3 at = ct->position() + ct->forward() * planeDistance;
    rt->set_position(at);
    // The world position has to be set first: localPosition then holds the matching place under
    // the parent, which the anchored position copies.
    rt->anchoredPosition = Vector2(rt->localPosition.x, rt->localPosition.y);
    rt->set_rotation(ct->rotation());
    rt->localScale = Vector3(unit, unit, unit);
    return;
  }
  // Screen pixels in world space: the root's centre sits at the screen's centre.
  Vector2 centre(w * 0.5f, h * 0.5f);
  rt->anchoredPosition = centre;
  rt->localPosition = Vector3(centre.x, centre.y, 0);
  rt->localRotation = Quaternion::identity();
  rt->localScale = Vector3(s, s, s);
  // Under a moved or scaled parent (a stage that fits the window) the canvas
  // still covers the screen: it takes its place in world terms.
  if (Transform* parent = rt->parent()) {
    const Vector3 up = parent->lossyScale();
    // A zero scale on any axis would make the division below fail, so such a parent leaves the
    // local placing as it is. With a parent scale of 2 and s = 1 the local scale becomes 0.5, for
    // 1 in world terms.
    if (up.x != 0 && up.y != 0 && up.z != 0 &&
        (up.x != 1 || up.y != 1 || up.z != 1 || parent->position() != Vector3())) {
      rt->set_position(Vector3(centre.x, centre.y, 0));
      rt->anchoredPosition = Vector2(rt->localPosition.x, rt->localPosition.y);
      rt->set_rotation(Quaternion::identity());
      rt->localScale = Vector3(s / up.x, s / up.y, s / up.z);
    }
  }
}

void Canvas::RemapRefs(const RefRemap& remap) { remap(worldCamera); }

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : Object::FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled()) c->Fit();
}

float CanvasScaler::ScaleFor(float w, float h) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor > 0 ? scaleFactor : 1.0f;
    case ScaleMode::ScaleWithScreenSize: {
      if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.0f;
      float m = Mathf::Clamp01(matchWidthOrHeight);
      float lw = std::log2(w / referenceResolution.x);
      float lh = std::log2(h / referenceResolution.y);
      // Blending logarithms makes doubling and halving weigh the same. A 1600 x 600 screen against
      // 800 x 600 has lw = 1 and lh = 0; a match of 0.5 gives 2 to the power 0.5, about 1.41.
      return std::pow(2.0f, lw + (lh - lw) * m);
    }
    case ScaleMode::ConstantPhysicalSize: {
      // An unknown dpi counts as 96, which gives a scale of 1; 192 gives 2.
      float dpi = Screen::dpi() > 0 ? Screen::dpi() : 96.0f;
      return dpi / 96.0f;
    }
  }
  return 1.0f;
}

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
  float a = 1;
  // With no enabled group on the way up, the starting value stands: 1 here, true in the two checks
  // below.
  ForGroups(go, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::IsInteractable(const GameObject* go) {
  bool ok = true;
  ForGroups(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
  bool ok = true;
  ForGroups(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

CanvasScaler::CanvasScaler() = default;
CanvasScaler::~CanvasScaler() = default;

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

}  // namespace engine
