// The food table's pieces with tables of cases: the information line, the
// excerpt a plate plays, the result lines and the scene file's reader.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/play/chart/LevelData.h"
#include "engine/testing/EngineTest.h"
#include "modes/food/FoodGameResult.h"
#include "modes/food/FoodGameUI.h"
#include "modes/food/FoodMusicController.h"
#include "modes/food/FoodSceneData.h"

namespace game {
namespace {

// Checks four pieces of the food mode that do not depend on each other, mostly through tables of
// cases. The information line and the result lines are built as text from numbers, the excerpt is
// chosen from the notes of a chart, and the scene reader turns JSON text into plates, dishes and
// clips along with an error message. Only the excerpt needs engine objects, which its fixture
// creates.
TEST(FoodGameUITest, InfoLineGroupsTheRunScoreAndShowsTheSpeedWithOneDecimalAtMost) {
  struct Case {
    int runScore;
    int playScore;
    float speed;
    const char* line;
  };
  // The score shown is the run's score plus that of the current play: 1,234,000 + 567 gives
  // 1,234,567, and 900 + 99 gives 999 with no separator. The singer is passed in but does not
  // appear in the line.
  const Case cases[] = {
      {1234000, 567, 1.5f, "Tune | Speed:x1.5\n Score:1,234,567 | Misses:3 | Accuracy:97.5% | Rating:FC"},
      {0, 0, 2.0f, "Tune | Speed:x2\n Score:0 | Misses:3 | Accuracy:97.5% | Rating:FC"},
      {900, 99, 1.0f, "Tune | Speed:x1\n Score:999 | Misses:3 | Accuracy:97.5% | Rating:FC"},
  };
  for (const Case& c : cases) {
    IGameUIHost::ScoreInfo info;
    info.score = c.playScore;
    info.missCount = 3;
    info.accuracy = 97.5f;
    info.speedRate = c.speed;
    info.ratingFC = "FC";
    EXPECT_EQ(FoodGameUI::InfoLine(c.runScore, info, "Singer", "Tune"), c.line);
  }
}

class FoodExcerptTest : public engine::EngineTest {
 protected:
  FoodMusicController* music = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    music = Create("Music")->AddComponent<FoodMusicController>();
    auto* chart = Create("Chart")->AddComponent<LevelData>();
    // Turns: player 10-14, opponent 15-19, player 40-44, opponent 45-49, player 80.
    for (int t : {10, 12, 14, 15, 17, 19, 40, 42, 44, 45, 47, 49, 80}) {
      BoxBaseData n;
      n.start_time = static_cast<float>(t);
      // True marks the player's notes and false the opponent's; a change of turn is where this
      // value flips between neighbouring notes.
      n.mustHitSection = (t >= 10 && t < 15) || (t >= 40 && t < 45) || t == 80;
      chart->boxes.push_back(n);
    }
    // ChooseExcerpt searches this chart for the changes of turn, so it has to be attached before
    // any case runs.
    music->levelData = chart;
  }
};

TEST_F(FoodExcerptTest, BothEndsMoveToTheNextChangeOfTurn) {
  struct Case {
    const char* what;
    float drawn, length, start, end;
  };
  // The music's length caps the end after the move to a change of turn. In the last case the start
  // goes from -12 to 15, the end would go from 45 to 80, and the length of 18 cuts it there.
  const Case cases[] = {
      // After 5 s the first player note is at 10; the opponent answers at 15.
      // 15 + 30 = 45: the next note after 45 is 47 (opponent), whose turn ends at 80.
      {"start on the answer, end as a turn ends", 5, 120, 15, 80},
      {"the end never past the music", 5, 60, 15, 60},
      // No player note after 44.5: the drawn start stays; 74.5's next swap is none.
      {"no change of turn: the drawn times stay", 44.5f, 200, 44.5f, 74.5f},
      {"a start drawn below 0 plays from the song's start", -12, 18, 15, 18},
  };
  for (const Case& c : cases) {
    const auto e = music->ChooseExcerpt(c.drawn, c.length);
    EXPECT_FLOAT_EQ(e.start, c.start) << c.what;
    EXPECT_FLOAT_EQ(e.end, c.end) << c.what;
    // The start only ever moves forward from the drawn time, and never lies before the song
    // begins.
    EXPECT_GE(e.start, std::max(0.0f, c.drawn)) << c.what;
  }
  // The expected ends above are worked out with 30 seconds, as in 15 + 30 = 45 and 44.5 + 30 =
  // 74.5, so a change to this setting means working the table out again.
  EXPECT_EQ(GameConfig::TIME_FOOD_SONG, 30.0f);
}

TEST(FoodResultLinesTest, BestsAreNeverBelowTheRunAndGroupThousands) {
  EXPECT_EQ(KezGameResultFood::DiskLine(3, 3), "\nDisk:3 - <color=#FBEF73>Best : 3</color>");
  EXPECT_EQ(KezGameResultFood::DiskLine(1, 1200), "\nDisk:1 - <color=#FBEF73>Best : 1,200</color>");
  // The larger of the run and the stored best is shown as the best: a run of 1,234,567 against a
  // stored 20 appears on both sides, while 5 against 7,000 leaves the stored one standing.
  EXPECT_EQ(KezGameResultFood::ScoreLine(1234567, 20),
            "\nScore:1,234,567 - <color=#FBEF73>High score: 1,234,567</color>");
  EXPECT_EQ(KezGameResultFood::ScoreLine(5, 7000), "\nScore:5 - <color=#FBEF73>High score: 7,000</color>");
}

TEST(FoodSceneDataTest, ReadsPlatesDishesAndClipsAndLeavesOutTheMalformed) {
  const std::string good = R"({"plate":"food/plate","lid":"food/lid","seat":"food/seat","table":"food/table",
    "plates":[{"x":-220,"y":170},{"x":0,"y":170}],
    "dishes":[{"id":"dish-a","picture":"food/dishes/a","color":"#FF8000"},{"id":"dish-b","picture":"food/b","color":"#00ff00","weight":2}],
    "clips":{"enter":{"picture":"food/e","length":1.5},"eat":{"picture":"food/t","length":0.8},"endGame":{"picture":"food/g","length":1}}})";
  std::string error;
  FoodSceneData scene = FoodSceneData::Read(good, error);
  EXPECT_EQ(error, "");
  // Stops the test on a wrong count, since the lines below index into the list.
  ASSERT_EQ(scene.plates.size(), 2u);
  EXPECT_EQ(scene.plates[0].x, -220);
  ASSERT_EQ(scene.dishes.size(), 2u);
  // The middle pair of #FF8000 is hexadecimal 80, which is 128 of 255, or about 0.502.
  EXPECT_FLOAT_EQ(scene.dishes[0].color.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(scene.dishes[1].weight, 2);
  EXPECT_FLOAT_EQ(scene.enter.length, 1.5f);

  struct Bad {
    const char* text;
    size_t plates, dishes;
  };
  // A bad entry is dropped alone and its neighbours stay. Of the three plates, the text "a" and
  // the out of range 1e9 go, leaving one. Of the four dishes, the path with "..", the colour given
  // by name and the one with the digit G go, leaving "g". Text of the wrong shape or cut short
  // yields nothing at all.
  const Bad bads[] = {
      {R"({"plates":[{"x":"a","y":1},{"x":1e9,"y":0},{"x":1,"y":2}]})", 1, 0},
      {R"({"dishes":[{"id":"d","picture":"../etc/passwd","color":"#FFFFFF"},{"id":"e","picture":"p","color":"red"},
           {"id":"f","picture":"p","color":"#12345G"},{"id":"g","picture":"p","color":"#123456"}]})",
       0, 1},
      {R"([1,2])", 0, 0},
      {R"({"plates":{"x":1})", 0, 0},
  };
  for (const Bad& b : bads) {
    scene = FoodSceneData::Read(b.text, error);
    // An error does not mean an empty scene: the first two cases report one and still return the
    // entries that could be read.
    EXPECT_NE(error, "") << b.text;
    EXPECT_EQ(scene.plates.size(), b.plates) << b.text;
    EXPECT_EQ(scene.dishes.size(), b.dishes) << b.text;
  }
}

}  // namespace
}  // namespace game
