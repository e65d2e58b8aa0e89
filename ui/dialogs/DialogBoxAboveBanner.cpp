#include "ui/dialogs/DialogBoxAboveBanner.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectGeometry.h"
#include "misc/ads/BannerArea.h"

namespace game {
using namespace engine;

float DialogBoxAboveBanner::BannerTop() const {
  const float ratio = BannerArea::HeightDevideWidth();
  auto* canvas = gameObject()->GetComponent<Canvas>();
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (ratio <= 0 || !canvas || !rect) return 0;
  const float perUnit = canvas->scaleFactor();
  return BannerArea::HeightIn(rect->rect().width, perUnit > 0 ? perUnit : 1, ratio);
}

void DialogBoxAboveBanner::Apply() {
  Transform* own = transform();
  // Each child as made, once: later lifts start from there, not from the last one.
  if (laid_.size() > static_cast<size_t>(own->childCount())) laid_.clear();
  for (int i = static_cast<int>(laid_.size()); i < own->childCount(); ++i) {
    auto* r = dynamic_cast<RectTransform*>(own->GetChild(i));
    laid_.push_back({own->GetChild(i)->gameObject()->name, r ? r->anchoredPosition : Vector2(0, 0),
                     r ? r->sizeDelta : Vector2(0, 0)});
  }
  float boxFoot = 0;
  bool hasBox = false;
  for (int i = 0; i < own->childCount(); ++i)
    if (laid_[i].name == "Box")
      if (auto* r = dynamic_cast<RectTransform*>(own->GetChild(i))) {
        boxFoot = laid_[i].position.y - laid_[i].size.y * r->pivot.y;
        hasBox = true;
      }
  if (!hasBox) return;
  // The line before stands under the box: the banner clears the lower of the two.
  float lowest = boxFoot;
  for (int i = 0; i < own->childCount(); ++i)
    if (laid_[i].name == "DialogTextBefore")
      if (auto* r = dynamic_cast<RectTransform*>(own->GetChild(i)))
        lowest = std::min(lowest, laid_[i].position.y - laid_[i].size.y * r->pivot.y);
  const float lift = std::max(0.0f, BannerTop() + kRoom - lowest);
  for (int i = 0; i < own->childCount(); ++i) {
    auto* r = dynamic_cast<RectTransform*>(own->GetChild(i));
    const Laid& was = laid_[i];
    // The whole-screen touch area stays.
    if (!r || was.name == "TouchArea") continue;
    if (was.name == "Box" || was.name == "DialogText") {
      // The foot rises, the top stays while the box keeps most of its height.
      const float height = std::max(was.size.y - lift, was.size.y * kLeastHeight);
      const float foot = was.position.y - was.size.y * r->pivot.y + lift;
      r->sizeDelta.y = height;
      r->anchoredPosition.y = foot + height * r->pivot.y;
    } else {
      r->anchoredPosition.y = was.position.y + lift;
    }
  }
}

}  // namespace game
