/*
 * Collects the figures of a finished play into a PlayReport, writes them out as JSON or as lines
 * to read, and gathers the text the result screens show. FromFinishedPlay fills what the play's
 * data holds; the remaining fields, such as the song, the goal and the food and gun figures, keep
 * their defaults until a caller sets them. The versus, food and gun flags then decide which parts
 * the two output methods add. The screen readers work apart from the report: they strip the markup
 * from labels and split the text into trimmed lines without blanks.
 */
#include "app/PlayReport.h"

#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "ui/toolkit/SceneController.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/results/KezGameResult.h"
#include "engine/reflect/EnumTable.h"
#include "engine/text/Str.h"
#include "engine/ui/RichTextMarkup.h"
#include "modes/versus/TwoDrummelGamePlay.h"
#include "modes/versus/TwoDrummelGameResult.h"
#include "online/backup/DataTransaction.h"

namespace app {

PlayReport PlayReport::FromFinishedPlay(const game::DataTransaction& data, int maxCombo) {
  PlayReport r;
  r.perfect = data.perfectCount;
  r.good = data.goodCount;
  r.cool = data.coolCount;
  r.bad = data.badCount;
  r.miss = data.missCount;
  // misses comes from the match recorder and may differ from the judgement count in miss; without
  // a recorder the two are equal. The score falls back in the same way.
  r.misses = data.matchRecorder ? data.matchRecorder->MissCount : data.missCount;
  r.score = data.matchRecorder ? data.matchRecorder->Score : data.songScore;
  r.accuracy = data.gameAccuracy;
  r.maxCombo = maxCombo;
  r.rating = std::string(engine::EnumTable<game::RatingLevel>::ToString(data.ratingLevel));
  r.fullCombo = data.ratingFC;
  // A broken challenge is a lost play for whoever reads the result.
  r.result = data.IsWin() ? "WIN" : "LOSE";
  r.code = std::string(engine::EnumTable<game::GameResult>::ToString(data.gameResult));
  r.coins = data.coinBonus;
  r.performancePoints = data.playerPP;
  r.clearPercent = data.ClearPercent();
  r.topPercent = data.topPercent;
  // A match object alone does not make a versus play: the recorder must be there too and be in the
  // TwoDrummel mode. Otherwise versus and the players' figures stay as they were constructed.
  if (const game::TwoDrummelGamePlay* match = data.twoDrummelGamePlay.get();
      match && data.matchRecorder && data.matchRecorder->GameMode() == game::GameMode::TwoDrummel) {
    auto player = [](const game::ITwoDrummelPlayerScore& p) {
      // The values are matched to VersusPlayer's fields by position, so their order must follow
      // that struct's declaration.
      return VersusPlayer{p.Tag(), p.Score(), p.Perfect(), p.Good(), p.Cool(), p.Bad(), p.Miss()};
    };
    r.versus = true;
    r.firstPlayer = player(match->FirstPlayer());
    r.secondPlayer = player(match->SecondPlayer());
    r.outcome = std::string(engine::EnumTable<game::TwoDrummelGamePlayResult>::ToString(match->Result()));
    // The winner's tag is set for these two outcomes only; after any other it stays empty, and the
    // outcome text alone tells how the match ended.
    if (match->Result() == game::TwoDrummelGamePlayResult::FirstPlayerWin) r.winner = r.firstPlayer.tag;
    if (match->Result() == game::TwoDrummelGamePlayResult::SecondPlayerWin) r.winner = r.secondPlayer.tag;
  }
  return r;
}

// The keys in this first list are written for every play. "versus", "food" and "gun" appear only
// when their flag is set, so a reader has to test for them.
nlohmann::json PlayReport::ToJson() const {
  nlohmann::json out = {{"song", song},
                        {"difficulty", difficulty},
                        {"autoplay", autoplay},
                        {"perfect", perfect},
                        {"good", good},
                        {"cool", cool},
                        {"bad", bad},
                        {"miss", miss},
                        {"misses", misses},
                        {"score", score},
                        {"accuracy", accuracy},
                        {"maxCombo", maxCombo},
                        {"rating", rating},
                        {"fullCombo", fullCombo},
                        {"result", result},
                        {"code", code},
                        {"goal", goal},
                        {"goalPassed", goalPassed},
                        {"coins", coins},
                        {"performancePoints", performancePoints},
                        {"clearPercent", clearPercent},
                        {"topPercent", topPercent},
                        {"perfectPercent", perfectPercent},
                        {"health", health},
                        {"maxHealth", maxHealth},
                        {"wrongPresses", wrongPresses},
                        {"highScore", highScore},
                        {"newHighScore", newHighScore},
                        {"playerCoin", playerCoin},
                        {"achievements", achievements},
                        {"rewards", rewards}};
  if (versus) {
    auto player = [](const VersusPlayer& p) {
      return nlohmann::json{{"tag", p.tag},   {"score", p.score}, {"perfect", p.perfect}, {"good", p.good},
                            {"cool", p.cool}, {"bad", p.bad},     {"miss", p.miss}};
    };
    out["versus"] = {{"firstPlayer", player(firstPlayer)},
                     {"secondPlayer", player(secondPlayer)},
                     {"outcome", outcome},
                     {"winner", winner}};
  }
  if (food) out["food"] = {{"dishes", dishes}, {"bestDishes", bestDishes}};
  if (gun)
    out["gun"] = {{"shots", gunShots}, {"loopShots", gunLoopShots}, {"sightMinX", sightMinX}, {"sightMaxX", sightMaxX}};
  return out;
}

// One of three layouts is chosen, versus before food before the plain one; the gun line,
// achievements and rewards are then added after whichever it was. The plain and food layouts
// assign the whole list, so lines pushed before them would be lost.
std::vector<std::string> PlayReport::SummaryLines() const {
  char accuracyText[32];
  // Two decimals and a percent sign: 97.5 becomes "97.50%". The value is printed as it is, not
  // multiplied by 100.
  std::snprintf(accuracyText, sizeof accuracyText, "%.2f%%", static_cast<double>(accuracy));
  // The code is added in brackets only when it says more than the result: "LOSE" with the code
  // "LOSE" gives just "result: LOSE".
  const std::string resultLine = "result: " + result + (code != result && !code.empty() ? " (" + code + ")" : "");
  const std::string coinsLine = "coins: " + std::to_string(coins) + " (" + std::to_string(playerCoin) +
                                " in all), performance points: " + std::to_string(performancePoints);
  std::vector<std::string> lines;
  if (versus) {
    // The core's single score, best and combo go on under a versus play, but
    // its result shows each player's figures only: print those.
    lines = {resultLine};
    // The loop goes over the addresses of the members, so no player is copied and the first
    // player's line comes first.
    for (const VersusPlayer* p : {&firstPlayer, &secondPlayer})
      lines.push_back("versus: " + p->tag + " score " + std::to_string(p->score) + ", perfect " +
                      std::to_string(p->perfect) + ", good " + std::to_string(p->good) + ", cool " +
                      std::to_string(p->cool) + ", bad " + std::to_string(p->bad) + ", miss " +
                      std::to_string(p->miss));
    lines.push_back("versus outcome: " + outcome + (winner.empty() ? "" : " (" + winner + ")"));
    lines.push_back(coinsLine);
  } else if (food) {
    // A run's panel shows its dishes and score, each with its best; the core's
    // judgements and combo are the last plate's alone.
    lines = {
        resultLine,
        "dishes: " + std::to_string(dishes) + " (best " + std::to_string(bestDishes) + ")",
        "score: " + std::to_string(score),
        "high score: " + std::to_string(highScore),
        coinsLine,
    };
  } else {
    // A new best takes precedence over the auto play remark, and with neither the high score
    // stands alone. An empty fullCombo leaves the rating without brackets.
    lines = {
        resultLine,
        "score: " + std::to_string(score),
        "high score: " + std::to_string(highScore) +
            (newHighScore ? " (new best)"
             : autoplay   ? " (an auto play records none)"
                          : ""),
        std::string("accuracy: ") + accuracyText,
        "rating: " + rating + (fullCombo.empty() ? "" : " (" + fullCombo + ")"),
        "judgements: perfect " + std::to_string(perfect) + ", good " + std::to_string(good) + ", cool " +
            std::to_string(cool) + ", bad " + std::to_string(bad) + ", miss " + std::to_string(miss),
        "max combo: " + std::to_string(maxCombo),
        coinsLine,
    };
  }
  if (gun) {
    // snprintf never writes past the buffer; a longer text would be cut short.
    char reach[64];
    std::snprintf(reach, sizeof reach, "%.2f to %.2f", static_cast<double>(sightMinX), static_cast<double>(sightMaxX));
    lines.push_back("gun: " + std::to_string(gunShots) + " shots, " + std::to_string(gunLoopShots) +
                    " held, the sight fired from x " + reach);
  }
  for (const std::string& id : achievements) lines.push_back("achievement: " + id);
  for (const std::string& id : rewards) lines.push_back("reward: " + id);
  return lines;
}

namespace {
// Adds the lines of one label, if it is there and visible. A label whose own object is on but
// whose parent is off counts as hidden, since activeInHierarchy looks at the parents too.
void AddScreenLines(std::vector<std::string>& out, const engine::Ref<engine::Text>& label) {
  const engine::Text* t = label.get();
  if (!t || !t->gameObject()->activeInHierarchy()) return;
  // The markup is stripped before the split and the trim, so a line that held only tags comes out
  // empty and is dropped.
  for (std::string line : engine::Str::Split(engine::RichTextMarkup::Strip(t->text), "\n")) {
    line = engine::Str::Trim(line);
    if (!line.empty()) out.push_back(line);
  }
}
}  // namespace

// The order is fixed: the result, both players' tags, then the first and the second player's
// figures. A hidden label adds nothing, so a line's index does not tell which label it came from.
std::vector<std::string> ResultScreenLines(const game::TwoDrummelGameResult& screen) {
  std::vector<std::string> out;
  AddScreenLines(out, screen.gameResult);
  for (const auto& tag : {screen.txtFirstPlayerTag, screen.txtSecondPlayerTag}) AddScreenLines(out, tag);
  AddScreenLines(out, screen.firstPlayerGameInformation);
  AddScreenLines(out, screen.secondPlayerGameInformation);
  return out;
}

// Unlike AddScreenLines this does not ask whether a label is visible; the caller chooses the
// labels. Null entries are skipped, so pointers can be passed on unchecked.
std::vector<std::string> ScreenTextLines(const std::vector<const engine::Text*>& texts) {
  std::vector<std::string> out;
  for (const engine::Text* t : texts) {
    if (!t) continue;
    for (std::string line : engine::Str::Split(engine::RichTextMarkup::Strip(t->text), "\n")) {
      line = engine::Str::Trim(line);
      if (!line.empty()) out.push_back(line);
    }
  }
  return out;
}

// None means the challenge result is not up: another scene is active, or its controller is absent
// or not yet shown. An empty list means it is up but has no text, so callers should keep the two
// apart.
std::optional<std::vector<std::string>> ChallengeResultLines() {
  if (engine::SceneManager::GetActiveScene().name != game::SceneController::SCENE_CHALLENGE_GAME_RESULT)
    return std::nullopt;
  auto* c = engine::Object::FindObjectOfType<game::ChallengeGameResultController>(true);
  if (!c || !c->isShown) return std::nullopt;
  std::vector<const engine::Text*> texts;
  // Gathers every visible text of the scene except those on or under a button, so button captions
  // do not end up among the result's lines.
  for (engine::Text* t : engine::Object::FindObjectsOfType<engine::Text>())
    if (t->gameObject()->activeInHierarchy() && !t->gameObject()->GetComponentInParent<engine::Button>())
      texts.push_back(t);
  return ScreenTextLines(texts);
}

// Reads its four labels whether or not they are visible, in the order song result, name, score and
// result text as listed here.
std::vector<std::string> ResultScreenLines(const game::KezGameResult& screen) {
  return ScreenTextLines(
      {screen.gameResultText.get(), screen.txtSongName.get(), screen.txtScore.get(), screen.txtResult.get()});
}

}  // namespace app
