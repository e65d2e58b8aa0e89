/*
 * Builds the common parts of a mode's screen from code: a tagged main camera, a scaling canvas, a
 * full-size backdrop and a safe area. Callers make the screen first, then pass its area as the
 * parent for buttons.
 */
#include "modes/ModeScreens.h"

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {
using namespace engine;

ModeScreen MakeModeScreen(const std::string& canvasName, Vector2 reference, Color back) {
  ModeScreen s;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  s.camera = cameraObject->AddComponent<Camera>();
  s.camera->backgroundColor = back;
  cameraObject->transform()->set_position(Vector3(0, 0, -10));
  GameObject* screen = GameObject::CreateUI(canvasName);
  screen->AddComponent<Canvas>();
  auto* scaler = screen->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = reference;
  scaler->matchWidthOrHeight = 0.5f;
  // The backdrop hangs on the canvas itself and not on the safe area, so it also fills the margins
  // the widgets stay out of.
  s.backdrop = AddPicture(screen->transform(), "Backdrop", nullptr, back, true);
  StretchRect(s.backdrop->gameObject());
  s.area = FitCanvasToScreen(screen);
  return s;
}

GameObject* MakeModeButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                           Vector2 position, Vector2 size, std::function<void()> onClick, bool translated) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  go->AddComponent<ButtonController>();  // the standard click sound
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = size;
  // A button 90 high gets size 30, one 89 high gets 28.
  look.fontSize = size.y >= 90 ? 30 : 28;
  DressButton(go, look);
  // The label is looked up after DressButton has dressed the button, and true includes inactive
  // children.
  if (translated) TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  // Anchored to the middle of the parent's top edge with a centred pivot: position (0, -200) puts
  // the button's centre 200 units below that edge.
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, size);
  return go;
}

}  // namespace game
