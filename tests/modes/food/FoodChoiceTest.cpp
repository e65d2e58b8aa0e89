// The dish a map without its own gets, and the health a dish restores.
#include "modes/food/FoodChoice.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::Color;

// Covers how a dish is picked by colour and how much health it gives back. The colour distance,
// the nearest index and the health gain are plain functions checked on fixed values. GetFood needs
// a map, so its tests use a fixture that builds the dishes and an opponent whose bar colour either
// counts or does not.
TEST(FoodChoiceTest, ClosestColourTakesTheEarlierOnATieAndIgnoresAlpha) {
  struct Case {
    const char* what;
    std::vector<Color> colors;
    Color target;
    int index;
  };
  // In the second case the target lies about 0.52 from the dark green and about 1.28 from red and
  // from blue, so index 1 wins. On a tie a later colour must be strictly nearer to replace an
  // earlier one. An empty list gives -1, which must not be used as an index.
  const Case cases[] = {
      {"exact match", {Color::red(), Color::green(), Color::blue()}, Color::green(), 1},
      {"nearest of three", {Color::red(), Color(0, 0.4f, 0), Color::blue()}, Color(0.1f, 0.9f, 0.1f), 1},
      {"same colour twice: the earlier", {Color::blue(), Color(1, 1, 0), Color(1, 1, 0)}, Color(1, 1, 0), 1},
      {"equal distances: the earlier", {Color(0.5f, 0, 0), Color(0, 0.5f, 0)}, Color(0, 0, 0), 0},
      {"alpha alone differs: distance 0", {Color::gray(), Color(1, 0, 0, 0)}, Color(1, 0, 0, 1), 1},
      {"one colour", {Color::black()}, Color::white(), 0},
      {"none", {}, Color::white(), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FoodChoice::ClosestColorIndex(c.colors, c.target), c.index) << c.what;
  // The square root of 0.36 + 0.64 is 1; counting the alpha difference as well would give about
  // 1.41.
  EXPECT_FLOAT_EQ(FoodChoice::ColorDistance(Color(0, 0, 0, 0), Color(0, 0.6f, 0.8f, 1)), 1.0f);
}

TEST(FoodChoiceTest, DishHealthIsDifficultyPlusWholeSpeedPlusBase) {
  struct Case {
    Difficulty difficulty;
    float speed;
    int gain;
  };
  // The speed is cut to a whole number, not rounded: easy at 1.9 counts 1 and gives 4, as at 1.0,
  // and normal at 0.5 counts 0 and gives 4. Each step of difficulty adds one, so hard at 2.0 gives
  // 5 + 2 = 7.
  const Case cases[] = {{Difficulty::easy, 1.0f, 4},  {Difficulty::normal, 1.0f, 5}, {Difficulty::hard, 1.0f, 6},
                        {Difficulty::easy, 1.9f, 4},  {Difficulty::hard, 2.0f, 7},   {Difficulty::normal, 0.5f, 4},
                        {Difficulty::normal, 3.5f, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(FoodChoice::DishHealthGain(c.difficulty, c.speed), c.gain)
        << static_cast<int>(c.difficulty) << " x" << c.speed;
}

class FoodChoiceMapTest : public engine::EngineTest {
 protected:
  std::vector<std::shared_ptr<Food>> Dishes() {
    std::vector<std::shared_ptr<Food>> dishes;
    // Green stands at both 1 and 3 as separate objects, so comparing pointers shows that the
    // earlier of two equal dishes is taken.
    for (Color c : {Color::red(), Color::green(), Color::blue(), Color::green()}) {
      auto d = std::make_shared<Food>();
      d->color = c;
      dishes.push_back(d);
    }
    return dishes;
  }
  MapData* MapWithOpponent(bool ownColour, Color colour) {
    auto* map = Create("Map")->AddComponent<MapData>();
    auto* op = Create("Op")->AddComponent<Character>();
    op->isCustomHealthBarColor = ownColour;
    op->healthBarColor = colour;
    map->opPlayer = op;
    return map;
  }
};

TEST_F(FoodChoiceMapTest, OpponentsOwnBarColourPicksTheNearestDish) {
  auto dishes = Dishes();
  EXPECT_EQ(FoodChoice::GetFood(dishes, MapWithOpponent(true, Color(0.1f, 0.8f, 0.2f))), dishes[1]);
  EXPECT_EQ(FoodChoice::GetFood(dishes, MapWithOpponent(true, Color(0, 0.2f, 0.9f))), dishes[2]);
}

TEST_F(FoodChoiceMapTest, WithoutItsOwnColourTheDishIsRandomWhateverTheColours) {
  auto dishes = Dishes();
  // The colour is set to green although the flag is off; if it still counted, only dish 1 would
  // ever come up.
  MapData* map = MapWithOpponent(false, Color::green());
  std::vector<int> seen(dishes.size());
  // Enough draws that a miss by chance can be ruled out: with four equally likely dishes, one
  // stays unseen with a probability of about 1e-25.
  for (int i = 0; i < 200; ++i) {
    auto d = FoodChoice::GetFood(dishes, map);
    for (size_t k = 0; k < dishes.size(); ++k) seen[k] += d == dishes[k];
  }
  for (size_t k = 0; k < dishes.size(); ++k) EXPECT_GT(seen[k], 0) << k;
}

TEST_F(FoodChoiceMapTest, NoOpponentTakesTheFirstDishAndAnEmptyListNone) {
  auto dishes = Dishes();
  auto* map = Create("Map")->AddComponent<MapData>();
  EXPECT_EQ(FoodChoice::GetFood(dishes, map), dishes[0]);
  // The opponent has a colour to match here, so the empty list alone must lead to null.
  EXPECT_EQ(FoodChoice::GetFood({}, MapWithOpponent(true, Color::red())), nullptr);
}

}  // namespace
}  // namespace game
