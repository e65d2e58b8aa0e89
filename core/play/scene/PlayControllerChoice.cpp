#include "core/play/scene/PlayControllerChoice.h"

#include <map>

#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/ui/GameUI.h"
#include "core/scoring/HealthBar.h"

namespace game {

namespace {
// Filled once at start by the modes' installer, read by each play's build.
std::map<GameMode, PlayControllerMaker>& PlayControllerMakers() {
  static std::map<GameMode, PlayControllerMaker> makers;
  return makers;
}
std::map<GameMode, PlayPartMakers>& PartMakers() {
  static std::map<GameMode, PlayPartMakers> makers;
  return makers;
}
PlayPartMakers PartMakersFor(GameMode mode) {
  auto it = PartMakers().find(mode);
  return it == PartMakers().end() ? PlayPartMakers{} : it->second;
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

void SetPlayPartMakers(GameMode mode, PlayPartMakers makers) { PartMakers()[mode] = makers; }

MusicController* AddMusicController(engine::GameObject& object, GameMode mode) {
  const PlayPartMakers parts = PartMakersFor(mode);
  return parts.music ? parts.music(object) : object.AddComponent<MusicController>();
}

GameUI* AddGameUI(engine::GameObject& object, GameMode mode) {
  const PlayPartMakers parts = PartMakersFor(mode);
  return parts.ui ? parts.ui(object) : object.AddComponent<GameUI>();
}

HealthBar* AddHealthBar(engine::GameObject& object, GameMode mode) {
  const PlayPartMakers parts = PartMakersFor(mode);
  return parts.bar ? parts.bar(object) : object.AddComponent<HealthBar>();
}

}  // namespace game
