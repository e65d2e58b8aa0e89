#include "ui/popups/ExitGamePopup.h"

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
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

// The card, and its two answers side by side under the question.
constexpr Vector2 kCard{840, 400}, kButton{300, 96};
constexpr Vector2 kTallAt{0, -425}, kWideAt{470, 19};
constexpr float kButtonColumn = 170;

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
  // The game's popup: a dim taking every tap, the opaque rounded card in its rim over it.
  AddDim(panel, Color(0, 0, 0, 0.6f));
  GameObject* card = AddCard(panel, kTallAt, kCard)->gameObject();
  RectTransform* box = layout::Box("Box", panelRect, Vector2(0.5f, 0.5f), kTallAt, kCard);
  // It stands where the home screen's ENTER and SETTINGS are, hiding them
  // and keeping clear of the title: under it tall, beside it wide.
  auto* places = panel->AddComponent<ShapeRects>();
  places->Add(card, kWideAt, kCard);
  places->Add(box->gameObject(), kWideAt, kCard);
  Text* question = layout::TranslatedLabel(box, "Question", "Do you want to quit the game?", 40, Vector2(0.5f, 1),
                                           Vector2(0, -110), Vector2(kCard.x - 80, 120));
  StyleLabel(question, 40, TextAnchor::MiddleCenter, Color::white(), true);
  auto button = [&](const std::string& name, const std::string& caption, float x, Color color) {
    RectTransform* r = layout::Box(name, box, Vector2(0.5f, 0), Vector2(x, 90), kButton);
    // The game's button face; its caption is fitted to it in either language.
    DressButton(r->gameObject(), {caption, color, std::nullopt, kButton, ButtonLook::Shape::Wide, 40});
    TextTranslatorUI::AddTo(r->GetComponentInChildren<Text>(true));
    return r->gameObject()->AddComponent<Button>();
  };
  auto* popup = root.AddComponent<ExitGamePopup>();
  popup->btnYes = button("BtnYes", "Yes", -kButtonColumn, PanelColors::home);
  popup->btnNo = button("BtnNo", "No", kButtonColumn, PanelColors::muted);
  popup->gShow = panel;
  // A second back key closes the question, as No does.
  BackKey::Mark(popup->btnNo->gameObject());
  panel->SetActive(false);
}

}  // namespace

void RegisterExitGamePopupTemplate() { Templates::RegisterUI(ExitGamePopup::kTemplateName, BuildExitGamePopup); }

}  // namespace game
