#pragma once
// The food run's result scene: its panel shows the dishes eaten and the
// run's score, each with its best (it keeps the best dish count), and offers
// only replay and home; its controller shows the panel and reports no
// finished or failed song, a run being no one song.
#include <string>

#include "core/results/GameResultSceneController.h"
#include "core/results/KezGameResult.h"

namespace game {

class KezGameResultFood : public KezGameResult {
 public:
  std::string TypeName() const override { return "KezGameResultFood"; }

  static constexpr const char* kDiskKey = "disk";
  static constexpr const char* kScoreKey = "mode-story";

  // The two lines for a run: dishes and best dishes, score and best score.
  static std::string DiskLine(int dishes, int best);
  static std::string ScoreLine(int score, int best);

  void SetupButtons() override;
  // The panel's own reveal (title, score) stays; only its result text is the run's.
  Routine ShowResultText() override;
  // Each line whole with its best, across the panel: the clear counter at the
  // table's right is gone before the longer score line comes.
  float ResultTextWidth() const override { return 632; }
  // The longest line (French, a five-figure score and best) still whole in that width.
  int ResultTextSize(bool wide) const override { return wide ? 26 : 24; }
};

class FoodGameResultController : public GameResultSceneController {
 public:
  std::string TypeName() const override { return "FoodGameResultController"; }
  void ShowResult() override { ShowResultScreen(); }
};

// The "GameResultFood" scene.
void RegisterFoodResultScene();

}  // namespace game
