#include "ui/dialogs/CreditsScene.h"

#include <memory>
#include <string>

#include "base/localisation/TextTranslatorUI.h"
#include "base/settings/StoredSettings.h"
#include "engine/objects/Behaviour.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "misc/ads/BannerArea.h"
#include "ui/dialogs/SetUITextFromFile.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {
using namespace engine;

namespace {
const Color kBackdrop(0.08f, 0.06f, 0.16f, 1);

// The roll in the player's language where the game ships it so, else in English.
std::shared_ptr<TextAsset> RollInLanguage() {
  const std::string code = StoredSettings::CurrentLanguageCode();
  if (code != "en")
    if (auto own = Resources::Load<TextAsset>(std::string(CreditsScene::kRollResource) + "-" + code)) return own;
  return Resources::Load<TextAsset>(CreditsScene::kRollResource);
}

// The settings build their credits once, hidden: the roll takes its wording
// when it first shows, in the language chosen by then.
class RollWording : public CopyableComponent<RollWording, Behaviour> {
 public:
  std::string TypeName() const override { return "RollWording"; }
  void OnEnable() override {
    if (auto* reveal = GetComponent<SetUITextFromFile>(); reveal && reveal->blocks.empty())
      reveal->textFile = RollInLanguage();
  }
};

void Build() {
  GameObject* root = layout::ScreenCanvas("CreditsCanvas", kBackdrop)->gameObject();
  // Whole above the advertising banner.
  Transform* p = BannerArea::ScreenAbove(FitCanvasToScreen(root));
  layout::GrowWithScreen(root);
  // Near square the roll keeps the width it has beside BACK in a wide window.
  root->AddComponent<NearSquareKeepsWidth>();
  CreditsScene::BuildRoll(p);
  ScreenTrip::AddBackButton(p);
}
}  // namespace

void CreditsScene::BuildRoll(Transform* p) {
  // Under the BACK corner, clear of it.
  Text* title = layout::Label(p, "Title", "Credits", 40, Vector2(0.5f, 1), Vector2(0, -118), Vector2(400, 60));
  title->gameObject()->AddComponent<TextTranslatorUI>()->textUI = title;

  // The roll covers the screen, so a tap anywhere on it skips a block.
  Text* roll = layout::Label(p, "CreditsRoll", "", 34, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(460, 520));
  roll->color = Color(1, 0.86f, 0.45f, 1);
  GameObject* holder = roll->gameObject();
  auto* reveal = holder->AddComponent<SetUITextFromFile>();
  reveal->uiText = roll;
  reveal->textFile = RollInLanguage();
  holder->AddComponent<RollWording>();
  holder->AddComponent<Button>()->onClick.AddPersistentListener(reveal, &SetUITextFromFile::OnClick, "OnClick");
  // A wide window is shorter than the roll: it reaches from the screen's top to its foot, its lines where they were.
  auto* places = p->gameObject()->GetComponent<ShapeRects>();
  if (!places) places = p->gameObject()->AddComponent<ShapeRects>();
  places->Add(holder, ShapeRects::Place{.at = Vector2(0, 0),
                                        .size = Vector2(460, -20),
                                        .anchorMin = Vector2(0.5f, 0),
                                        .anchorMax = Vector2(0.5f, 1),
                                        .pivot = Vector2(0.5f, 0.5f)});
}

GameObject* CreditsScene::BuildOver(Transform* parent, int sortingOrder, Transform** area) {
  Transform* inside = nullptr;
  GameObject* panel = layout::OverlayScreen(parent, "SettingCredits", sortingOrder, kBackdrop, &inside);
  // Whole above the advertising banner, as alone.
  inside = BannerArea::ScreenAbove(inside);
  BuildRoll(inside);
  if (area) *area = inside;
  return panel;
}

void CreditsScene::Register() {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, Build);
}

}  // namespace game
