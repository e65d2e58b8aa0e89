#include "app/Game.h"

#include "content/characters/CharacterGif.h"
#include "content/delivery/DownloadServices.h"
#include "content/delivery/ModListScene.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/songs/SongData.h"
#include "core/music/DelayScreenScenes.h"
#include "core/music/MusicPlayerScene.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/results/ResultScene.h"
#include "core/stage/CharacterBenchScene.h"
#include "engine/image/ImageResources.h"
#include "engine/image/Sprite.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/settings/AdjustTapAreaPositionController.h"
#include "ui/toolkit/KitScene.h"

namespace app {

void RegisterGame() {
  // Asset loaders outlive engine resets: once per process.
  static const bool loaders = (engine::RegisterImageLoaders(), true);
  (void)loaders;
  game::RegisterLoadingTemplates();
  // The catalogue's character icons are pictures of the assets folder.
  if (!game::SongData::iconLoader)
    game::SongData::iconLoader = [](const std::string& path) { return engine::Resources::Load<engine::Sprite>(path); };
  // A small first scene until the game's own scenes are registered ahead of it.
  if (!engine::SceneManager::IsRegistered("Boot"))
    engine::SceneManager::Register("Boot", [] { engine::GameObject::Create("Boot"); });
  game::RegisterPlayScene();
  game::AdjustTapAreaPositionController::RegisterTemplate();
  game::RegisterResultScene();
  game::CharacterBenchScene::Register();
  game::ModListScene::Register();
  game::CharacterScreensScene::Register();
  game::DelayScreenScenes::Register();
  game::KitScene::Register();
  game::SongOptionScenes::Register();
  game::MusicPlayerScene::Register();
  game::FreePlayScene::Register();
  game::CharacterGif::RegisterTemplate();
  game::InstallDownloadServices();
  // The player's characters and looks, loaded ahead of the first play (the
  // home screen will start this once its song data is in).
  game::CustomObjectCacheManager::Instance().PreloadAll();
}

}  // namespace app
