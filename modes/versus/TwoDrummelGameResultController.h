#pragma once
// The versus result scene's controller: in place of the core result screen
// it shows the versus panel with the match the play left behind.
#include "core/results/GameResultSceneController.h"

namespace game {

class TwoDrummelGameResult;

class TwoDrummelGameResultController : public GameResultSceneController {
 public:
  std::string TypeName() const override { return "TwoDrummelGameResultController"; }

  Ref<TwoDrummelGameResult> twoDrummelGameResult;

  void ShowResult() override;
};

}  // namespace game
