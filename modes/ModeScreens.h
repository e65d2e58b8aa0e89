#pragma once
// What the modes' own screens are made of: a camera with a scaled canvas
// over a backdrop, and top-anchored buttons with the panels' face.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace game {

struct ModeScreen {
  engine::Transform* area = nullptr;  // the safe area the screen's widgets go in
  engine::Camera* camera = nullptr;
  engine::Image* backdrop = nullptr;
};

ModeScreen MakeModeScreen(const std::string& canvasName, engine::Vector2 reference, engine::Color back);
// `translated`: the label is one of the game's texts, not a name from data.
engine::GameObject* MakeModeButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                   engine::Color color, engine::Vector2 position, engine::Vector2 size,
                                   std::function<void()> onClick, bool translated = true);

}  // namespace game
