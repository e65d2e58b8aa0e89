// The scene wiring may start from the level.
namespace game {
void Build() { auto session = PlaySession(LevelController::ins); }
}  // namespace game
