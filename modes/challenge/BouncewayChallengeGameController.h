#pragma once
// A challenge played in the lane-hop mode: the ball and its track with the
// challenge steps. The play reads as a challenge once the hop start-up has
// run.
#include <string>

#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/challenge/ChallengeGameSteps.h"

namespace game {

class BouncewayChallengeGameController : public ChallengeGameSteps<BouncewayGameController> {
 public:
  BouncewayChallengeGameController() { modeSelectWait = 1.0f; }
  std::string TypeName() const override { return "BouncewayChallengeGameController"; }

  void Start() override {
    ChallengeGameSteps<BouncewayGameController>::Start();
    session->SetMode(GameMode::Challenge);
  }
  // One amount on every difficulty, and the multiplier of the play before
  // is left as it was: the hop has no challenge table of its own.
  int GetCoinBonus(GameResult result) override {
    if (result != GameResult::WIN || !GoalMet()) return 0;
    const Song* record = SongRecord().get();
    const int b = record ? record->GetCoinBonus(session->difficulty()) : -1;
    return b == -1 ? GameConfig::NUM_COIN_BONUS_EACH_SONG_CHALLENGE : b;
  }
};

}  // namespace game
