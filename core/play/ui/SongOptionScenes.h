#pragma once
// The song option panel and the count-in list, each alone in a scene of its
// own (the free-play list holds the panel too; the character screen opens
// the count-in list). The panel's scene opens it on `songId` (the
// catalogue's first song when empty); Play there starts the real play.
#include <string>

#include "engine/objects/Transform.h"

namespace game {

class SongOptionPopup;

class SongOptionScenes {
 public:
  static constexpr const char* kSongOptionScene = "SongOptions";
  static constexpr const char* kCountInListScene = "CountDownStartGameList";
  static inline std::string songId;
  // `inside`, when given, makes the rectangle of each scene's canvas its
  // screen is built in (above the advertising banner, say).
  static void Register(engine::Transform* (*inside)(engine::Transform* area) = nullptr);
  // The panel under `parent` (a canvas of 450 x 800), hidden until shown; a
  // closable one dims the screen under it and has a close button.
  static SongOptionPopup* BuildPopup(engine::Transform* parent, bool closable);
};

}  // namespace game
