#pragma once
// The challenge result scene's controller: the broken panel when the goal
// broke, the result panel otherwise. It queues no activity (the play
// pushed its own); a replay preloads this kind's challenge scene; the way
// out is the road map.
#include <string>

#include "core/results/GameResultSceneController.h"
#include "modes/challenge/ChallengeGameResult.h"

namespace game {

class ChallengeGameResultController : public GameResultSceneController {
 public:
  std::string TypeName() const override { return "ChallengeGameResultController"; }

  Ref<ChallengeBrokenGameResult> challengeBrokenGameResult;
  Ref<ChallengeGameResult> challengeGameResult;
  // A panel was shown (what a headless run waits for).
  bool isShown = false;
  // The scene a replay preloads; the wiring sets it from the challenge's kind.
  std::string challengeSceneName = SceneController::SCENE_GAME_CHALLENGE;

  void ShowResult() override;
  void StartLoadNextLevel() override;
  // The road map, where the player left it.
  static void BackToMap();

  void RemapRefs(const engine::RefRemap& remap) override {
    GameResultSceneController::RemapRefs(remap);
    remap(challengeBrokenGameResult);
    remap(challengeGameResult);
  }
};

// Registers the builder of SceneController::SCENE_CHALLENGE_GAME_RESULT.
void RegisterChallengeResultScene();

}  // namespace game
