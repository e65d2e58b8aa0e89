#pragma once
// The hub's button and label faces, shared by its screens: top-anchored,
// translated, with the standard click sound.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace game {

engine::GameObject* HubButton(engine::Transform* parent, const std::string& name, const std::string& label,
                              engine::Color color, engine::Vector2 position, engine::Vector2 size,
                              std::function<void()> handler);
engine::Text* HubLabel(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                       engine::Vector2 position, engine::Vector2 box, engine::Color color = engine::Color::white());

// A single- or multi-line text input with a translated hint, top-anchored.
engine::InputField* HubInput(engine::Transform* parent, const std::string& name, const std::string& hint,
                             engine::Vector2 position, engine::Vector2 size, bool multiLine = false);

}  // namespace game
