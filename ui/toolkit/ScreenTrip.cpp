#include "ui/toolkit/ScreenTrip.h"

#include <vector>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/GameRun.h"
#include "engine/routines/Routines.h"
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
  std::string leavingFrom;  // the scene a trip is leaving, until it has left
};
TripsOfRun& Run() { return engine::GameRun::Part<TripsOfRun>(); }
std::vector<std::string>& Trips() { return Run().scenes; }

// Whether the active scene is already being left: a second tap while it
// goes (a double tap on BACK) is the same trip, not another.
bool Leaving() {
  const std::string& from = Run().leavingFrom;
  return !from.empty() && from == SceneManager::GetActiveScene().name;
}

Routine LeaveAfterTheMoment(std::string scene) {
  co_await RealSeconds(GameConfig::ANIM_TIME);  // a paused clock does not hold it
  Run().leavingFrom.clear();
  SceneManager::LoadScene(scene);
}

// The screen stays for the moment a scene change takes (as the standard
// change waits its animation), so a quick second tap lands here, not on
// the next screen's button under the finger.
void Leave(const std::string& scene) {
  Run().leavingFrom = SceneManager::GetActiveScene().name;
  Routines::StartDetached(LeaveAfterTheMoment(scene));
}
}  // namespace

void ScreenTrip::Go(const std::string& scene) {
  if (Leaving()) return;
  const std::string from = SceneManager::GetActiveScene().name;
  // A trip from a menu starts afresh: screens left by their own ways home are forgotten.
  if (from == SceneController::SCENE_HOME || from == SceneController::SCENE_MODE_SELECT) Trips().clear();
  Trips().push_back(from);
  Leave(scene);
}

void ScreenTrip::Back() {
  if (Leaving()) return;
  std::string to = SceneController::SCENE_HOME;
  if (!Trips().empty()) {
    to = Trips().back();
    Trips().pop_back();
  }
  Leave(to);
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
