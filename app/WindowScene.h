#pragma once
// A screen of the game shown alone in the desktop window on the real clock,
// for modders and testers: the character preview plays poses from the
// keyboard. Runs until the window closes or Escape is pressed, or, with a
// screenshot asked for, until the picture after the given frame is saved.
#include <optional>
#include <string>
#include <vector>

#include "content/delivery/ModListScene.h"
#include "core/music/DelayScreenScenes.h"
#include "core/music/MusicPlayerScene.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/stage/CharacterBenchScene.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/toolkit/KitScene.h"

namespace platform {
class DesktopWindow;
}

namespace app {

class WindowScene {
 public:
  // The scene a command-line name of --screen opens; empty for an unknown
  // name. Inline, so the option reader needs no window code.
  static std::string SceneFor(const std::string& name) {
    if (name == "character-bench") return game::CharacterBenchScene::kSceneName;
    if (name == "mod-list") return game::ModListScene::kSceneName;
    if (name == "character-list") return game::CharacterScreensScene::kListSceneName;
    if (name == "gif-builder") return game::CharacterScreensScene::kBuilderSceneName;
    if (name == "music-delay") return game::DelayScreenScenes::kMusicDelayScene;
    if (name == "latency") return game::DelayScreenScenes::kLatencyScene;
    if (name == "kit") return game::KitScene::kSceneName;
    if (name == "song-options") return game::SongOptionScenes::kSongOptionScene;
    if (name == "count-in-list") return game::SongOptionScenes::kCountInListScene;
    if (name == "music-player") return game::MusicPlayerScene::kSceneName;
    return {};
  }

  struct Settings {
    std::string name;                     // a name SceneFor knows
    std::vector<std::string> characters;  // the preview's characters; empty keeps its own
    std::string song;                     // the song options' song; empty: the catalogue's first
    std::optional<int> fps;
    std::string screenshot;  // save the window here after frame screenshotFrame, then stop
    int screenshotFrame = 0;
  };

  // The game is registered. False with `error` set when the name is unknown
  // or the screenshot could not be taken or saved.
  static bool Run(platform::DesktopWindow& window, const Settings& settings, std::string& error);
};

}  // namespace app
