// Outside the play, the running play is found through RunningPlay alone.
namespace game {
bool Playing() { return GameController::THIS && RunningPlay::IsPlaying(); }
}  // namespace game
