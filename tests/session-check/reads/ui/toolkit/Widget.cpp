/*
 * Reads LevelController::ins directly and answers false when it is null.
 */
namespace game {
bool Landscape() { return LevelController::ins && LevelController::ins->IsPCMode(); }
}  // namespace game
