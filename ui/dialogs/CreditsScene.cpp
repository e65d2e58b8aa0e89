#include "ui/dialogs/CreditsScene.h"

#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "ui/dialogs/SetUITextFromFile.h"
#include "ui/localisation/TextTranslatorUI.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {
using namespace engine;

namespace {

void Build() {
  GameObject* root = layout::ScreenCanvas("CreditsCanvas", Color(0.08f, 0.06f, 0.16f, 1))->gameObject();
  Transform* p = FitCanvasToScreen(root);
  Text* title = layout::Label(p, "Title", "Credits", 40, Vector2(0.5f, 1), Vector2(0, -60), Vector2(400, 60));
  title->gameObject()->AddComponent<TextTranslatorUI>()->textUI = title;

  // The roll covers the screen, so a tap anywhere on it skips a block.
  Text* roll = layout::Label(p, "Roll", "", 34, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(460, 520));
  roll->color = Color(1, 0.86f, 0.45f, 1);
  GameObject* holder = roll->gameObject();
  auto* reveal = holder->AddComponent<SetUITextFromFile>();
  reveal->uiText = roll;
  reveal->textFile = Resources::Load<TextAsset>(CreditsScene::kRollResource);
  holder->AddComponent<Button>()->onClick.AddPersistentListener(reveal, &SetUITextFromFile::OnClick, "OnClick");
  ScreenTrip::AddBackButton(p);
}

}  // namespace

void CreditsScene::Register() {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, Build);
}

}  // namespace game
