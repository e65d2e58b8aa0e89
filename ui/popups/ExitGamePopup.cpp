#include "ui/popups/ExitGamePopup.h"

#include "base/localisation/TextTranslatorUI.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/settings/Settings.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

void ExitGamePopup::Awake() {
  if (Button* b = btnYes.get()) b->onClick.AddListener(this, &ExitGamePopup::OnClickYes);
  if (Button* b = btnNo.get()) b->onClick.AddListener(this, &ExitGamePopup::OnClickNo);
}

void ExitGamePopup::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Show();
}

void ExitGamePopup::Show() {
  if (GameObject* g = gShow.get()) g->SetActive(true);
}

void ExitGamePopup::Hide() {
  if (GameObject* g = gShow.get()) g->SetActive(false);
}

bool ExitGamePopup::isShown() const {
  GameObject* g = gShow.get();
  return g && g->activeInHierarchy();
}

void ExitGamePopup::OnClickYes() {
  // Most settings are written without a flush; they must not be lost.
  Settings::Save();
  Application::Quit();
}

namespace {

void BuildExitGamePopup(GameObject& root) {
  root.AddComponent<Canvas>()->sortingOrder = 1050;
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 1;
  // A wide window's canvas is 1920 x 1080: the question keeps readable type.
  root.AddComponent<ReferenceFollowsAspect>()->portrait = Vector2(1080, 1920);
  auto* self = static_cast<RectTransform*>(root.transform());
  self->anchorMin = Vector2(0, 0);
  self->anchorMax = Vector2(1, 1);
  GameObject* panel = GameObject::CreateUI("Question", root.transform());
  auto* panelRect = static_cast<RectTransform*>(panel->transform());
  panelRect->anchorMin = Vector2(0, 0);
  panelRect->anchorMax = Vector2(1, 1);
  panelRect->sizeDelta = Vector2(0, 0);
  layout::Fill(panelRect, Color(0, 0, 0, 0.6f));
  RectTransform* box = layout::Box("Box", panelRect, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(620, 320));
  layout::Fill(box, Color(0.14f, 0.1f, 0.26f, 0.97f));
  auto translated = [](Text* label) { label->gameObject()->AddComponent<TextTranslatorUI>()->textUI = label; };
  translated(layout::Label(box, "Question", "Do you want to quit the game?", 34, Vector2(0.5f, 1), Vector2(0, -80),
                           Vector2(580, 80)));
  auto button = [&](const std::string& name, const std::string& caption, float x, Color color) {
    RectTransform* r = layout::Box(name, box, Vector2(0.5f, 0), Vector2(x, 70), Vector2(240, 80));
    layout::Fill(r, color);
    translated(layout::Label(r, "Text", caption, 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(220, 70)));
    return r->gameObject()->AddComponent<Button>();
  };
  auto* popup = root.AddComponent<ExitGamePopup>();
  popup->btnYes = button("BtnYes", "Yes", -140, Color(0.98f, 0.55f, 0.1f, 1));
  popup->btnNo = button("BtnNo", "No", 140, Color(0.3f, 0.6f, 0.95f, 1));
  popup->gShow = panel;
  // A second back key closes the question, as No does.
  BackKey::Mark(popup->btnNo->gameObject());
  panel->SetActive(false);
}

}  // namespace

void RegisterExitGamePopupTemplate() { Templates::RegisterUI(ExitGamePopup::kTemplateName, BuildExitGamePopup); }

}  // namespace game
