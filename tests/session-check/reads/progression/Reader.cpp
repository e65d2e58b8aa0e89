// Outside the play, the running play is never found through THIS, nor through RunningPlay
// by a part a scene hands the play to.
namespace game {
bool Playing() { return GameController::THIS && RunningPlay::IsPlaying(); }
}  // namespace game
