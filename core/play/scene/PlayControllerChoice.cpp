#include "core/play/scene/PlayControllerChoice.h"

#include <map>

#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/ui/GameUI.h"

namespace game {

namespace {
// Filled once at start by the modes' installer, read by each play's build.
std::map<GameMode, PlayControllerMaker>& PlayControllerMakers() {
  static std::map<GameMode, PlayControllerMaker> makers;
  return makers;
}
std::map<GameMode, MusicControllerMaker>& MusicControllerMakers() {
  static std::map<GameMode, MusicControllerMaker> makers;
  return makers;
}
std::map<GameMode, GameUIMaker>& GameUIMakers() {
  static std::map<GameMode, GameUIMaker> makers;
  return makers;
}
std::map<GameMode, PlaySceneDresser>& PlaySceneDressers() {
  static std::map<GameMode, PlaySceneDresser> dressers;
  return dressers;
}
}  // namespace

void SetPlayControllerMaker(GameMode mode, PlayControllerMaker maker) {
  if (maker) PlayControllerMakers()[mode] = maker;
  else PlayControllerMakers().erase(mode);
}

GameController* AddPlayController(engine::GameObject& root, GameMode mode, const LevelController* level) {
  auto it = PlayControllerMakers().find(mode);
  if (it != PlayControllerMakers().end()) return it->second(root, level);
  return root.AddComponent<GameController>();
}

void SetMusicControllerMaker(GameMode mode, MusicControllerMaker maker) {
  if (maker) MusicControllerMakers()[mode] = maker;
  else MusicControllerMakers().erase(mode);
}

MusicController* AddMusicController(engine::GameObject& musicObject, GameMode mode) {
  auto it = MusicControllerMakers().find(mode);
  if (it != MusicControllerMakers().end()) return it->second(musicObject);
  return musicObject.AddComponent<MusicController>();
}

void SetGameUIMaker(GameMode mode, GameUIMaker maker) {
  if (maker) GameUIMakers()[mode] = maker;
  else GameUIMakers().erase(mode);
}

GameUI* AddGameUI(engine::GameObject& uiRoot, GameMode mode) {
  auto it = GameUIMakers().find(mode);
  if (it != GameUIMakers().end()) return it->second(uiRoot);
  return uiRoot.AddComponent<GameUI>();
}

void SetPlaySceneDresser(GameMode mode, PlaySceneDresser dresser) {
  if (dresser) PlaySceneDressers()[mode] = dresser;
  else PlaySceneDressers().erase(mode);
}

void DressModePlayScene(GameMode mode, GameController& controller, engine::GameObject& canvas) {
  auto it = PlaySceneDressers().find(mode);
  if (it != PlaySceneDressers().end()) it->second(controller, canvas);
}

}  // namespace game
