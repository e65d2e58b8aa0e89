#include "core/play/scene/PlayControllerChoice.h"

#include <map>

#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"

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

MusicController* AddMusicController(engine::GameObject& musicObject, GameMode mode, const LevelController* level) {
  auto it = MusicControllerMakers().find(mode);
  if (it != MusicControllerMakers().end()) return it->second(musicObject, level);
  return musicObject.AddComponent<MusicController>();
}

}  // namespace game
