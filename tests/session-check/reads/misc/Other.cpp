// Outside the play's folders the check says nothing.
namespace game {
void Other() { LevelController* level = LevelController::ins; }
}  // namespace game
