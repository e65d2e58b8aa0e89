// Whole plays of the demo song in process: touches written from its chart
// land on the real scene's tap areas through its camera.
#include "app/HeadlessPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/testing/EngineTest.h"

namespace app {
namespace {

TEST(HeadlessPlayTest, LoadStageLinesBecomeStages) {
  EXPECT_EQ(HeadlessPlay::LoadStage("Load time mapdata : 0.25"), "mapdata (0.250 s)");
  EXPECT_EQ(HeadlessPlay::LoadStage("[DEBUG] Load time character : 0.03333334"), "character (0.033 s)");
  EXPECT_EQ(HeadlessPlay::LoadStage("Load time startAnimation - intro : 1.5"), "startAnimation - intro (1.500 s)");
  EXPECT_EQ(HeadlessPlay::LoadStage("Load time CheckAndDownloadMap in game : 0"), "CheckAndDownloadMap in game (0.000 s)");
  EXPECT_EQ(HeadlessPlay::LoadStage("Load time all level : soon"), "all level (soon)");
  EXPECT_FALSE(HeadlessPlay::LoadStage("Loaded mapdata : 1"));
  EXPECT_FALSE(HeadlessPlay::LoadStage("Load time without elapsed"));
}

class HeadlessSongTest : public engine::EngineTest {
 protected:
  // A timeline touching each of the player's notes at its time (held for
  // long notes), on the lane moved by `laneShift`.
  std::string TimelineFromChart(int laneShift, int* playerNotes) {
    std::ifstream in(engine::Application::streamingAssetsPath() + "/Level/neon-stride.json");
    const nlohmann::json chart = nlohmann::json::parse(in);
    const double delay = 0.225;  // the play's start delays between song time and the chart
    std::vector<std::pair<double, std::string>> lines;
    *playerNotes = 0;
    for (const auto& section : chart.at("song").at("notes")) {
      const bool mustHit = section.at("mustHitSection").get<bool>();
      for (const auto& n : section.at("sectionNotes")) {
        const double ms = n.at(0).get<double>();
        const int lane = n.at(1).get<int>();
        const double length = n.size() > 2 ? n.at(2).get<double>() : 0;
        // The section's own side is lanes 0-3, the other side 4-7.
        if (mustHit != (lane < 4)) continue;
        ++*playerNotes;
        const int touched = (lane % 4 + laneShift) % 4;
        const double down = ms / 1000 + delay;
        const double up = down + std::max(0.06, length / 1000);
        lines.emplace_back(down, std::to_string(down) + " down " + std::to_string(touched));
        lines.emplace_back(up, std::to_string(up) + " up " + std::to_string(touched));
      }
    }
    std::stable_sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const std::string path = dataDir() + "/touches-" + std::to_string(laneShift) + ".txt";
    std::ofstream out(path);
    for (auto& [time, line] : lines) out << line << "\n";
    return path;
  }

  PlayReport PlayWith(const std::string& input, std::vector<std::string>* screen = nullptr) {
    RunOptions options;
    options.inputFile = input;
    HeadlessPlay play(options);
    std::string error;
    EXPECT_TRUE(play.Start(error)) << error;
    EXPECT_TRUE(play.RunToResult());
    EXPECT_TRUE(play.firstPlayingFrame());
    if (screen) *screen = play.ScreenLines();
    return play.Report();
  }
};

TEST_F(HeadlessSongTest, TouchingEveryNoteOnItsLaneWinsWithAFullCombo) {
  int notes = 0;
  const std::string input = TimelineFromChart(0, &notes);
  ASSERT_GT(notes, 50);
  std::vector<std::string> screen;
  const PlayReport r = PlayWith(input, &screen);
  EXPECT_EQ(r.result, "WIN");
  EXPECT_FALSE(r.autoplay);
  EXPECT_EQ(r.perfect + r.good, notes);
  EXPECT_EQ(r.miss, 0);
  EXPECT_EQ(r.maxCombo, notes);
  EXPECT_GT(r.score, 0);
  ASSERT_FALSE(screen.empty());
  EXPECT_EQ(screen.front(), "VICTORY");
  EXPECT_EQ(r.wrongPresses, 0);
  EXPECT_EQ(r.clearPercent, 100);
  EXPECT_EQ(r.perfectPercent, 100.0f * static_cast<float>(r.perfect) / static_cast<float>(notes));
  EXPECT_GE(r.topPercent, 1);
  EXPECT_GT(r.maxHealth, 0);
  EXPECT_GT(r.health, 0);
  EXPECT_LE(r.health, r.maxHealth);
  // A first ranked win is the song's best; its coins go to the player's.
  EXPECT_TRUE(r.newHighScore);
  EXPECT_EQ(r.highScore, r.score);
  EXPECT_GT(r.coins, 0);
  EXPECT_GE(r.playerCoin, r.coins);

  // The same play again matches the best without beating it.
  const PlayReport again = PlayWith(input);
  EXPECT_EQ(again.score, r.score);
  EXPECT_FALSE(again.newHighScore);
  EXPECT_EQ(again.highScore, r.score);
  EXPECT_EQ(again.playerCoin, r.playerCoin + again.coins);
}

TEST_F(HeadlessSongTest, TouchingTheWrongLanesLosesAfterTheGameOverScreen) {
  int notes = 0;
  const PlayReport r = PlayWith(TimelineFromChart(2, &notes));
  EXPECT_EQ(r.result, "LOSE");
  EXPECT_EQ(r.perfect + r.good + r.cool + r.bad, 0);
  EXPECT_GT(r.miss, 0);
  EXPECT_EQ(r.rating, "Bad");
  EXPECT_EQ(r.coins, 0);
  // Every press landed on a lane whose note was elsewhere.
  EXPECT_GT(r.wrongPresses, 0);
  EXPECT_LE(r.wrongPresses, r.misses);
  EXPECT_EQ(r.health, 0);
  EXPECT_GT(r.maxHealth, 0);
  EXPECT_EQ(r.clearPercent, 0);
  EXPECT_FALSE(r.newHighScore);
}

TEST_F(HeadlessSongTest, AutoPlayStopsAtTheFrameLimitShortOfTheResult) {
  HeadlessPlay play(RunOptions{});
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  EXPECT_FALSE(play.RunToResult(120));
  EXPECT_EQ(play.frames(), 120);
  EXPECT_FALSE(play.isResultShown());
  // Going on from there still finishes the play.
  EXPECT_TRUE(play.RunToResult());
  EXPECT_EQ(play.Report().result, "WIN");
}

}  // namespace
}  // namespace app
