/*
 * Paints the food table's pictures on in-memory canvases, encodes them as PNG and writes the JSON
 * scene that names them. FoodFiles drives it all: each helper returns a fresh canvas and shares no
 * state, so the pictures can be made in any sequence. The dish table feeds both a dish's picture
 * and its scene entry, which keeps the two in step. The scene names pictures by path without the
 * ".png" their files carry.
 */
#include "app/tools/FoodContent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;
using FoodJson = nlohmann::ordered_json;

struct DishLook {
  const char* id;
  const char* color;  // "#RRGGBB", also the dish's matching colour
  // The same colour as `color`, in numbers: "#E0405A" is 224, 64, 90. Change both together, or the
  // painted dish no longer matches the colour the scene gives it.
  Color32 main;
  Color32 topping;
};

// The scene lists the dishes in this order, and each id becomes a picture's file name, so ids must
// stay unique.
const DishLook kDishLooks[] = {
    {"dish-berry-tart", "#E0405A", Color32(224, 64, 90), Color32(255, 220, 230)},
    {"dish-green-salad", "#4FC060", Color32(79, 192, 96), Color32(240, 250, 200)},
    {"dish-blue-jelly", "#4070E0", Color32(64, 112, 224), Color32(200, 230, 255)},
    {"dish-sun-pudding", "#F0C040", Color32(240, 192, 64), Color32(150, 80, 30)},
};

// Six plates in two rows of three, on the table's canvas.
const float kPlateSpots[6][2] = {{-220, 170}, {0, 170}, {220, 170}, {-220, -60}, {0, -60}, {220, -60}};

Canvas DrawCloth() {
  Canvas c(340, 380);
  for (int y = 0; y < 380; y += 20)
    for (int x = 0; x < 340; x += 20) {
      // Column plus row decides the shade: tile (0, 0) is dark, (1, 0) light. With 17 columns and
      // 19 rows, all four corners come out dark.
      const bool dark = ((x / 20) + (y / 20)) % 2 == 0;
      c.FillRect(x, y, x + 20, y + 20, dark ? Color32(150, 40, 50, 235) : Color32(235, 225, 210, 235));
    }
  return c;
}

Canvas DrawPlate() {
  Canvas c(128, 128);
  // Painted first so the plate covers it: it reaches y 126 and the plate 122, leaving a 4-pixel
  // shadow at that edge and none at the opposite one.
  c.FillEllipse(64, 66, 62, 60, Color32(60, 60, 80, 120));
  c.FillEllipse(64, 64, 60, 58, Color32(245, 245, 250, 255));
  c.FillEllipse(64, 64, 44, 42, Color32(225, 228, 240, 255));
  return c;
}

Canvas DrawLid() {
  Canvas c(128, 128);
  c.FillEllipse(64, 76, 60, 46, Color32(120, 125, 140, 255));
  c.FillEllipse(64, 72, 56, 42, Color32(200, 205, 220, 255));
  c.FillEllipse(48, 58, 14, 10, Color32(245, 248, 255, 255));
  // The knob's stem runs from y 20 to 34, past the dome's edge at 30, so the two join without a
  // gap.
  c.FillRect(58, 20, 70, 34, Color32(120, 125, 140, 255));
  c.FillEllipse(64, 20, 12, 8, Color32(200, 205, 220, 255));
  return c;
}

Canvas DrawDish(const DishLook& look) {
  Canvas c(96, 96);
  c.FillEllipse(48, 54, 40, 32, Color32(40, 30, 30, 120));
  c.FillEllipse(48, 50, 38, 30, look.main);
  // Five dots in a zigzag: x runs 28, 38, 48, 58, 68 while y alternates 42 and 50.
  for (int i = 0; i < 5; ++i)
    c.FillEllipse(28.0f + static_cast<float>(i) * 10, 42.0f + (i % 2) * 8, 5, 5, look.topping);
  return c;
}

// The player's figure alone: the table draws it small and the health bar smaller, where any
// lettering on it shrinks to a speck.
Canvas DrawSeat() {
  Canvas c(128, 128);
  c.FillEllipse(64, 64, 60, 60, Color32(30, 20, 60, 220));
  c.FillEllipse(64, 48, 22, 22, Color32(255, 210, 170, 255));
  c.FillEllipse(64, 100, 38, 26, Color32(80, 160, 255, 255));
  return c;
}

// A clip's stand-in picture: a band of colour with a word on it.
Canvas DrawClip(Color32 back, Color32 band, const std::string& word) {
  Canvas c(180, 320);
  c.FillRect(0, 0, 180, 320, back);
  c.FillRect(0, 130, 180, 190, band);
  // Measured at the same size 2 it is drawn with, or it would sit off centre: a word 100 wide
  // starts at x 40.
  c.Text(word, (180 - Canvas::TextWidth(word, 2)) / 2, 153, 2, Color32(255, 255, 255, 255));
  return c;
}

}  // namespace

std::vector<ContentFile> FoodFiles() {
  std::vector<ContentFile> files;
  files.emplace_back("food/table.png", DrawCloth().EncodePNG());
  files.emplace_back("food/plate.png", DrawPlate().EncodePNG());
  files.emplace_back("food/lid.png", DrawLid().EncodePNG());
  files.emplace_back("food/seat.png", DrawSeat().EncodePNG());
  FoodJson dishes = FoodJson::array();
  for (const DishLook& look : kDishLooks) {
    const std::string picture = std::string("food/dishes/") + look.id;
    files.emplace_back(picture + ".png", DrawDish(look).EncodePNG());
    dishes.push_back(FoodJson{{"id", look.id}, {"picture", picture}, {"color", look.color}, {"weight", 1}});
  }
  files.emplace_back("food/clip-enter.png",
                     DrawClip(Color32(20, 10, 40, 230), Color32(230, 90, 60, 255), "DINNER").EncodePNG());
  files.emplace_back("food/clip-eat.png",
                     DrawClip(Color32(20, 40, 20, 200), Color32(80, 200, 90, 255), "YUM").EncodePNG());
  files.emplace_back("food/clip-endgame.png",
                     DrawClip(Color32(40, 10, 10, 230), Color32(200, 40, 50, 255), "FULL").EncodePNG());
  FoodJson plates = FoodJson::array();
  for (const auto& spot : kPlateSpots) plates.push_back(FoodJson{{"x", spot[0]}, {"y", spot[1]}});
  // Keys keep this order in the text, as ordered_json does not sort them. Renaming a picture above
  // means renaming it here too.
  const FoodJson scene{
      {"table", "food/table"},
      {"plate", "food/plate"},
      {"lid", "food/lid"},
      {"seat", "food/seat"},
      {"plates", plates},
      {"dishes", dishes},
      {"clips",
       {{"enter", {{"picture", "food/clip-enter"}, {"length", 1.5}}},
        {"eat", {{"picture", "food/clip-eat"}, {"length", 0.8}}},
        {"endGame", {{"picture", "food/clip-endgame"}, {"length", 1.0}}}}},
  };
  const std::string text = scene.dump(2) + "\n";
  files.emplace_back("food/FoodScene.json", std::vector<uint8_t>(text.begin(), text.end()));
  return files;
}

}  // namespace content
