#include "ui/toolkit/ScreenTrip.h"

#include <vector>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/GameRun.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/SceneController.h"

namespace game {
using namespace engine;

namespace {
// The scenes left in this run, last on top. The hub reopens its own open sub-screen.
struct TripsOfRun {
  std::vector<std::string> scenes;
};
std::vector<std::string>& Trips() { return engine::GameRun::Part<TripsOfRun>().scenes; }
}  // namespace

void ScreenTrip::Go(const std::string& scene) {
  const std::string from = SceneManager::GetActiveScene().name;
  // A trip from a menu starts afresh: screens left by their own ways home are forgotten.
  if (from == SceneController::SCENE_HOME || from == SceneController::SCENE_MODE_SELECT) Trips().clear();
  Trips().push_back(from);
  SceneManager::LoadScene(scene);
}

void ScreenTrip::Back() {
  std::string to = SceneController::SCENE_HOME;
  if (!Trips().empty()) {
    to = Trips().back();
    Trips().pop_back();
  }
  SceneManager::LoadScene(to);
}

GameObject* ScreenTrip::AddBackButton(Transform* area, Corner corner) {
  GameObject* go = GameObject::CreateUI("btnBack", area);
  go->AddComponent<Button>()->onClick.AddListener([] { Back(); });
  go->AddComponent<ButtonController>();  // the standard click sound
  DressButton(go, {"BACK", PanelColors::home, std::nullopt, {150, 64}, ButtonLook::Shape::Wide, 26});
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  if (corner == Corner::TopLeft) PlaceRect(go, {0, 1}, {0, 1}, {0, 1}, {16, -16}, {150, 64});
  else PlaceRect(go, {0, 0}, {0, 0}, {0, 0}, {16, 16}, {150, 64});
  return go;
}

}  // namespace game
