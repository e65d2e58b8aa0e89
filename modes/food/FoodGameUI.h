#pragma once
// The food table's play UI: its information line names the open plate's
// song and the run's score, without the marks of the standard line.
#include <string>

#include "core/play/ui/GameUI.h"
#include "engine/objects/Ref.h"

namespace game {

class FoodGameController;

class FoodGameUI : public GameUI {
 public:
  std::string TypeName() const override { return "FoodGameUI"; }

  engine::Ref<FoodGameController> controller;

  // The line for a run's score so far, the play's figures and the song.
  static std::string InfoLine(int runScore, const IGameUIHost::ScoreInfo& info, const std::string& singer,
                              const std::string& songName);
  // At the table (no open plate) the line keeps its last text.
  void UpdateScoreInfo() override;
};

}  // namespace game
