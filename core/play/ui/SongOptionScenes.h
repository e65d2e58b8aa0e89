#pragma once
// The song option panel and the count-in list, each alone in a scene of its
// own (the game opens them so for testers). The panel opens on `songId` (the
// catalogue's first song when empty); Play there starts the real play.
#include <string>

namespace game {

class SongOptionScenes {
 public:
  static constexpr const char* kSongOptionScene = "SongOptions";
  static constexpr const char* kCountInListScene = "CountDownStartGameList";
  static inline std::string songId;
  static void Register();
};

}  // namespace game
