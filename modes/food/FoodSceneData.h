#pragma once
// What the food table is laid out from (assets "food/FoodScene"): where the
// plates stand, the default dishes with their colours, and the three clips
// (intro, eating, end of the run) with their pictures and lengths.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace game {

struct FoodSceneData {
  static constexpr const char* kResourcePath = "food/FoodScene";
  static constexpr size_t kMaxPlates = 12;
  static constexpr size_t kMaxDishes = 32;
  static constexpr float kMaxClipLength = 30;

  struct Dish {
    std::string id;
    std::string picture;  // resource path of its picture
    engine::Color color;
    float weight = 1;
  };
  struct Clip {
    std::string picture;
    float length = 1;
  };
  std::string platePicture, lidPicture, tablePicture, seatPicture;
  std::vector<engine::Vector2> plates;  // canvas positions
  std::vector<Dish> dishes;
  Clip enter, eat, endGame;

  // Parses the text; what is malformed is left out and said in `error`.
  static FoodSceneData Read(const std::string& text, std::string& error);
  static FoodSceneData Load();
};

}  // namespace game
