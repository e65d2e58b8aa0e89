/*
 * Builds the hub's buttons, labels and inputs as new children of a given parent, each placed by
 * its own middle from the parent's top centre. Captions and hints get a translator, while the text
 * a player types does not. The returned pointers lead to objects in the parent's tree.
 */
#include "ui/home/HubWidgets.h"

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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
  // A button 90 units high or more takes the larger type: 90 gives 36, 89 gives 28.
  look.fontSize = size.y >= 90 ? 36 : 28;
  DressButton(go, look);
  // The look goes on first, since the translator needs the label's Text child to exist.
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  // Position is the button's middle, measured from the parent's top centre: y -200 with height 100
  // covers -150 down to -250.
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

InputField* HubInput(Transform* parent, const std::string& name, const std::string& hint, Vector2 position,
                     Vector2 size, bool multiLine) {
  GameObject* go = GameObject::CreateUI(name, parent);
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, size);
  go->AddComponent<Image>()->color = Color(1, 1, 1, 0.12f);
  auto* field = go->AddComponent<InputField>();
  if (multiLine) field->lineType = InputField::LineType::MultiLineNewline;
  Text* text = AddLabel(go->transform(), "text", "", 28, TextAnchor::MiddleLeft);
  StretchRect(text->gameObject(), {-20, -10});
  // The field's typed text goes into this Text, which starts empty.
  field->textComponent = text;
  Text* placeholder =
      AddLabel(go->transform(), "placeholder", hint, 26, TextAnchor::MiddleLeft, Color(0.6f, 0.6f, 0.7f, 1));
  StretchRect(placeholder->gameObject(), {-20, -10});
  TextTranslatorUI::AddTo(placeholder);
  field->placeholder = placeholder;
  return field;
}

}  // namespace game
