/*
 * Registers the shooting mode's tap line template, controller maker, play scene and song list
 * screen. Equip looks the tap line up under the key Install registers, so Install has to run
 * before a play is made.
 */
#include "modes/shooting/ShootingMode.h"

#include "core/play/scene/PlayControllerChoice.h"
#include "core/play/scene/PlayScene.h"
#include "engine/image/Sprite.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "modes/shooting/ShootingScreens.h"
#include "modes/shooting/ShottingGameController.h"
#include "ui/home/HomeScenes.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {

GameController* MakeShottingGameController(GameObject& root, const LevelController* /*level*/) {
  auto* controller = root.AddComponent<ShottingGameController>();
  // The component must exist first, since Equip fills its fields. The level plays no part here.
  ShootingMode::Equip(*controller, root);
  return controller;
}

}  // namespace

void ShootingMode::Equip(ShottingGameController& controller, GameObject& root) {
  controller.gunContainerTrans = GameObject::Create("GunContainer", root.transform())->transform();
  controller.tapLineTemplate = Ref<GameObject>(Templates::Get(kTapLineTemplate));
}

void ShootingMode::Install() {
  // The builder fills the root it is handed; the picture sits on a child named Line.
  Templates::Register(kTapLineTemplate, [](GameObject& root) {
    auto* line = GameObject::Create("Line", root.transform())->AddComponent<SpriteRenderer>();
    line->sprite = Resources::Load<Sprite>(kTapLinePicture);
    line->sortingOrder = 5;
  });
  SetPlayControllerMaker(GameMode::FreePlayShottingGame, MakeShottingGameController);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_SHOTTING_GAME);
  // The home side reaches the list through this hook, and the back action is handed on to it.
  HomeScenes::buildShooting = [](Transform* area, std::function<void()> onBack) {
    return ShootingScreens::BuildList(area, std::move(onBack));
  };
}

}  // namespace game
