#include "ui/home/HubWidgets.h"

#include "core/play/scene/PanelLooks.h"
#include "engine/ui/Button.h"
#include "ui/localisation/TextTranslatorUI.h"
#include "ui/toolkit/ButtonController.h"

namespace game {
using namespace engine;

GameObject* HubButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                      Vector2 position, Vector2 size, std::function<void()> handler) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(handler));
  go->AddComponent<ButtonController>();  // the standard click sound
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = size;
  look.fontSize = size.y >= 90 ? 36 : 28;
  DressButton(go, look);
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, size);
  return go;
}

Text* HubLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 position,
               Vector2 box, Color color) {
  Text* t = AddLabel(parent, name, text, size, TextAnchor::MiddleCenter, color, true);
  TextTranslatorUI::AddTo(t);
  PlaceRect(t->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, box);
  return t;
}

}  // namespace game
