/*
 * Sums up a food run in two lines of text, revealed one after the other with a sound, and leaves
 * only replay and home to press. The score comes from the play level, the dish count from the data
 * transaction and the bests from the player's store, where only the dish best is written here.
 */
#include "modes/food/FoodGameResult.h"

#include <algorithm>

#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "core/results/ResultScene.h"
#include "core/results/ResultServices.h"
#include "core/results/ResultText.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "online/backup/DataTransaction.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {

// The invariant culture keeps the comma as separator in every language: 12345 gives "12,345" and 0
// gives "0".
std::string FoodResultThousands(int value) {
  return engine::FormatWith(engine::Culture::Invariant, "{0:#,###0}", value);
}

void FoodResultShow(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

KezGameResult* AddFoodResultPanel(GameObject& panel) { return panel.AddComponent<KezGameResultFood>(); }
GameResultSceneController* AddFoodResultController(GameObject& root) {
  return root.AddComponent<FoodGameResultController>();
}

}  // namespace

// Expects a best that already counts this run, unlike ScoreLine, which takes the higher of the two
// itself.
std::string KezGameResultFood::DiskLine(int dishes, int best) {
  return ResultText::FormatTranslated("\nDisk:{0} - <color=#FBEF73>Best : {1}</color>",
                                      {engine::FormatArg(dishes), engine::FormatArg(FoodResultThousands(best))});
}

// The stored best may be below this run's score, so the higher is shown: 1234 against a best of
// 900 reads 1,234 in both places.
std::string KezGameResultFood::ScoreLine(int score, int best) {
  return ResultText::FormatTranslated(
      "\nScore:{0} - <color=#FBEF73>High score: {1}</color>",
      {engine::FormatArg(FoodResultThousands(score)), engine::FormatArg(FoodResultThousands(std::max(score, best)))});
}

void KezGameResultFood::SetupButtons() {
  FoodResultShow(btnUnlockAndNext, false);
  FoodResultShow(btnUnlockAndReplay, false);
  FoodResultShow(btnNext, false);
  FoodResultShow(btnUnlockByCoinAndNext, false);
  // A run is always won: no practice replay, as after any won song.
  FoodResultShow(btnReplayPractice, false);
  FoodResultShow(btnReplay, true);
  FoodResultShow(btnHome, true);
}

Routine KezGameResultFood::ShowResultText() {
  LevelController* level = playLevel.get();
  const int score = level ? level->currentScore : 0;
  const int bestScore = PlayerDataStore::GetHighScore(GameMode::Food, kScoreKey);
  const int storedDisks = PlayerDataStore::GetHighScore(GameMode::Food, kDiskKey);
  DataTransaction* dt = DataTransaction::Instance();
  const int dishes = dt ? dt->totalDisk : 0;
  const int bestDisks = std::max(dishes, storedDisks);
  // Stored before the first wait, so a panel closed early still keeps the record: 7 dishes against
  // a stored 5 save 7.
  PlayerDataStore::SetHighScoreIfHigher(GameMode::Food, kDiskKey, bestDisks);
  const std::string diskLine = DiskLine(dishes, bestDisks);
  const std::string scoreLine = ScoreLine(score, bestScore);
  Text* text = txtResult.get();
  if (text) text->text.clear();
  co_await Seconds(1);
  ResultServices::Audio().PlaySFX("confirmMenu", "", -1);
  // The text can be destroyed during a wait, so the reference is asked again after each one
  // instead of reusing the old pointer.
  if ((text = txtResult.get())) text->text += diskLine;
  co_await Seconds(1);
  ResultServices::Audio().PlaySFX("confirmMenu", "", -1);
  if ((text = txtResult.get())) text->text += scoreLine;
  co_await Seconds(1);
  isResultShown = true;
  // The panel's lines in the log, for reading a run's bests from outside.
  Debug::Log("Food result:" + diskLine + scoreLine);
}

void RegisterFoodResultScene() {
  RegisterResultSceneAs(SceneController::SCENE_FOOD_GAME_RESULT, AddFoodResultPanel, AddFoodResultController);
}

}  // namespace game
