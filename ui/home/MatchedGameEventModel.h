#pragma once
// What a promotion banner that points into this very game passes to the
// home screen, in place of opening its link: the hub sub-screen and song
// group to open. Made for one click and not kept by the banner.
#include <string>

#include "engine/objects/SceneEvent.h"

namespace game {

struct MatchedGameEventModel {
  std::string screenType;  // a mode-hub sub-screen name; banners put "FreePlay"
  std::string screenId;    // a mod id or a week id
};

// A banner's click event; the scene binds it to HomeController::OnLoadFreePlayScene.
class MatchedGameClickedEvent : public engine::SceneEvent<MatchedGameEventModel> {};

}  // namespace game
