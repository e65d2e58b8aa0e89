#pragma once
// The points rankings built in code: the total ranking with its podium,
// list, pinned own row and help, the per-song screen of one player it
// opens, and that player's statistics panel. The ranking scene and the
// result screen carry them hidden.
#include "engine/objects/GameObject.h"
#include "ui/leaderboards/PlayerPPRankingController.h"

namespace game {

struct PPRankingScreens {
  static constexpr const char* kName = "PPRanking";

  // The three screens under `area` (stretched over it), hidden.
  static PlayerPPRankingController* Build(engine::Transform* area);
  // Under an existing panel (the result screen's), which stays hidden.
  static PlayerPPRankingController* BuildInto(engine::GameObject* panel);
};

}  // namespace game
