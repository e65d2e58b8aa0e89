#pragma once
// Where a caught or offered lucky item sits: by the right end of the health
// bar, clear of its number, as a point of the play field (the main camera's world).
#include "base/config/LevelModes.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

// `bar` is the health bar's rect, `camera` the play field's; with either
// missing the anchor is the origin. `besideBar` is the health number past the
// bar's end: upright the item stands over it, sideways past it.
engine::Vector3 LuckyItemAnchor(const engine::RectTransform* bar, const engine::Camera* camera, GameMode itemMode,
                                const engine::RectTransform* besideBar = nullptr);

}  // namespace game
