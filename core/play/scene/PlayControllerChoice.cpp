/*
 * Keeps a table of function pointers from game mode to maker for the parts of a play that a mode
 * may replace, and looks them up as the play is built. The Set functions fill the tables, so they
 * must run before the matching Add or Dress call. Where a mode has no entry, the Add functions
 * attach the core component to the object they were given, while dressing does nothing.
 */
#include "core/play/scene/PlayControllerChoice.h"

#include <map>

#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/ui/GameUI.h"
#include "core/scoring/HealthBar.h"

namespace game {

namespace {
// Filled once at start by the modes' installer, read by each play's build;
// one table per kind of maker.
template <class Maker>
std::map<GameMode, Maker>& ModeMakers() {
  // The table is picked by the pointer's type alone, so two kinds of maker with the same signature
  // would share one map and overwrite each other's modes.
  static std::map<GameMode, Maker> makers;
  return makers;
}

template <class Maker>
void SetModeMaker(GameMode mode, Maker maker) {
  // A second install for a mode replaces the first, and a null maker removes the entry, bringing
  // back the core component.
  if (maker) ModeMakers<Maker>()[mode] = maker;
  else ModeMakers<Maker>().erase(mode);
}

// The mode's maker, else none.
template <class Maker>
Maker ModeMaker(GameMode mode) {
  auto it = ModeMakers<Maker>().find(mode);
  return it != ModeMakers<Maker>().end() ? it->second : nullptr;
}
}  // namespace

void SetPlayControllerMaker(GameMode mode, PlayControllerMaker maker) { SetModeMaker(mode, maker); }

GameController* AddPlayController(engine::GameObject& root, GameMode mode, const LevelController* level) {
  if (auto maker = ModeMaker<PlayControllerMaker>(mode)) return maker(root, level);
  return root.AddComponent<GameController>();
}

void SetMusicControllerMaker(GameMode mode, MusicControllerMaker maker) { SetModeMaker(mode, maker); }

MusicController* AddMusicController(engine::GameObject& musicObject, GameMode mode, const LevelController* level) {
  if (auto maker = ModeMaker<MusicControllerMaker>(mode)) return maker(musicObject, level);
  return musicObject.AddComponent<MusicController>();
}

void SetGameUIMaker(GameMode mode, GameUIMaker maker) { SetModeMaker(mode, maker); }

GameUI* AddGameUI(engine::GameObject& uiRoot, GameMode mode) {
  if (auto maker = ModeMaker<GameUIMaker>(mode)) return maker(uiRoot);
  return uiRoot.AddComponent<GameUI>();
}

void SetPlaySceneDresser(GameMode mode, PlaySceneDresser dresser) { SetModeMaker(mode, dresser); }

// Dressers return nothing, so a mode without one simply keeps the scene as it stands.
void DressModePlayScene(GameMode mode, GameController& controller, engine::GameObject& canvas) {
  if (auto dresser = ModeMaker<PlaySceneDresser>(mode)) dresser(controller, canvas);
}

void SetHealthBarMaker(GameMode mode, HealthBarMaker maker) { SetModeMaker(mode, maker); }

HealthBar* AddHealthBar(engine::GameObject& object, GameMode mode) {
  if (auto maker = ModeMaker<HealthBarMaker>(mode)) return maker(object);
  return object.AddComponent<HealthBar>();
}

}  // namespace game
