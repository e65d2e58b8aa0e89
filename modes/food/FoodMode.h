#pragma once
// The food mode's place in the game: its play controller, song clock and
// play UI for the mode, the table laid into the play scene from
// "food/FoodScene", and its result scene.
namespace engine {
class GameObject;
}

namespace game {

class GameController;

class FoodMode {
 public:
  static void Install();
  // Lays the table, the player's seat, the plates and the three clips into
  // the play scene's canvas and hands them to the food controller.
  static void BuildTable(GameController& controller, engine::GameObject& canvas);
};

}  // namespace game
