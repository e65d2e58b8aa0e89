#pragma once
// The face of one cloud banner slot, as the screens that carry one build
// it: a card with the background and the icon pictures, the caption and the
// two paging buttons; hidden until the slot's first banner shows it.
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"
#include "ui/home/CloudAdsBannerItemController.h"

namespace game {

// `kind` adds the slot's item kind to the card (its tap goes to OnClick).
CloudAdsBannerItemController* BuildCloudBannerSlot(
    engine::Transform* parent, const std::string& name, engine::Vector2 position,
    const std::function<CloudAdsBannerItemController*(engine::GameObject&)>& kind);

// The full-screen slot: a dimmed layer over the screen with a large card and
// a CLOSE that hides the layer; hidden until its first banner shows it.
CloudAdsBannerItemController* BuildFullscreenCloudBannerSlot(
    engine::Transform* parent, const std::string& name,
    const std::function<CloudAdsBannerItemController*(engine::GameObject&)>& kind);

}  // namespace game
