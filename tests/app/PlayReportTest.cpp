// What a finished play prints and writes, from the play-result record.
#include "app/PlayReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/results/KezGameResult.h"
#include "engine/testing/EngineTest.h"
#include "online/backup/DataTransaction.h"

namespace app {
namespace {

// Checks the play report from both ends: figures go in from the shared play-result record or by
// hand, and come out as one JSON object and as the printed summary lines. The first test takes the
// record through `FromFinishedPlay`, fills in the remaining fields, then reads both outputs from
// the same report. The versus and food tests skip the record and compare the whole summary, so an
// extra, dropped or reordered line fails them. The last test reads texts off a result screen built
// by hand instead of a report.
class PlayReportTest : public engine::EngineTest {};

TEST_F(PlayReportTest, TakesTheRecordsFiguresAndWritesThemAsOneObject) {
  auto* data = game::DataTransaction::Instance();
  ASSERT_NE(data, nullptr);
  // The five counts add up to 50 notes, the total that the clear percentage below is worked from.
  data->perfectCount = 40;
  data->goodCount = 3;
  data->coolCount = 2;
  data->badCount = 1;
  data->missCount = 4;
  data->gameAccuracy = 91.25f;
  data->ratingLevel = game::RatingLevel::Excellent;
  data->ratingFC = "SDCB";
  data->gameResult = game::GameResult::WIN;
  data->coinBonus = 20;
  data->playerPP = 57;
  data->topPercent = 12;
  data->matchRecorder = std::make_shared<game::MatchRecorder>();
  // The score comes in through the match recorder; no other value set on the record is 1234.
  data->matchRecorder->Score = 1234;
  data->matchRecorder->MissCount = 4;

  // The 31 is not in the record: it is passed beside it and comes out as `maxCombo`. The fields
  // assigned below are set after this call, since it returns a whole new report.
  PlayReport r = PlayReport::FromFinishedPlay(*data, 31);
  r.song = "neon-stride";
  r.difficulty = "hard";
  r.highScore = 1234;
  r.newHighScore = true;
  r.playerCoin = 140;
  r.health = 1.5f;
  r.maxHealth = 2;
  r.wrongPresses = 3;
  r.perfectPercent = 80;
  const nlohmann::json j = r.ToJson();
  // `at()` throws for an absent key, so a renamed or dropped key fails the test instead of reading
  // as null.
  EXPECT_EQ(j.at("perfect"), 40);
  EXPECT_EQ(j.at("good"), 3);
  EXPECT_EQ(j.at("cool"), 2);
  EXPECT_EQ(j.at("bad"), 1);
  EXPECT_EQ(j.at("miss"), 4);
  EXPECT_EQ(j.at("misses"), 4);
  EXPECT_EQ(j.at("score"), 1234);
  EXPECT_FLOAT_EQ(j.at("accuracy").get<float>(), 91.25f);
  EXPECT_EQ(j.at("maxCombo"), 31);
  EXPECT_EQ(j.at("rating"), "Excellent");
  EXPECT_EQ(j.at("fullCombo"), "SDCB");
  EXPECT_EQ(j.at("result"), "WIN");
  EXPECT_EQ(j.at("coins"), 20);
  EXPECT_EQ(j.at("performancePoints"), 57);
  EXPECT_EQ(j.at("song"), "neon-stride");
  EXPECT_EQ(j.at("clearPercent"), 90);  // 45 of 50 notes cleared: bad and miss do not clear
  EXPECT_EQ(j.at("topPercent"), 12);
  EXPECT_EQ(j.at("newHighScore"), true);
  EXPECT_EQ(j.at("playerCoin"), 140);
  EXPECT_EQ(j.at("highScore"), 1234);
  // 1.5 has an exact binary form, so the float compares equal to the double without a tolerance.
  EXPECT_EQ(j.at("health"), 1.5);
  EXPECT_EQ(j.at("maxHealth"), 2);
  EXPECT_EQ(j.at("wrongPresses"), 3);
  EXPECT_EQ(j.at("perfectPercent"), 80);

  const auto lines = r.SummaryLines();
  // Stops the test here if the list is short, because index 5 is read below.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "result: WIN");
  EXPECT_EQ(lines[2], "high score: 1234 (new best)");
  EXPECT_EQ(lines[3], "accuracy: 91.25%");
  EXPECT_EQ(lines[5], "judgements: perfect 40, good 3, cool 2, bad 1, miss 4");
  EXPECT_EQ(lines.back(), "coins: 20 (140 in all), performance points: 57");
  // The lines are built from the fields at each call, so changing the same report is enough to see
  // the other endings of the high score line.
  r.newHighScore = false;
  EXPECT_EQ(r.SummaryLines()[2], "high score: 1234");
  r.autoplay = true;
  EXPECT_EQ(r.SummaryLines()[2], "high score: 1234 (an auto play records none)");

  // Any result other than a win (a broken challenge too) is a loss.
  for (auto result : {game::GameResult::LOSE, game::GameResult::CHALLENGE_BROKEN}) {
    data->gameResult = result;
    EXPECT_EQ(PlayReport::FromFinishedPlay(*data, 0).result, "LOSE");
  }
}

TEST_F(PlayReportTest, AVersusPlayPrintsEachPlayersFiguresNotTheCoresScore) {
  // The core's own score and combo run on under a versus play; its result
  // shows neither, so the summary must not print them as the play's.
  PlayReport r;
  r.result = r.code = "WIN";
  // Not zero, so a core score line slipping into the versus summary would show up in the
  // comparison.
  r.score = 123;
  r.highScore = 0;
  r.maxCombo = 0;
  r.playerCoin = 540;
  r.versus = true;
  // The order is name, score, perfect, good, cool, bad, miss, as the expected line below spells
  // out.
  r.firstPlayer = {"P1", 55, 5, 1, 0, 0, 2};
  r.secondPlayer = {"P2", 40, 4, 0, 0, 0, 4};
  r.outcome = "FirstPlayerWin";
  r.winner = "P1";
  EXPECT_EQ(r.SummaryLines(), (std::vector<std::string>{
                                  "result: WIN",
                                  "versus: P1 score 55, perfect 5, good 1, cool 0, bad 0, miss 2",
                                  "versus: P2 score 40, perfect 4, good 0, cool 0, bad 0, miss 4",
                                  "versus outcome: FirstPlayerWin (P1)",
                                  "coins: 0 (540 in all), performance points: 0",
                              }));
}

TEST_F(PlayReportTest, AFoodRunPrintsItsDishesAndScoreWithTheirBests) {
  // A run's panel shows dishes and score with their bests; the core's
  // judgements and combo are its last plate's only and are not printed.
  PlayReport r;
  r.result = r.code = "WIN";
  r.score = 4200;
  r.highScore = 5100;
  // Judgements and combo are given values here so that printing either would break the exact match
  // below.
  r.perfect = 9;
  r.maxCombo = 7;
  r.coins = 30;
  r.playerCoin = 230;
  r.food = true;
  r.dishes = 2;
  r.bestDishes = 3;
  EXPECT_EQ(r.SummaryLines(), (std::vector<std::string>{
                                  "result: WIN",
                                  "dishes: 2 (best 3)",
                                  "score: 4200",
                                  "high score: 5100",
                                  "coins: 30 (230 in all), performance points: 0",
                              }));
  // The whole nested object is compared, so an additional member under "food" fails too.
  EXPECT_EQ(r.ToJson()["food"], (nlohmann::json{{"dishes", 2}, {"bestDishes", 3}}));
}

TEST_F(PlayReportTest, ScreenLinesAreTheShownTextsWithoutMarkup) {
  auto* go = Create("GameResult");
  go->SetActive(false);  // no reveal starts
  auto* screen = go->AddComponent<game::KezGameResult>();
  // Makes a child of the result object carrying one text, and hands back the component for the
  // screen's field to point at.
  auto label = [&](const std::string& name, const std::string& text) {
    auto* t = Create(name, go->transform())->AddComponent<engine::Text>();
    t->text = text;
    return t;
  };
  screen->gameResultText = label("title", "<color=#FBEF73>VICTORY</color>");
  // The tag pair sits in the middle of the number: "0000" and "001234" must join without a gap
  // into "0000001234".
  screen->txtScore = label("score", "<color=#0A09AB>0000</color>001234");
  // One text gives three lines: it is split at line breaks, the blank line is left out and the
  // space after the closing tag is trimmed, while the double spaces inside a line stay.
  screen->txtResult = label("result", "TOTAL NOTES  50\n<color=#53A562>SICK!!   40</color> \n\nRATING:  SDCB");
  EXPECT_EQ(ResultScreenLines(*screen),
            (std::vector<std::string>{"VICTORY", "0000001234", "TOTAL NOTES  50", "SICK!!   40", "RATING:  SDCB"}));
}

}  // namespace
}  // namespace app
