#pragma once
// What a finished headless play prints and writes: the result screen's
// figures taken from the play-result record, and the screen's own texts.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Text;
}

namespace game {
class DataTransaction;
class KezGameResult;
class TwoDrummelGameResult;
}  // namespace game

namespace app {

struct PlayReport {
  std::string song;
  std::string difficulty;
  bool autoplay = false;
  int perfect = 0, good = 0, cool = 0, bad = 0, miss = 0;
  int misses = 0;  // the record's miss count
  int score = 0;
  float accuracy = 0;  // percent
  int maxCombo = 0;
  std::string rating;     // rating grade name
  std::string fullCombo;  // "SFC", "GFC", "FC", "SDCB", "Clear"
  std::string result;     // "WIN" or "LOSE"
  std::string code;       // the play's result code: "WIN", "LOSE" or "CHALLENGE_BROKEN"
  // A challenge play: "CHALLENGE:TASK", and whether the task is stored as got over after it.
  std::string goal;
  bool goalPassed = false;
  int coins = 0;
  int performancePoints = 0;
  int clearPercent = 0;
  int topPercent = 0;
  float perfectPercent = 0;
  // From the play itself, not the record.
  float health = 0;      // at the end
  float maxHealth = 0;   // the bar's full health
  int wrongPresses = 0;  // presses that hit nothing and cost health; counted in the misses too
  int highScore = 0;     // the song's stored best after the play
  bool newHighScore = false;
  int playerCoin = 0;  // the player's coins after the play
  // Achievements this run collected, and rewards it handed to the reward
  // system (a start also hands over the rewards an earlier run left waiting).
  std::vector<std::string> achievements;
  std::vector<std::string> rewards;
  // A versus play: each player's tag and figures, and the outcome.
  struct VersusPlayer {
    std::string tag;  // "P1" or "P2"
    int score = 0, perfect = 0, good = 0, cool = 0, bad = 0, miss = 0;
  };
  bool versus = false;
  VersusPlayer firstPlayer, secondPlayer;  // the song's own character's side, the opponent's
  std::string outcome;                     // "Draw", "FirstPlayerWin" or "SecondPlayerWin"
  std::string winner;                      // the winner's tag; empty for a draw
  // A food run: the dishes eaten and the most ever eaten, beside its score and best.
  bool food = false;
  int dishes = 0, bestDishes = 0;
  // A shooting play with a gun: its shots at notes and how far the sight went to fire them.
  bool gun = false;
  int gunShots = 0, gunLoopShots = 0;
  float sightMinX = 0, sightMaxX = 0;

  // The figures of the last finished play; maxCombo comes from the play itself.
  static PlayReport FromFinishedPlay(const game::DataTransaction& data, int maxCombo);

  nlohmann::json ToJson() const;
  // The summary lines printed after a play.
  std::vector<std::string> SummaryLines() const;
};

// The result panel's texts as shown, without markup, one entry a line.
std::vector<std::string> ResultScreenLines(const game::KezGameResult& screen);
std::vector<std::string> ResultScreenLines(const game::TwoDrummelGameResult& screen);
// Texts as shown, without markup, one entry a line.
std::vector<std::string> ScreenTextLines(const std::vector<const engine::Text*>& texts);
// The challenge result's shown panel, its texts but the buttons' one entry a
// line; none while no challenge result is shown.
std::optional<std::vector<std::string>> ChallengeResultLines();

}  // namespace app
