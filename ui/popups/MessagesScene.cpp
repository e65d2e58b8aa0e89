/*
 * Builds one demonstration screen and registers it under two scene names that differ only in what
 * opens first. The builder makes the canvas, the buttons, the warning panel and the popup
 * instances, and stores on the demo component what its handlers need later. Start then opens
 * either the language list or the question with a notice, and from there each button press runs
 * one handler. The common popup and the toasts are reached through their singletons and the scene
 * flow hooks, so those must be in place for anything to appear.
 */
#include "ui/popups/MessagesScene.h"

#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "misc/ads/BannerArea.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/localisation/LanguageSettingPopup.h"
#include "ui/popups/ExitGamePopup.h"
#include "ui/popups/PrivacyPolicyUI.h"
#include "ui/popups/SomethingWentWrong.h"
#include "ui/popups/ToastManager.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

// Relies on opensLanguages and languagePopup, which Build fills after adding this component, so it
// must not run before Build is done.
void MessagesDemo::Start() {
  if (opensLanguages) {
    OnClickLanguage();
    return;
  }
  OnClickQuestion();
  // The notice opening with the question stands under its card, clear of it.
  CommonPopup* popup = CommonPopup::ins();
  // Any missing link, be it the popup, its card or a RectTransform on the card, leaves cardRect
  // null.
  GameObject* card = popup ? popup->bg.get() : nullptr;
  auto* cardRect = card ? dynamic_cast<RectTransform*>(card->transform()) : nullptr;
  // The toast manager is asked for only when there is a card to stand under; otherwise the same
  // text goes out as an ordinary toast.
  if (ToastManager* toasts = cardRect ? ToastManager::Instance() : nullptr)
    toasts->showToastBelow(SceneFlowServices::TranslateContent("Settings saved"), cardRect);
  else OnClickToast();
}

// Does nothing without a common popup; unlike the notices of the other screens, the question has
// no toast to fall back on.
void MessagesDemo::OnClickQuestion() {
  CommonPopup* popup = CommonPopup::ins();
  if (!popup) return;
  auto close = [] {
    if (CommonPopup* p = CommonPopup::ins()) p->Hide();
  };
  // Both answers run the same close, since the question is only there to be looked at. The texts
  // are translated at each press, so a language changed in between shows the next time.
  popup->ShowWithIcon(
      SceneFlowServices::TranslateContent("Messages"), SceneFlowServices::TranslateContent("Play the next song?"),
      popup->iconGame,
      {{SceneFlowServices::TranslateContent("Yes"), close}, {SceneFlowServices::TranslateContent("Later"), close}});
}

void MessagesDemo::OnClickToast() {
  SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Settings saved"));
}

// The list was instantiated with the screen and is only switched on here; without its template the
// reference is empty and the press does nothing.
void MessagesDemo::OnClickLanguage() {
  if (GameObject* p = languagePopup.get()) p->SetActive(true);
}

// The text is translated before it is handed over, which is why the panel's own label carries no
// translator.
void MessagesDemo::OnClickWarning() {
  if (SomethingWentWrong* w = warning.get())
    w->ShowWarning(SceneFlowServices::TranslateContent("The song list could not be loaded."));
}

namespace {

// A label designed in English, shown in the player's language.
Text* TranslatedLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                      Vector2 position, Vector2 box) {
  Text* label = layout::Label(parent, name, text, size, anchor, position, box);
  // The component is told which label it serves; the English text given to the label is what there
  // is to translate.
  label->gameObject()->AddComponent<TextTranslatorUI>()->textUI = label;
  return label;
}

// A button of the column, placed from the top centre of its parent. Callers step down by 80 units
// and a button is 64 high, so 16 stay free between two. The wide layout at the end of Build refers
// to the buttons by name, so a rename has to be made there too.
Button* DemoButton(Transform* parent, const std::string& name, const std::string& caption, Vector2 position,
                   Color color) {
  RectTransform* r = layout::Box(name, parent, Vector2(0.5f, 1), position, Vector2(360, 64));
  layout::Fill(r, color);
  // The caption's box is 10 narrower and 8 lower than the button, leaving a margin of 5 at the
  // sides and 4 above and below.
  TranslatedLabel(r, "Caption", caption, 24, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(350, 56));
  return r->gameObject()->AddComponent<Button>();
}

void Build(bool opensLanguages) {
  GameObject* root = layout::ScreenCanvas("MessagesCanvas", Color(0.1f, 0.09f, 0.2f, 1))->gameObject();
  // Whole above the advertising banner.
  Transform* p = BannerArea::ScreenAbove(FitCanvasToScreen(root));
  layout::GrowWithScreen(root);
  root->AddComponent<NearSquareKeepsWidth>();
  auto* demo = root->AddComponent<MessagesDemo>();
  // Stored for Start, which makes the choice; the builder itself opens nothing.
  demo->opensLanguages = opensLanguages;
  TranslatedLabel(p, "Title", "Messages", 34, Vector2(0.5f, 1), Vector2(0, -40), Vector2(400, 50));

  // The listener's last argument repeats the method's name as text, so a renamed handler needs
  // both changed.
  DemoButton(p, "BtnQuestion", "Show a question", Vector2(0, -110), Color(0.98f, 0.55f, 0.1f, 1))
      ->onClick.AddPersistentListener(demo, &MessagesDemo::OnClickQuestion, "OnClickQuestion");
  DemoButton(p, "BtnToast", "Show a toast", Vector2(0, -190), Color(0.3f, 0.6f, 0.95f, 1))
      ->onClick.AddPersistentListener(demo, &MessagesDemo::OnClickToast, "OnClickToast");
  DemoButton(p, "BtnLanguage", "Language", Vector2(0, -270), Color(0.35f, 0.8f, 0.5f, 1))
      ->onClick.AddPersistentListener(demo, &MessagesDemo::OnClickLanguage, "OnClickLanguage");
  DemoButton(p, "BtnWarning", "Show a warning", Vector2(0, -350), Color(0.85f, 0.35f, 0.4f, 1))
      ->onClick.AddPersistentListener(demo, &MessagesDemo::OnClickWarning, "OnClickWarning");
  Button* privacy = DemoButton(p, "BtnPrivacy", "Privacy policy", Vector2(0, -430), Color(0.6f, 0.6f, 0.7f, 1));
  // The component sits on the button's own object, so when its Start finds no usable address the
  // whole button disappears.
  auto* policy = privacy->gameObject()->AddComponent<PrivacyPolicyUI>();
  // OnClick reports whether the page opened; the lambda drops that result, as the button has no
  // use for it.
  privacy->onClick.AddListener(policy, [policy] { policy->OnClick(); });

  // The warning panel: the message and a close press anywhere on it.
  RectTransform* panel = layout::Box("Warning", p, Vector2(0.5f, 0), Vector2(0, 160), Vector2(440, 120));
  layout::Fill(panel, Color(0.45f, 0.1f, 0.15f, 0.95f));
  auto* warning = panel->gameObject()->AddComponent<SomethingWentWrong>();
  // Starts empty and untranslated: its text comes from OnClickWarning, already in the player's
  // language.
  warning->txtContent = layout::Label(panel, "Content", "", 24, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(420, 100));
  panel->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(warning, &SomethingWentWrong::Hide,
                                                                             "Hide");
  // Hidden last, once its parts are wired, and kept so until a warning is asked for.
  panel->gameObject()->SetActive(false);
  demo->warning = warning;

  // Beside the BACK corner, clear of it, with room for a second line.
  TranslatedLabel(p, "Hint", "Press Escape to quit", 20, Vector2(0.5f, 0), Vector2(85, 48), Vector2(260, 56));

  // A template is found only if it was registered before this scene is built, which
  // InstallMessageServices does; without it the screen still works, minus the language list.
  if (GameObject* source = Templates::Get(LanguageSettingPopup::kTemplateName))
    demo->languagePopup = Object::Instantiate(source);
  // No reference is kept: the popup listens for Escape in its own Update and shows its question
  // itself.
  if (GameObject* source = Templates::Get(ExitGamePopup::kTemplateName)) Object::Instantiate(source);
  ScreenTrip::AddBackButton(p, ScreenTrip::Corner::BottomLeft);
  // A wide window has no room for one column of five: two columns, clear of the hint under them.
  // The hint stands at the right, beside the toast rising in the middle under the question's card.
  p->gameObject()->AddComponent<ShapeRects>()->Add({{"BtnQuestion", {-195, -110}},
                                                    {"BtnToast", {-195, -190}},
                                                    {"BtnLanguage", {-195, -270}},
                                                    {"BtnWarning", {195, -110}},
                                                    {"BtnPrivacy", {195, -190}},
                                                    {"Hint", {265, 40}, {250, 56}}});
}

}  // namespace

void MessagesScene::Register() {
  // A name already taken is left alone, so registering twice is harmless. Both scenes run the same
  // builder, and the flag alone tells them apart.
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, [] { Build(false); });
  if (!SceneManager::IsRegistered(kLanguagesSceneName))
    SceneManager::Register(kLanguagesSceneName, [] { Build(true); });
}

}  // namespace game
