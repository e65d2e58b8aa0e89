#include "ui/selection/PreviewFitsRoom.h"

#include <algorithm>
#include <optional>

#include "core/stage/Character.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectGeometry.h"
#include "misc/ads/BannerArea.h"

namespace game {

namespace {
// The world box of what the figure draws; none while it draws nothing.
std::optional<engine::Bounds> DrawnBounds(engine::GameObject* figure) {
  std::optional<engine::Bounds> all;
  for (engine::Renderer* r : figure->GetComponentsInChildren<engine::Renderer>(false)) {
    if (!r->enabled()) continue;
    const engine::Bounds b = r->bounds();
    if (b.size().x <= 0 && b.size().y <= 0) continue;
    if (!all) {
      all = b;
      continue;
    }
    all->Encapsulate(b.min());
    all->Encapsulate(b.max());
  }
  return all;
}

engine::Vector3 FeetOf(engine::GameObject* figure) {
  auto* c = figure->GetComponent<Character>();
  return c ? c->GetFootPosition() : figure->transform()->position();
}

void StandOn(engine::GameObject* figure, engine::Vector3 feet) {
  auto* c = figure->GetComponent<Character>();
  if (c && c->footTranform) c->SetPosition(feet);
  else figure->transform()->set_position(feet);
}

bool SameScale(const engine::Vector3& a, const engine::Vector3& b) {
  return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
}
}  // namespace

void PreviewFitsRoom::LateUpdate() {
  engine::Transform* at = stage.get();
  const engine::Camera* cam = engine::Camera::main();
  if (!at || !cam || !at->gameObject()->activeInHierarchy()) return;
  engine::GameObject* shown = nullptr;
  for (int i = 0; i < at->childCount(); ++i)
    if (engine::GameObject* child = at->GetChild(i)->gameObject(); child->activeSelf()) shown = child;
  if (!shown) return;
  const float stageScale = std::abs(at->lossyScale().y);
  if (stageScale <= 0) return;
  // A new figure, or one the list scaled itself while staging it: its own size is what it has now.
  if (figure_.get() != shown || !SameScale(shown->transform()->localScale, set_)) {
    figure_ = shown;
    ownScale_ = set_ = shown->transform()->localScale;
    applied_ = 1;
    height_ = 0;
  }
  const auto box = DrawnBounds(shown);
  if (!box) return;  // its pictures have not come yet
  // Over its own feet, where the list stands it (it may not have yet).
  const engine::Vector3 feet = FeetOf(shown);
  const float scale = stageScale * applied_;
  height_ = std::max(height_, (box->max().y - feet.y) / scale);
  if (height_ <= 0) return;
  // What stands over the figure's width at its own size: the set does not
  // change as the figure shrinks out from under one of them.
  const float fromFeet = std::max(feet.x - box->min().x, box->max().x - feet.x) / applied_;
  const engine::Vector3 left = cam->WorldToScreenPoint(engine::Vector3(feet.x - fromFeet, box->min().y, 0));
  const engine::Vector3 right = cam->WorldToScreenPoint(engine::Vector3(feet.x + fromFeet, box->max().y, 0));
  // The lowest foot of those, in the world.
  std::optional<float> ceiling;
  for (const auto& each : ceilings) {
    engine::RectTransform* rect = each.get();
    if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
    if (r.xMax() <= std::min(left.x, right.x) || r.xMin() >= std::max(left.x, right.x)) continue;
    const float y = BannerArea::ScreenToWorldInOtherCamera(engine::Vector3(r.x, r.yMin() - clearance, 0), *cam).y;
    ceiling = ceiling ? std::min(*ceiling, y) : y;
  }
  const float room = ceiling ? (*ceiling - feet.y) / stageScale : height_;
  // Feet over the ceiling: the stage is on its way to a resized window's place.
  // Shrunk to nothing there, the figure would draw nothing to be measured by again.
  if (room <= 0) return;
  const float k = room >= height_ ? 1.0f : room / height_;
  if (std::abs(k - applied_) < 1e-3f) return;
  applied_ = k;
  set_ = engine::Vector3(ownScale_.x * k, ownScale_.y * k, ownScale_.z);
  shown->transform()->localScale = set_;
  StandOn(shown, feet);  // shrunk about its feet
}

void PreviewFitsRoom::RemapRefs(const engine::RefRemap& remap) {
  remap(stage);
  for (auto& each : ceilings) remap(each);
  remap(figure_);
}

}  // namespace game
